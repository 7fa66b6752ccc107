#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fields of a message: how they are written and how a received one is read. A message
// is code "~" field "~" ... field "~" "^"; the text is UTF-8.
namespace sk {

inline constexpr char fieldDelimiter = '~';
inline constexpr char messageTerminator = '^';

// Writes a message whole, whatever its length: code + "~" + body + "~" + "^".
std::string frameMessage(std::string_view code, std::string_view body);

// Text typed by a user or received from the peer, made safe to travel as one field: every
// "~" and "^" becomes a blank (the rule of chat, good for names as well).
std::string fieldText(std::string_view text);

// A peer's text as it may appear in an error box: at most 40 bytes, not cut in a character.
std::string peerExcerpt(std::string_view text);

// Strict decimal: an optional "-" and at least one digit, nothing else, within int.
std::optional<int> parseStrictInt(std::string_view text);

// Reads the fields of a received message body one at a time.
class TFieldReader {
public:
    // `code` names the message in error texts; it may be empty.
    explicit TFieldReader(std::string_view body, std::string_view code = {});
    explicit TFieldReader(const char* body, std::string_view code = {})
        : TFieldReader(std::string_view(body), code) {}
    // The reader keeps a view of the body: a temporary would vanish under it.
    TFieldReader(std::string&& body, std::string_view code = {}) = delete;

    // The text up to the next "~". Without one: TFatalError with the delimiter text and a beep.
    std::string_view nextField();
    std::string readText() { return std::string(nextField()); }
    // A strict decimal field; TProtocolError naming `what` and the value when it is not one.
    int readInt(std::string_view what);
    // As readInt, and the value must lie in lo..hi.
    int readInt(int lo, int hi, std::string_view what);
    // 1 means yes, any other integer no.
    bool readFlag(std::string_view what) { return readInt(what) == 1; }

    std::string_view rest() const { return rest_; }

private:
    [[noreturn]] void refuse(std::string_view what, std::string_view value,
                             std::string_view problem) const;

    std::string_view rest_;
    std::string code_;
};

} // namespace sk
