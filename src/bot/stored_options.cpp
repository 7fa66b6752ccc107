/*
 * Wraps the settings functions in plain types for callers that must not include the settings' own
 * option struct, and tests whether a settings file can be written.
 */
#include "bot/stored_options.h"

#include <system_error>

#include <unistd.h>

#include "session/handshake.h"
#include "session/settings/options.h"

namespace sk {

// Stops the build if the two limits on a player name's length drift apart.
static_assert(playerNameChars == maxPlayerNameChars);

TMenuOptions loadMenuOptions(const TSettingsStore& settings) {
    const TOptions o = loadOptions(settings);
    return TMenuOptions{o.sound, o.controlTips, o.confirmMove, o.autoEndTurn};
}

std::string loadStoredName(const TSettingsStore& settings) {
    return loadYourName(settings);
}

int loadStoredHostPort(const TSettingsStore& settings) {
    return loadHostPort(settings);
}

void saveHostDialog(TSettingsStore& settings, std::string_view name, int port) {
    saveHostSettings(settings, name, port);
}

bool settingsFileReadOnly(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        return ::access(file.c_str(), W_OK) != 0;
    }
    // A missing file needs a folder that can be written and entered; a bare file name has no
    // parent, so the current folder is tested.
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return ::access(folder.c_str(), W_OK | X_OK) != 0;
}

} // namespace sk
