/*
 * Settles the language in one pass: it finds the settings file, gathers the catalogue folders,
 * chooses with the stored choice, the environment and the languages catalogued there, and loads
 * the result from the same folders.
 */
#include "ui/program/program_language.h"

#include <cstdlib>

#include "session/rules_catalogue.h"
#include "session/settings/language_choice.h"
#include "session/settings/settings_location.h"
#include "session/settings/settings_store.h"

namespace sk {

std::unique_ptr<TTranslations> speakChosenLanguage(const std::string& programFolder) {
    const TSettingsLocation where =
        chooseSettingsLocation(programFolder, userFoldersFromEnvironment());
    const TSettingsStore settings(where.file);
    std::vector<std::string> folders = catalogueFolders(programFolder);
    // The rules' catalogues first, from the resources: the chosen language drives them too.
    folders.insert(folders.begin(), rulesCatalogueFolder().toStdString());
    const std::string language = chooseLanguage(
        loadLanguageChoice(settings),
        [](const char* name) -> std::optional<std::string> {
            // An unset variable becomes nullopt, which keeps it apart from one set to an empty
            // string.
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        },
        cataloguedLanguages(folders));
    // The folders keep their order here, the rules' first.
    auto translations = std::make_unique<TTranslations>(folders);
    translations->load(language, gameCatalogueNames());
    return translations;
}

} // namespace sk
