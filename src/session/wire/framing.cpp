#include "session/wire/framing.h"

#include "game/fatal.h"
#include "game/messages.h"
#include "game/records.h"
#include "util/text_encoding.h"

namespace sk {

void TMessageReader::receive(std::string_view bytes, const TDeliver& deliver) {
    cut(bytes);
    if (!delivering_) {
        deliverHeld(deliver);
    }
}

void TMessageReader::cut(std::string_view bytes) {
    while (!error_ && !bytes.empty()) {
        const std::size_t end = bytes.find(messageTerminator);
        const std::string_view piece = bytes.substr(0, end);
        if (fragment_.size() + piece.size() > maxMessageBytes) {
            error_ = "A message from the other copy is longer than " +
                     std::to_string(maxMessageBytes) + " bytes.";
            std::string().swap(fragment_);
            return;
        }
        fragment_.append(piece);
        if (end == std::string_view::npos) {
            return;
        }
        bytes.remove_prefix(end + 1);
        if (fragment_.empty()) {
            continue; // "^^": an empty message, skipped
        }
        if (held_.size() >= maxHeldMessages) {
            error_ = "The other copy sent more messages than this copy can take in at once.";
            return;
        }
        held_.push_back(std::move(fragment_));
        fragment_.clear();
    }
}

void TMessageReader::deliverHeld(const TDeliver& deliver) {
    delivering_ = true;
    struct TClearFlag {
        bool& flag;
        ~TClearFlag() { flag = false; }
    } clearFlag{delivering_};
    while (!held_.empty() && !error_) {
        std::string message = std::move(held_.front());
        held_.pop_front();
        // Older copies send plain 8-bit text in the Windows code page.
        if (!isValidUtf8(message))
            message = windows1252ToUtf8(message);
        deliver(message);
    }
    if (error_) {
        held_.clear(); // nothing after the fault is trusted; the error stays for later reads
        throw TProtocolError(*error_);
    }
}

std::optional<TMessageParts> splitMessage(std::string_view message) {
    if (message.size() < 3 || message[2] != fieldDelimiter ||
        message.substr(0, 2).find(fieldDelimiter) != std::string_view::npos) {
        return std::nullopt;
    }
    return TMessageParts{message.substr(0, 2), message.substr(3)};
}

namespace {

void deliverChat(TImmediateHandler& handler, std::uint8_t sender, std::string_view body) {
    TFieldReader fields(body, msg::chat);
    handler.chat(sender, msg::TChat::decode(fields).text);
}

// The hosting copy's messages that take effect at once; false for the others.
bool routeOnHost(bool& waitingForVersion, std::uint8_t sender,
                 const std::optional<TMessageParts>& parts, TImmediateHandler& handler) {
    const std::string_view code = parts ? parts->code : std::string_view();
    if (waitingForVersion) {
        if (code != msg::clientVersion) {
            fatal("Oops, this client is outdated - please get the latest version.", true);
        }
        waitingForVersion = false;
        handler.clientVersion(parts->body);
        return true;
    }
    if (code == msg::clientSetup) {
        handler.clientSetup(parts->body);
    } else if (code == msg::chat) {
        deliverChat(handler, sender, parts->body);
    } else if (code == msg::leaving) {
        handler.opponentLeaving();
    } else {
        return false;
    }
    return true;
}

// The joining copy's messages that take effect at once; false for the others.
bool routeOnJoiner(const std::optional<TMessageParts>& parts, TImmediateHandler& handler) {
    if (!parts) {
        return false;
    }
    if (parts->code == msg::versionReply) {
        handler.versionReply(parts->body);
    } else if (parts->code == msg::playerSetup) {
        handler.playerSetup(parts->body);
    } else if (parts->code == msg::chat) {
        deliverChat(handler, 0, parts->body);
    } else if (parts->code == msg::leaving) {
        handler.opponentLeaving();
    } else if (parts->code == msg::startingPlayer) {
        TFieldReader fields(parts->body, msg::startingPlayer);
        handler.startingPlayer(msg::TStartingPlayer::decode(fields).player);
    } else {
        return false;
    }
    return true;
}

void enqueue(std::deque<TIncomingMessage>* queue, std::uint8_t sender, std::string_view message) {
    if (queue == nullptr) {
        throw TProtocolError("A game message arrived before the game was set up: " +
                             peerExcerpt(message));
    }
    if (queue->size() >= maxQueuedMessages) {
        throw TProtocolError("The other copy sent more game messages than this copy can hold.");
    }
    queue->push_back(TIncomingMessage{sender, std::string(message)});
}

} // namespace

TRouted routeMessage(TRole role, bool& waitingForVersion, std::uint8_t sender,
                     std::string_view message, TImmediateHandler& handler,
                     std::deque<TIncomingMessage>* queue) {
    const std::optional<TMessageParts> parts = splitMessage(message);
    const std::uint8_t from = role == TRole::hosting ? sender : 0;
    const bool atOnce = role == TRole::hosting
                            ? routeOnHost(waitingForVersion, from, parts, handler)
                            : routeOnJoiner(parts, handler);
    if (atOnce) {
        return TRouted::handledAtOnce;
    }
    enqueue(queue, from, message);
    return TRouted::queued;
}

} // namespace sk
