#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace sk {

inline constexpr std::string_view settingsFileName = "skirmark.ini";
inline constexpr std::string_view readOnlySettingsWarning =
    "temporary message - Playing from read-only disk!";

// Where per-user settings live: $XDG_CONFIG_HOME, else $HOME/.config. Empty when unset.
struct TUserFolders {
    std::string xdgConfigHome;
    std::string home;
};

TUserFolders userFoldersFromEnvironment();

// Whether this process may write to a file, or make files in a folder. The system's answer
// by default; a test names the read-only places itself, since root may write anywhere.
using TWritableCheck = std::function<bool(const std::filesystem::path&)>;
bool systemAllowsWriting(const std::filesystem::path& path);

struct TSettingsLocation {
    std::filesystem::path file;
    bool warnReadOnly = false; // the file exists and cannot be written, or cannot be created
};

// An installed copy: its pictures and sounds lie in ../share/skirmark rather than beside the
// program, or the program lives under a system prefix (/usr, /bin, /sbin). Such a copy never
// keeps settings beside its program, not even when run by root.
bool isInstalledCopy(const std::filesystem::path& programFolder);

// An installed copy uses "skirmark/skirmark.ini" in the user's configuration folder. A copy
// run from its own unpacked or build folder keeps "skirmark.ini" beside the program when it
// is there or the folder is writable, and the user's folder otherwise.
TSettingsLocation chooseSettingsLocation(const std::filesystem::path& programFolder,
                                         const TUserFolders& folders,
                                         const TWritableCheck& writable = systemAllowsWriting);

// For a settings file named by the user: it exists and cannot be written, or cannot be
// created.
bool settingsFileReadOnly(const std::filesystem::path& file,
                          const TWritableCheck& writable = systemAllowsWriting);

} // namespace sk
