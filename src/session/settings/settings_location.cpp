/*
 * Decides which settings file a run uses and whether to warn that it cannot be saved.
 * chooseSettingsLocation first weighs the program's own folder, then the user's configuration
 * folder, and locationAt turns the chosen path into a location with its warning flag. Permission
 * questions go through the writable callback, and nothing here creates a file or folder.
 */
#include "session/settings/settings_location.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include <unistd.h>

namespace sk {

namespace {

namespace fs = std::filesystem;

bool isWritableFolder(const fs::path& folder, const TWritableCheck& writable) {
    std::error_code error;
    return fs::is_directory(folder, error) && writable(folder);
}

// Whether a file can be made in `folder`, creating the missing folders on the way.
bool canCreateIn(fs::path folder, const TWritableCheck& writable) {
    std::error_code error;
    // Climbs to the nearest existing ancestor, since that is where the first missing folder would
    // be made.
    while (!fs::exists(folder, error)) {
        // The root is its own parent, so without this stop the climb could loop forever.
        if (!folder.has_relative_path()) {
            return false;
        }
        folder = folder.parent_path();
    }
    return isWritableFolder(folder, writable);
}

std::optional<fs::path> userConfigFolder(const TUserFolders& folders) {
    // Relative values of XDG_CONFIG_HOME are invalid and to be ignored.
    if (!folders.xdgConfigHome.empty() && fs::path(folders.xdgConfigHome).is_absolute()) {
        return fs::path(folders.xdgConfigHome);
    }
    if (!folders.home.empty()) {
        return fs::path(folders.home) / ".config";
    }
    return std::nullopt;
}

bool underSystemPrefix(const fs::path& programFolder) {
    const fs::path folder = programFolder.lexically_normal();
    for (const fs::path prefix : {"/usr", "/bin", "/sbin"}) {
        // Compares whole path components, not characters: "/usr/games" matches "/usr", but
        // "/usrlocal" does not. Normalizing first makes "/opt/../usr/bin" match too.
        const auto [end, unused] =
            std::mismatch(prefix.begin(), prefix.end(), folder.begin(), folder.end());
        if (end == prefix.end()) {
            return true;
        }
    }
    return false;
}

TSettingsLocation locationAt(const fs::path& file, const TWritableCheck& writable) {
    std::error_code error;
    // An existing file is judged by its own permission, even in a folder that takes no new files.
    if (fs::exists(file, error)) {
        return {file, !writable(file)};
    }
    return {file, !canCreateIn(file.parent_path(), writable)};
}

} // namespace

bool systemAllowsWriting(const fs::path& path) {
    std::error_code error;
    // Making files in a folder needs search permission as well as write permission.
    const int mode = fs::is_directory(path, error) ? W_OK | X_OK : W_OK;
    return ::access(path.c_str(), mode) == 0;
}

bool settingsFileReadOnly(const fs::path& file, const TWritableCheck& writable) {
    return locationAt(file, writable).warnReadOnly;
}

TUserFolders userFoldersFromEnvironment() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A std::string must not be built from null, so an unset variable becomes empty, which
    // userConfigFolder skips.
    return TUserFolders{xdg != nullptr ? xdg : "", home != nullptr ? home : ""};
}

bool isInstalledCopy(const fs::path& programFolder) {
    std::error_code error;
    const bool dataBeside = fs::is_directory(programFolder / "skGraphics", error);
    const bool dataShared =
        fs::is_directory(programFolder / ".." / "share" / "skirmark" / "skGraphics", error);
    // With picture folders in both places the copy counts as unpacked, unless a system prefix
    // decides otherwise.
    return (dataShared && !dataBeside) || underSystemPrefix(programFolder);
}

TSettingsLocation chooseSettingsLocation(const fs::path& programFolder, const TUserFolders& folders,
                                         const TWritableCheck& writable) {
    const fs::path beside = programFolder / settingsFileName;
    std::error_code error;
    // An existing file keeps its place even when read-only; locationAt then raises the warning.
    const bool keepBeside = fs::exists(beside, error) || isWritableFolder(programFolder, writable);
    if (!isInstalledCopy(programFolder) && keepBeside) {
        return locationAt(beside, writable);
    }
    const std::optional<fs::path> config = userConfigFolder(folders);
    if (!config) {
        return {beside, true}; // nowhere to keep settings
    }
    return locationAt(*config / "skirmark" / settingsFileName, writable);
}

} // namespace sk
