#include "session/settings/settings_location.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include <unistd.h>

namespace sk {

namespace {

namespace fs = std::filesystem;

bool canWrite(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

bool isWritableFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// Whether a file can be made in `folder`, creating the missing folders on the way.
bool canCreateIn(fs::path folder) {
    std::error_code error;
    while (!fs::exists(folder, error)) {
        if (!folder.has_relative_path()) {
            return false;
        }
        folder = folder.parent_path();
    }
    return isWritableFolder(folder);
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

TSettingsLocation locationAt(const fs::path& file) {
    std::error_code error;
    if (fs::exists(file, error)) {
        return {file, !canWrite(file)};
    }
    return {file, !canCreateIn(file.parent_path())};
}

} // namespace

bool settingsFileReadOnly(const fs::path& file) {
    return locationAt(file).warnReadOnly;
}

TUserFolders userFoldersFromEnvironment() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    return TUserFolders{xdg != nullptr ? xdg : "", home != nullptr ? home : ""};
}

TSettingsLocation chooseSettingsLocation(const fs::path& programFolder,
                                         const TUserFolders& folders) {
    const fs::path beside = programFolder / settingsFileName;
    std::error_code error;
    if (fs::exists(beside, error) || isWritableFolder(programFolder)) {
        return locationAt(beside);
    }
    const std::optional<fs::path> config = userConfigFolder(folders);
    if (!config) {
        return {beside, true}; // nowhere to keep settings
    }
    return locationAt(*config / "skirmark" / settingsFileName);
}

} // namespace sk
