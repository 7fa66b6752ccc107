#include "session/settings/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "util/text_encoding.h"

namespace sk {

namespace {

char upperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isUtf8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool readsAsTrue(std::string_view text) {
    if (text == "1") {
        return true;
    }
    std::string upper(text);
    for (char& c : upper) {
        c = upperAscii(c);
    }
    return upper == "TRUE" || upper == "YES";
}

std::optional<int> parseDecimal(std::string_view text) {
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (!in.eof()) {
        return std::nullopt; // could not be opened or read
    }
    return text;
}

} // namespace

std::string firstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (!isUtf8Continuation(text[end]) && seen++ == count) {
            break;
        }
    }
    return std::string(text.substr(0, end));
}

TSettingsStore::TSettingsStore(std::filesystem::path file, TWritableCheck writable)
    : file_(std::move(file)), writable_(std::move(writable)) {
    refresh();
}

std::optional<TSettingsStore::TStamp> TSettingsStore::stampOnDisk() const {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(*file_, error);
    if (error) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(*file_, error);
    if (error) {
        return std::nullopt;
    }
    return TStamp{written, size};
}

void TSettingsStore::refresh() const {
    if (!file_) {
        return;
    }
    const std::optional<TStamp> stamp = stampOnDisk();
    if (!stamp || stamp == stamp_) {
        return; // unchanged, or gone: keep what this run knows
    }
    if (const std::optional<std::string> text = readWholeFile(*file_)) {
        ini_ = TIniFile::parse(*text);
        stamp_ = stamp;
    }
}

namespace {

// Writes the whole text through `fd` and flushes it to the disk; false with errno set.
bool writeAndSync(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const int saved = errno;
    const bool closed = ::close(fd) == 0;
    errno = synced ? errno : saved;
    return synced && closed;
}

// `flags` say whether the file is made anew or overwritten where it is.
bool writeDurably(const std::filesystem::path& path, const std::string& text, int flags) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | flags, 0644);
    return fd >= 0 && writeAndSync(fd, text);
}

} // namespace

bool TSettingsStore::failSave(const std::string& why) {
    saveError_ = "Could not save the settings to " + file_->string() + ": " + why;
    if (!failureTold_ && onFirstSaveFailure) {
        failureTold_ = true;
        onFirstSaveFailure(saveError_);
    }
    return false;
}

// The new text goes to a file beside the old one, which it replaces in one rename: a crash,
// a kill or a full disk in the middle of a save leaves the old file whole.
bool TSettingsStore::saveBeside() {
    const std::filesystem::path folder =
        file_->has_parent_path() ? file_->parent_path() : std::filesystem::path(".");
    if (!writable_(folder)) {
        return false;
    }
    std::filesystem::path temporary = *file_;
    temporary += ".saving";
    std::error_code error;
    if (writeDurably(temporary, ini_.text(), O_CREAT)) {
        std::filesystem::rename(temporary, *file_, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(temporary, error);
    return false;
}

// A folder that takes no new files may still hold a file the user lets the game write: then
// the file is overwritten where it is.
bool TSettingsStore::save() {
    if (!file_) {
        return true;
    }
    std::error_code ignored;
    if (file_->has_parent_path()) {
        std::filesystem::create_directories(file_->parent_path(), ignored);
    }
    const bool exists = std::filesystem::exists(*file_, ignored);
    if (exists && !writable_(*file_)) {
        return failSave("the file is read-only"); // it stays as the user made it
    }
    if (!saveBeside()) {
        if (!exists) {
            return failSave("its folder does not take new files");
        }
        if (!writeDurably(*file_, ini_.text(), 0)) {
            return failSave(std::strerror(errno));
        }
    }
    saveError_.clear();
    stamp_ = stampOnDisk();
    return true;
}

std::string TSettingsStore::readString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
    refresh();
    const std::optional<std::string> value = ini_.value(section, key);
    // A file written by an older copy in an 8-bit code page reads as UTF-8; the file itself
    // changes only when the user next saves.
    return firstCharacters(asUtf8(value ? *value : fallback), maxSettingChars);
}

bool TSettingsStore::readBool(std::string_view section, std::string_view key, bool fallback) const {
    refresh();
    const std::optional<std::string> value = ini_.value(section, key);
    return value ? readsAsTrue(firstCharacters(*value, maxSettingChars)) : fallback;
}

int TSettingsStore::readInt(std::string_view section, std::string_view key, int fallback) const {
    refresh();
    const std::optional<std::string> value = ini_.value(section, key);
    if (!value) {
        return fallback;
    }
    const std::string text = firstCharacters(*value, maxSettingChars);
    return parseDecimal(text).value_or(readsAsTrue(text) ? 1 : 0);
}

bool TSettingsStore::writeString(std::string_view section, std::string_view key,
                                 std::string_view value) {
    if (!batching_) {
        refresh();
    }
    ini_.setValue(section, key, value);
    return batching_ || save();
}

bool TSettingsStore::writeBool(std::string_view section, std::string_view key, bool value) {
    return writeString(section, key, value ? "True" : "False");
}

bool TSettingsStore::writeInt(std::string_view section, std::string_view key, int value) {
    return writeString(section, key, std::to_string(value));
}

bool TSettingsStore::writeBatch(const std::function<void()>& edit) {
    if (batching_) {
        edit();
        return true;
    }
    refresh();
    batching_ = true;
    struct TEndBatch {
        bool& flag;
        ~TEndBatch() { flag = false; }
    } endBatch{batching_};
    edit();
    batching_ = false;
    return save();
}

std::string TSettingsStore::text() const {
    refresh();
    return ini_.text();
}

} // namespace sk
