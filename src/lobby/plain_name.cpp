/*
 * Filters a name one UTF-8 sequence at a time, copying the bytes of visible characters unchanged.
 */
#include "lobby/plain_name.h"

#include "util/text_encoding.h"

namespace sk::lobby {
namespace {

// Needs a whole, valid sequence at that position. For two bytes the mask is 0xFF >> 3 = 0x1F, so
// C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
char32_t decode(std::string_view text, std::size_t at, std::size_t length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    if (length == 1) {
        return byte(0);
    }
    char32_t c = byte(0) & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        c = (c << 6) | (byte(k) & 0x3F);
    }
    return c;
}

bool hidden(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 ||
           c == 0x2029 || c == 0xFEFF;
}

} // namespace

std::string plainName(std::string_view text, std::size_t maxChars) {
    if (!isValidUtf8(text)) {
        return {};
    }
    std::string out;
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceAt(text, at);
        if (!hidden(decode(text, at, length))) {
            // Tested only when another visible character follows, so a name of exactly maxChars
            // gets no ellipsis, and hidden characters do not count.
            if (chars == maxChars) {
                return out + "\u2026";
            }
            out.append(text.substr(at, length));
            ++chars;
        }
        at += length;
    }
    return out;
}

} // namespace sk::lobby
