#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "session/settings/ini_file.h"
#include "session/settings/settings_location.h"

namespace sk {

// Longest value read from the settings file, in characters.
inline constexpr std::size_t maxSettingChars = 255;

// The first `count` characters of UTF-8 text; never cuts inside a character.
std::string firstCharacters(std::string_view text, std::size_t count);

// "skirmark.ini" with the game's reading rules. Bound to a file, every write goes to disk at
// once, and the file is read again whenever it changed on disk, so that two copies of the
// game on one computer do not undo each other's settings. A write that cannot reach the disk
// is kept in memory for this run only. Without a file the settings live in memory alone.
class TSettingsStore {
public:
    TSettingsStore() = default;
    explicit TSettingsStore(std::filesystem::path file,
                            TWritableCheck writable = systemAllowsWriting);

    // The stored text, cut to 255 characters; `fallback` when the key is missing.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    // True for "TRUE" or "YES" in any case, or exactly "1"; `fallback` when missing.
    bool readBool(std::string_view section, std::string_view key, bool fallback = false) const;
    // A decimal number; other text gives 1 when it reads as true and 0 otherwise;
    // `fallback` when missing.
    int readInt(std::string_view section, std::string_view key, int fallback) const;

    // Each answers whether the file now holds the value (always true without a file).
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    bool writeBool(std::string_view section, std::string_view key, bool value);
    bool writeInt(std::string_view section, std::string_view key, int value);
    // Makes the writes of `edit` and saves the file once, at the end; answers whether the file
    // now holds them. Saves a long host list in one go instead of once per key.
    bool writeBatch(const std::function<void()>& edit);

    const std::optional<std::filesystem::path>& file() const { return file_; }
    // Why the latest save failed, in words for the user; empty after a good one. A failed
    // save leaves the file as it was.
    const std::string& saveError() const { return saveError_; }
    // Run with saveError() at the first failed save of this store only, so that the user hears
    // of lost settings once and not at every option clicked.
    std::function<void(const std::string&)> onFirstSaveFailure;
    std::string text() const;

private:
    struct TStamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        friend bool operator==(const TStamp&, const TStamp&) = default;
    };
    std::optional<TStamp> stampOnDisk() const;
    void refresh() const;
    bool save();
    bool saveBeside();
    bool failSave(const std::string& why);

    std::optional<std::filesystem::path> file_;
    TWritableCheck writable_ = systemAllowsWriting;
    // A cache of the file: refreshed by reads, which are logically const.
    mutable TIniFile ini_;
    mutable std::optional<TStamp> stamp_;
    bool batching_ = false;
    std::string saveError_;
    bool failureTold_ = false;
};

} // namespace sk
