/*
 * Reads an INI text into a list of lines, looks up and changes values, and gives the text back.
 * Each line keeps its content and its ending as read, so text() returns untouched lines byte for
 * byte, comments and unreadable lines included. parse runs classify on every line to record its
 * kind, its name and the range of its value. value and setValue locate a key through find, and
 * setValue then edits that range or inserts a new line.
 */
#include "session/settings/ini_file.h"

#include <algorithm>

namespace sk {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace

TIniFile TIniFile::parse(std::string_view text) {
    TIniFile file;
    while (!text.empty()) {
        const std::size_t lineFeed = text.find('\n');
        std::string_view content = text.substr(0, lineFeed);
        std::string ending;
        if (lineFeed != std::string_view::npos) {
            ending = "\n";
            if (!content.empty() && content.back() == '\r') {
                content.remove_suffix(1);
                ending = "\r\n";
            }
            text.remove_prefix(lineFeed + 1);
        } else {
            text = {};
        }
        const bool first = file.lines_.empty();
        file.lines_.push_back(classify(std::string(content), std::move(ending), first));
    }
    // Inserted lines use the first ending found, so a file with "\r\n" keeps that style.
    const auto withEnding = std::find_if(file.lines_.begin(), file.lines_.end(),
                                         [](const TLine& line) { return !line.ending.empty(); });
    if (withEnding != file.lines_.end()) {
        file.newline_ = withEnding->ending;
    }
    return file;
}

TIniFile::TLine TIniFile::classify(std::string content, std::string ending, bool first) {
    TLine line;
    line.content = std::move(content);
    line.ending = std::move(ending);
    std::string_view body = line.content;
    std::size_t offset = 0;
    // The mark would hide a "[" or become part of a key on the first line. It is skipped for the
    // tests but stays in the content, so offset carries its length into the value range.
    if (first && body.starts_with(byteOrderMark)) {
        offset = byteOrderMark.size();
    }
    body.remove_prefix(offset);
    const std::string_view trimmed = trim(body);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') {
        return line;
    }
    if (trimmed.front() == '[') {
        const std::size_t close = trimmed.find(']');
        // A "[" line without "]" is kept but opens no section; text after the "]" is ignored.
        if (close != std::string_view::npos) {
            line.kind = TKind::section;
            line.name = std::string(trim(trimmed.substr(1, close - 1)));
        }
        return line;
    }
    const std::size_t equals = body.find('=');
    const std::string_view key = trim(body.substr(0, equals));
    if (equals == std::string_view::npos || key.empty()) {
        return line;
    }
    line.kind = TKind::key;
    line.name = std::string(key);
    // The range counts from the start of content, mark included. In "Port = 2222 " the "=" is at
    // 5, so from moves from 6 to 7 and to from 12 to 11, which leaves "2222". An empty value makes
    // both equal, and setValue can still insert there.
    std::size_t from = offset + equals + 1;
    std::size_t to = line.content.size();
    while (from < to && isBlank(line.content[from])) {
        ++from;
    }
    while (to > from && isBlank(line.content[to - 1])) {
        --to;
    }
    line.valueFrom = from;
    line.valueTo = to;
    return line;
}

std::string TIniFile::text() const {
    std::string all;
    for (const TLine& line : lines_) {
        all += line.content;
        all += line.ending;
    }
    return all;
}

// The key is searched for in every section of that name, and the first match wins. sectionEnd
// follows only the first such section: its header, then its last key so far. A new key therefore
// lands before the blank lines and comments that trail the section.
TIniFile::TLookup TIniFile::find(std::string_view section, std::string_view key) const {
    TLookup found{std::string_view::npos, std::string_view::npos};
    bool inSection = false;
    bool inFirstSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TLine& line = lines_[i];
        if (line.kind == TKind::section) {
            inSection = sameName(line.name, section);
            inFirstSection = inSection && found.sectionEnd == std::string_view::npos;
            if (inFirstSection) {
                found.sectionEnd = i;
            }
        } else if (line.kind == TKind::key && inSection) {
            if (sameName(line.name, key)) {
                found.keyLine = i;
                return found;
            }
            if (inFirstSection) {
                found.sectionEnd = i;
            }
        }
    }
    return found;
}

std::optional<std::string> TIniFile::value(std::string_view section, std::string_view key) const {
    const TLookup found = find(section, key);
    if (found.keyLine == std::string_view::npos) {
        return std::nullopt;
    }
    const TLine& line = lines_[found.keyLine];
    return line.content.substr(line.valueFrom, line.valueTo - line.valueFrom);
}

void TIniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    // A line break inside a value would split it into further lines at the next parse, so each
    // such character becomes a space.
    std::string safe(value);
    std::replace_if(
        safe.begin(), safe.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const TLookup found = find(section, key);
    if (found.keyLine != std::string_view::npos) {
        TLine& line = lines_[found.keyLine];
        // Only the value's range changes, so the key's spelling and the blanks around the value
        // stay. valueTo must move with the new length, or the next read would use the old end.
        line.content.replace(line.valueFrom, line.valueTo - line.valueFrom, safe);
        line.valueTo = line.valueFrom + safe.size();
        return;
    }
    const std::string keyLine = std::string(key) + "=" + safe;
    if (found.sectionEnd != std::string_view::npos) {
        insertLine(found.sectionEnd + 1, keyLine);
        return;
    }
    if (!lines_.empty() && !trim(lines_.back().content).empty()) {
        insertLine(lines_.size(), ""); // a blank line between sections, for the reader's eye
    }
    insertLine(lines_.size(), "[" + std::string(section) + "]");
    insertLine(lines_.size(), keyLine);
}

void TIniFile::insertLine(std::size_t at, std::string content) {
    // A last line without an ending would run together with the new one in text().
    if (at > 0 && lines_[at - 1].ending.empty()) {
        lines_[at - 1].ending = newline_;
    }
    const bool first = at == 0;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  classify(std::move(content), newline_, first));
}

} // namespace sk
