/*
 * Splits each received message once and sends it down one of two paths: version, setup, chat and
 * leaving messages reach the handler at once, and everything else is copied into the queue for a
 * later drain. The role picks the routing function, and its false answer is what leads to the
 * queue. The host's waiting flag belongs to the caller and is cleared by the first version
 * message, so no other message gets through before that one.
 */
#include "session/wire/framing.h"

#include "game/fatal.h"
#include "game/messages.h"
#include "game/records.h"

namespace sk {

namespace {

void deliverChat(TImmediateHandler& handler, std::uint8_t sender, std::string_view body) {
    TFieldReader fields(body, msg::chat);
    handler.chat(sender, msg::TChat::decode(fields).text);
}

// The hosting copy's messages that take effect at once; false for the others.
bool routeOnHost(bool& waitingForVersion, std::uint8_t sender,
                 const std::optional<TMessageParts>& parts, TImmediateHandler& handler) {
    // A message that does not split gets an empty code, which matches none of the codes below, so
    // `parts` is dereferenced only after a match has shown that it holds a value.
    const std::string_view code = parts ? parts->code : std::string_view();
    if (waitingForVersion) {
        if (code != msg::clientVersion) {
            fatal("Oops, this client is outdated - please get the latest version.", true);
        }
        // Cleared before the handler runs, so the wait is already over if the handler throws or
        // routes another message.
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
    // Checked before the push: with 4096 messages waiting the next one is refused, so the queue
    // never grows past the limit here.
    if (queue->size() >= maxQueuedMessages) {
        throw TProtocolError("The other copy sent more game messages than this copy can hold.");
    }
    // The text is copied because the view is the caller's and the message may wait through many
    // reads before it is applied.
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
