#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/settings/settings_store.h"

namespace sk {

// A language the window can speak: its code (the catalogues' suffix, "skirmark_de.qm") and
// its name in itself, as Options > Language lists it.
struct TLanguage {
    std::string_view code;
    std::string_view name;
};

// English first: it needs no catalogue and is the fallback.
inline constexpr std::array<TLanguage, 3> shippedLanguages = {
    TLanguage{"en", "English"}, TLanguage{"de", "Deutsch"}, TLanguage{"fr", "Fran\u00e7ais"}};
inline constexpr std::string_view englishCode = "en";

// "Language" in "General": a code of shippedLanguages, or none (the system's language).
inline constexpr std::string_view languageKey = "Language";

// Reads one environment variable; nullopt when it is not set.
using TEnvironmentReader = std::function<std::optional<std::string>(const char*)>;

// The language part of a locale name: "de_DE.UTF-8" and "de@euro" give "de"; "C", "POSIX"
// and text that is no language give "".
std::string languageOfLocale(std::string_view locale);

// The system's language among `available`: LANGUAGE (a colon-separated list, its first
// available entry), then the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// English when none of them names an available language.
std::string systemLanguage(const TEnvironmentReader& environment,
                           const std::vector<std::string>& available);

// The language to speak: the stored choice when it is available, else the system's.
std::string chooseLanguage(std::string_view stored, const TEnvironmentReader& environment,
                           const std::vector<std::string>& available);

// The stored choice: a shipped code, or "" (the system's) for a missing or unknown one.
std::string loadLanguageChoice(const TSettingsStore& settings);
// Stores a shipped code, or "" for the system's; anything else is refused (false).
bool saveLanguageChoice(TSettingsStore& settings, std::string_view code);

} // namespace sk
