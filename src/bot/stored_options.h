#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "session/settings/settings_store.h"

namespace sk {

// The main menu's four options as the settings file keeps them. (The settings' and the
// game's option structs share a name, so this file keeps the settings' side away from the
// game's headers.)
struct TMenuOptions {
    bool sound = false;
    bool controlTips = false;
    bool confirmMove = false;
    bool autoEndTurn = false;
};

TMenuOptions loadMenuOptions(const TSettingsStore& settings);
// "YourName" and "HostPort" as the host dialog reads them, and its Connect storing them.
std::string loadStoredName(const TSettingsStore& settings);
int loadStoredHostPort(const TSettingsStore& settings);
void saveHostDialog(TSettingsStore& settings, std::string_view name, int port);

// The file exists and cannot be written, or cannot be created: the read-only warning.
bool settingsFileReadOnly(const std::filesystem::path& file);

} // namespace sk
