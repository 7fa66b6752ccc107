#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/fields.h"
#include "game/game.h"
#include "game/message_reader.h"

namespace sk {

// Which side of the connection this copy is.
enum class TRole : std::uint8_t { hosting, joining };

// The messages that take effect as soon as they are read instead of waiting in the queue.
// The session implements it; bodies are handed over unparsed where the handshake reads them.
class TImmediateHandler {
public:
    virtual ~TImmediateHandler() = default;
    virtual void clientVersion(std::string_view body) = 0;        // hosting copy: "cv"
    virtual void clientSetup(std::string_view body) = 0;          // hosting copy: "rc"
    virtual void versionReply(std::string_view body) = 0;         // joining copy: "rv"
    virtual void playerSetup(std::string_view body) = 0;          // joining copy: "ap"
    virtual void chat(std::uint8_t sender, std::string text) = 0; // both: "ch"
    virtual void startingPlayer(int playerNumber) = 0;            // joining copy: "sp", 0..1
    // Both: "lv", the other copy's user is leaving the match; its connection closes next.
    virtual void opponentLeaving() {}
};

enum class TRouted : std::uint8_t { handledAtOnce, queued };

// Most messages the game may hold waiting; a peer that floods it breaks the protocol.
inline constexpr std::size_t maxQueuedMessages = 4096;

// Routes one received message (without its "^"). `sender` is the connection number from 1
// on the hosting copy; the joining copy always uses 0. While the host waits for the version,
// only "cv" is accepted. Everything not handled at once goes into `queue` (the caller enables
// the drain when the answer is `queued`); with no game yet (`queue` null) that is a protocol
// error. Malformed messages are queued like unknown codes: the dispatcher refuses them.
TRouted routeMessage(TRole role, bool& waitingForVersion, std::uint8_t sender,
                     std::string_view message, TImmediateHandler& handler,
                     std::deque<TIncomingMessage>* queue);

// One tick of the queue drain: unless a message is being applied already or none waits,
// takes the oldest out of the queue and applies it with `processingMessage` set. The message
// leaves the queue before it is applied, so a nested read that appends to the queue cannot
// disturb it, and a message whose application throws is gone: the match ends with the error.
// The queue and the flag must outlive `apply`. Returns whether a message was applied.
template <class Apply>
bool drainOneMessage(bool& processingMessage, std::deque<TIncomingMessage>& queue, Apply&& apply) {
    if (processingMessage || queue.empty()) {
        return false;
    }
    processingMessage = true;
    struct TClearFlag {
        bool& flag;
        ~TClearFlag() { flag = false; }
    } clearFlag{processingMessage};
    TIncomingMessage message = std::move(queue.front());
    queue.pop_front();
    std::forward<Apply>(apply)(message);
    return true;
}

} // namespace sk
