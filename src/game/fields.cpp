/*
 * Writes outgoing messages and takes received ones apart again. A reader moves forward over a view
 * of the body, and each read uses up one field with its delimiter, even when the value is then
 * refused, so reads must follow the order in which the sender wrote the fields. Two failures are
 * kept apart: a missing delimiter raises TFatalError, a bad value raises TProtocolError.
 */
#include "game/fields.h"

#include <charconv>
#include <system_error>

#include "game/fatal.h"

namespace sk {

std::string frameMessage(std::string_view code, std::string_view body) {
    std::string text;
    // The three extra bytes are two delimiters and the terminator. Code "gn" with an empty body
    // gives "gn~~^"; a longer body brings its own inner delimiters but not the last one.
    text.reserve(code.size() + body.size() + 3);
    text.append(code).append(1, fieldDelimiter).append(body);
    text.append(1, fieldDelimiter).append(1, messageTerminator);
    return text;
}

std::string fieldText(std::string_view text) {
    std::string safe(text);
    for (char& c : safe) {
        if (c == fieldDelimiter || c == messageTerminator) {
            c = ' ';
        }
    }
    return safe;
}

std::string peerExcerpt(std::string_view text) {
    constexpr std::size_t shown = 40;
    if (text.size() <= shown) {
        return std::string(text);
    }
    std::size_t end = shown;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where one
    // starts: with a two-byte character at 39 and 40, only 39 bytes are kept.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(text.substr(0, end)) + "...";
}

std::optional<int> parseStrictInt(std::string_view text) {
    // from_chars takes an optional "-" and digits only: no blanks, no "+", no base prefix.
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Both tests are needed: "12x" parses as 12 but stops before the end, while an empty text or a
    // number too big for int sets the error.
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

TFieldReader::TFieldReader(std::string_view body, std::string_view code)
    : rest_(body), code_(code) {}

std::string_view TFieldReader::nextField() {
    const std::size_t end = rest_.find(fieldDelimiter);
    if (end == std::string_view::npos) {
        fatal("Oops - couldn't find next delimiter in: " + std::string(rest_), true);
    }
    const std::string_view field = rest_.substr(0, end);
    rest_.remove_prefix(end + 1);
    return field;
}

int TFieldReader::readInt(std::string_view what) {
    const std::string_view field = nextField();
    const std::optional<int> value = parseStrictInt(field);
    if (!value) {
        refuse(what, field, "is not a decimal number");
    }
    return *value;
}

int TFieldReader::readInt(int lo, int hi, std::string_view what) {
    const std::string_view field = nextField();
    const std::optional<int> value = parseStrictInt(field);
    if (!value) {
        refuse(what, field, "is not a decimal number");
    }
    if (*value < lo || *value > hi) {
        refuse(what, field, "is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    }
    return *value;
}

void TFieldReader::refuse(std::string_view what, std::string_view value,
                          std::string_view problem) const {
    std::string text = "Bad " + std::string(what);
    text += code_.empty() ? " in a received message" : " in message \"" + code_ + "\"";
    text += ": \"" + peerExcerpt(value) + "\" " + std::string(problem) + ".";
    throw TProtocolError(text);
}

} // namespace sk
