/*
 * Gives tests a private folder on disk, file access that keeps bytes as they are, and a way to
 * make places unwritable that also holds for root. A test creates a TempFolder, fills it with
 * writeFile, may then mark paths through ReadOnlyPlaces, and hands the resulting check to the code
 * under test.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "session/settings/settings_location.h"

namespace sk::testing_support {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skirmark-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and creates the
        // folder under that unique name.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        // Entries cannot be deleted from a folder without write permission, so the owner's rights
        // are restored first, on the top folder before the walk into it.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string readFile(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty string, just as an empty file does.
    std::ifstream in(file, std::ios::binary);
    std::string text;
    char c = 0;
    while (in.get(c)) {
        text += c;
    }
    return text;
}

inline void makeReadOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::filesystem::permissions(path,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
}

// Files and folders made read-only, both on disk and in the game's writability check: root
// may write where the permissions forbid it, so the tests pass the check themselves.
class ReadOnlyPlaces {
public:
    void add(const std::filesystem::path& path) {
        makeReadOnly(path);
        places_.push_back(path);
    }
    sk::TWritableCheck check() const {
        // The returned function points back to this object, which must outlive it; places added
        // later count too. Paths must match exactly, so adding a folder does not cover the files
        // in it.
        return [this](const std::filesystem::path& path) {
            return std::find(places_.begin(), places_.end(), path) == places_.end() &&
                   sk::systemAllowsWriting(path);
        };
    }

private:
    std::vector<std::filesystem::path> places_;
};

} // namespace sk::testing_support
