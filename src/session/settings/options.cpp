/*
 * Gives the settings in section "General" typed load and save functions with their defaults and
 * limits. Nothing is cached here: each call goes to the store, so a changed setting is seen at the
 * next load. The four menu options share optionKey for reading and writing, which keeps both on
 * the same key.
 */
#include "session/settings/options.h"

#include <algorithm>

namespace sk {

namespace {
constexpr std::string_view keepChatKey = "KeepChatInReplays";
} // namespace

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
    // Reached only for a value outside the enumeration.
    return {};
}

TOptions loadOptions(const TSettingsStore& settings) {
    const auto read = [&](TOption option) {
        return settings.readBool(generalSection, optionKey(option));
    };
    TOptions options;
    options.sound = read(TOption::sound);
    options.controlTips = read(TOption::controlTips);
    options.confirmMoves = read(TOption::confirmMove);
    options.autoEndTurn = read(TOption::autoEndTurn);
    return options;
}

void saveOption(TSettingsStore& settings, TOption option, bool on) {
    settings.writeBool(generalSection, optionKey(option), on);
}

// The default counts only for a missing key: a stored text other than "1", "true" or "yes" in any
// letter case reads as off.
bool loadResumeLostMatches(const TSettingsStore& settings) {
    return settings.readBool(generalSection, "ResumeLostMatches", true);
}

bool loadOpenRouterPort(const TSettingsStore& settings) {
    return settings.readBool(generalSection, "OpenRouterPort", true);
}

void saveOpenRouterPort(TSettingsStore& settings, bool on) {
    settings.writeBool(generalSection, "OpenRouterPort", on);
}

bool loadKeepChatInReplays(const TSettingsStore& settings) {
    return settings.readBool(generalSection, keepChatKey, false);
}

void saveKeepChatInReplays(TSettingsStore& settings, bool on) {
    settings.writeBool(generalSection, keepChatKey, on);
}

// The limit counts UTF-8 characters, not bytes, so an accented letter is not cut in half.
std::string loadYourName(const TSettingsStore& settings) {
    return firstCharacters(settings.readString(generalSection, "YourName"), maxPlayerNameChars);
}

// A stored 80 becomes 1025. Text that is no number does too, since readInt makes it 0 rather than
// the default.
int loadHostPort(const TSettingsStore& settings) {
    return std::clamp(settings.readInt(generalSection, "HostPort", defaultPort), minHostPort,
                      maxHostPort);
}

// Both values go out in one save of the file. The port is stored as given; the range is applied on
// loading.
void saveHostSettings(TSettingsStore& settings, std::string_view yourName, int port) {
    settings.writeBatch([&] {
        settings.writeString(generalSection, "YourName", yourName);
        settings.writeInt(generalSection, "HostPort", port);
    });
}

} // namespace sk
