#include "session/settings/options.h"

#include <algorithm>

namespace sk {

std::string_view optionKey(TOption option) {
    switch (option) {
    case TOption::sound:
        return "Sound";
    case TOption::controlTips:
        return "ControlTips";
    case TOption::confirmMove:
        return "ConfirmMove";
    case TOption::autoEndTurn:
        return "AutoEndTurn";
    }
    return {};
}

TOptions loadOptions(const TSettingsStore& settings) {
    const auto read = [&](TOption option) {
        return settings.readBool(generalSection, optionKey(option));
    };
    return TOptions{read(TOption::sound), read(TOption::controlTips), read(TOption::confirmMove),
                    read(TOption::autoEndTurn)};
}

void saveOption(TSettingsStore& settings, TOption option, bool on) {
    settings.writeBool(generalSection, optionKey(option), on);
}

std::string loadYourName(const TSettingsStore& settings) {
    return firstCharacters(settings.readString(generalSection, "YourName"), maxPlayerNameChars);
}

int loadHostPort(const TSettingsStore& settings) {
    return std::clamp(settings.readInt(generalSection, "HostPort", defaultPort), minHostPort,
                      maxHostPort);
}

void saveHostSettings(TSettingsStore& settings, std::string_view yourName, int port) {
    settings.writeBatch([&] {
        settings.writeString(generalSection, "YourName", yourName);
        settings.writeInt(generalSection, "HostPort", port);
    });
}

} // namespace sk
