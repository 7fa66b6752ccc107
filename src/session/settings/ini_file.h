#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// The text of a classic sections-and-keys file ("[Section]" lines, then "Key=Value" lines),
// held line by line so that a file edited by hand comes back byte for byte: comments, blank
// lines, odd spacing and each line's own ending are kept, and a change rewrites only the
// value it touches. Section and key names match without regard to ASCII case, as in the
// classic format; the first occurrence of a key wins. A value is the whole text after "="
// without the blanks around it (no inline comments, no quotes).
class TIniFile {
public:
    TIniFile() = default;
    static TIniFile parse(std::string_view text);

    // The file's bytes: exactly the parsed text while nothing was changed.
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Changes the key's value in place, or adds the key at the end of its section, or adds
    // the section at the end of the file. Line breaks in the value become blanks, so that a
    // value can never add lines of its own.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

private:
    enum class TKind { other, section, key };
    struct TLine {
        std::string content; // without its line ending
        std::string ending;  // "\r\n", "\n", or empty for a last line without one
        TKind kind = TKind::other;
        std::string name;          // the section's or the key's name
        std::size_t valueFrom = 0; // key lines: where the value starts and ends in content
        std::size_t valueTo = 0;
    };
    static TLine classify(std::string content, std::string ending, bool first);
    // Index of the line holding the key, or of the last line that belongs to the section
    // (its header or its last key) when the key is missing; npos when the section is missing.
    struct TLookup {
        std::size_t keyLine;
        std::size_t sectionEnd;
    };
    TLookup find(std::string_view section, std::string_view key) const;
    void insertLine(std::size_t at, std::string content);

    std::vector<TLine> lines_;
    std::string newline_ = "\n"; // for added lines: the file's own line ending
};

} // namespace sk
