/*
 * Decides which language the window speaks, from a stored code or else from the environment's
 * locale variables. Locale text passes through languageOfLocale, which reduces it to a bare
 * lower-case code before it is compared. Two lists matter: the stored setting is checked against
 * the shipped languages, while the final choice is checked against those the caller says are
 * available.
 */
#include "session/settings/language_choice.h"

#include <algorithm>
#include <cctype>

#include "session/settings/options.h"

namespace sk {

namespace {

// English needs no catalogue: it is always available.
bool isAvailable(std::string_view code, const std::vector<std::string>& available) {
    // The empty code is ruled out because languageOfLocale returns it for text that is no
    // language.
    return code == englishCode || (!code.empty() && std::find(available.begin(), available.end(),
                                                              code) != available.end());
}

bool isShipped(std::string_view code) {
    return std::any_of(shippedLanguages.begin(), shippedLanguages.end(),
                       [code](const TLanguage& l) { return l.code == code; });
}

// The first entry of a LANGUAGE list that names an available language, or "".
std::string firstAvailable(std::string_view list, const std::vector<std::string>& available) {
    // For "es:fr_CA:de" with French and German available, "es" is passed over and "fr" is
    // returned. An entry without a colon after it empties the list and ends the loop.
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string code = languageOfLocale(list.substr(0, colon));
        if (isAvailable(code, available))
            return code;
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    return {};
}

} // namespace

std::string languageOfLocale(std::string_view locale) {
    const std::size_t end = locale.find_first_of("_.@-");
    const std::string_view part = locale.substr(0, end);
    // ISO 639 codes have two or three letters; "C" and "POSIX" are no language.
    if (part.size() < 2 || part.size() > 3)
        return {};
    std::string code;
    for (const char c : part) {
        // The cast is needed because isalpha and tolower are undefined for negative char values,
        // which bytes above 127 can be.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

std::string systemLanguage(const TEnvironmentReader& environment,
                           const std::vector<std::string>& available) {
    // A list that names nothing available falls through to the variables below.
    if (const auto list = environment("LANGUAGE")) {
        if (std::string code = firstAvailable(*list, available); !code.empty())
            return code;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto value = environment(name);
        if (!value || value->empty())
            continue;
        const std::string code = languageOfLocale(*value);
        // The first variable that is set decides alone: LC_ALL "es_ES" without Spanish gives
        // English, even if LANG names German.
        return isAvailable(code, available) ? code : std::string(englishCode);
    }
    return std::string(englishCode);
}

std::string chooseLanguage(std::string_view stored, const TEnvironmentReader& environment,
                           const std::vector<std::string>& available) {
    if (isAvailable(stored, available))
        return std::string(stored);
    return systemLanguage(environment, available);
}

std::string loadLanguageChoice(const TSettingsStore& settings) {
    // A hand-written "DE" or "de_DE" is thus read as "de".
    const std::string stored = languageOfLocale(settings.readString(generalSection, languageKey));
    return isShipped(stored) ? stored : std::string{};
}

bool saveLanguageChoice(TSettingsStore& settings, std::string_view code) {
    // The code is compared exactly as given, so "DE" is refused here. False can also mean that the
    // store could not save.
    if (!code.empty() && !isShipped(code))
        return false;
    return settings.writeString(generalSection, languageKey, code);
}

} // namespace sk
