#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sk {

// Cuts the received byte stream into messages. Reads may end anywhere, even inside a
// multi-byte character: a fragment waits for the rest, and a message is handed out only once
// its terminator has arrived. Empty messages ("^^") are skipped.
class TMessageReader {
public:
    // Longest message accepted, terminator not counted; a longer one is a protocol error.
    static constexpr std::size_t maxMessageBytes = 64 * 1024;
    // Messages completed but not yet handed out (only while a handler lets a nested read in).
    static constexpr std::size_t maxHeldMessages = 4096;

    using TDeliver = std::function<void(std::string_view message)>;

    // Takes the bytes of one read and hands each message they complete to `deliver`, oldest
    // first. A read that arrives while `deliver` runs (the handler let window events run) only
    // adds its messages behind the others, so the order on the wire is kept. Throws
    // TProtocolError for an overlong message, after handing out every message before it.
    // A message that is not UTF-8 is read as Windows-1252 text.
    void receive(std::string_view bytes, const TDeliver& deliver);

    // The start of a message whose terminator has not arrived yet.
    std::string_view pendingFragment() const { return fragment_; }

private:
    void cut(std::string_view bytes);
    void deliverHeld(const TDeliver& deliver);

    std::string fragment_;
    std::deque<std::string> held_;
    std::optional<std::string> error_; // raised once the messages before it are handed out
    bool delivering_ = false;
};

// A well-formed message split into its two-letter code and its body (the fields, each with
// its "~").
struct TMessageParts {
    std::string_view code;
    std::string_view body;
};

// Code = the first 2 characters, body = from the 4th on. A message shorter than 3 characters,
// or whose code holds a "~" or is not followed by one, is malformed: no value.
std::optional<TMessageParts> splitMessage(std::string_view message);

} // namespace sk
