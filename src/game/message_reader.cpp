/*
 * Turns reads of arbitrary length into whole messages in two stages: cut() gathers bytes in
 * `fragment_` and queues finished messages in `held_`, and deliverHeld() passes them to the
 * handler. A fault found while cutting is kept in `error_` and never reset, so later reads are not
 * cut and throw again.
 */
#include "game/message_reader.h"

#include "game/fatal.h"
#include "game/fields.h"
#include "util/text_encoding.h"

namespace sk {

void TMessageReader::receive(std::string_view bytes, const TDeliver& deliver) {
    cut(bytes);
    // A nested call only queues its messages; the outer call's loop tests the queue again after
    // each delivery and finds them.
    if (!delivering_) {
        deliverHeld(deliver);
    }
}

void TMessageReader::cut(std::string_view bytes) {
    while (!error_ && !bytes.empty()) {
        const std::size_t end = bytes.find(messageTerminator);
        const std::string_view piece = bytes.substr(0, end);
        // Tested before the append, so the fragment never outgrows the limit: 65536 bytes pass,
        // 65537 do not.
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
    // Clears the flag even when the handler throws; otherwise later reads would queue messages
    // that nobody delivers.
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

// "ms~3~4~" gives the code "ms" and the body "3~4~". Both are views into `message`, whose text
// must outlive them.
std::optional<TMessageParts> splitMessage(std::string_view message) {
    if (message.size() < 3 || message[2] != fieldDelimiter ||
        message.substr(0, 2).find(fieldDelimiter) != std::string_view::npos) {
        return std::nullopt;
    }
    return TMessageParts{message.substr(0, 2), message.substr(3)};
}

} // namespace sk
