// The window's language: the stored choice, else the system's from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG in that order, else English.
#include <gtest/gtest.h>

#include <map>

#include "session/settings/language_choice.h"

namespace sk {
namespace {

// The returned reader owns its map, so it may outlive the caller's values. A name not in the map
// gives no value, while one set to "" gives an empty string, which lets the rows below tell unset
// from empty.
TEnvironmentReader environmentOf(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// English is absent because it needs no catalogue; the tests still expect "en" as a result.
const std::vector<std::string> kAvailable = {"de", "fr"};

TEST(LanguageChoice, FollowsTheSystemInTheOrderOfItsVariables) {
    struct TCase {
        std::map<std::string, std::string> environment;
        const char* language;
    };
    // LANGUAGE is a list split at colons: "it:pt_BR:de" passes over two languages without a
    // catalogue and gives "de", "en_GB:de" stops at English, and "it:es" runs out, so LANG
    // decides. The other variables hold one locale, and the first that is not empty settles the
    // matter. Region, character set and modifier are ignored, and "d" or "de1" is no language
    // code.
    const TCase cases[] = {
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "fr_CA.UTF-8"}}, "fr"},
        {{{"LANG", "de_AT@euro"}}, "de"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "es_ES.UTF-8"}}, "en"},
        {{{"LANG", "DE_de"}}, "de"},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
        {{{"LC_ALL", "de_CH.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "fr_FR"}}, "de"},
        {{{"LC_ALL", ""}, {"LANG", "fr_FR"}}, "fr"},
        // The first variable set decides, even for a language without a catalogue.
        {{{"LC_ALL", "it_IT.UTF-8"}, {"LANG", "de_DE"}}, "en"},
        {{{"LANGUAGE", "fr"}, {"LC_ALL", "de_DE.UTF-8"}}, "fr"},
        {{{"LANGUAGE", "it:pt_BR:de"}, {"LANG", "fr_FR"}}, "de"},
        {{{"LANGUAGE", "en_GB:de"}, {"LANG", "fr_FR"}}, "en"},
        {{{"LANGUAGE", "it:es"}, {"LANG", "fr_FR"}}, "fr"},
        {{{"LANGUAGE", ""}, {"LANG", "de_DE"}}, "de"},
        {{{"LANGUAGE", "::x:"}, {"LANG", "fr"}}, "fr"},
        {{{"LANG", "de"}, {"LANGUAGE", "fr_BE"}}, "fr"},
        {{{"LANG", "d"}}, "en"},
        {{{"LANG", "de1_DE"}}, "en"},
        {{{"LANG", std::string(5000, 'x')}}, "en"},
    };
    for (const TCase& c : cases) {
        std::string shown;
        // The value is cut to 20 characters so that the row with 5000 does not flood a failure
        // message.
        for (const auto& [name, value] : c.environment)
            shown += name + "=" + value.substr(0, 20) + " ";
        EXPECT_EQ(systemLanguage(environmentOf(c.environment), kAvailable), c.language) << shown;
    }
}

TEST(LanguageChoice, OnlyLanguagesWithACatalogueAreChosen) {
    const auto environment = environmentOf({{"LANG", "fr_FR.UTF-8"}});
    EXPECT_EQ(systemLanguage(environment, {"de"}), "en");
    EXPECT_EQ(systemLanguage(environment, {}), "en");
    // The stored "de" is not on offer, so the choice falls through to the system's "fr" and not
    // straight to English.
    EXPECT_EQ(chooseLanguage("de", environment, {"fr"}), "fr"); // the stored one has no catalogue
}

TEST(LanguageChoice, TheStoredChoiceOverridesTheSystem) {
    const auto environment = environmentOf({{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}});
    EXPECT_EQ(chooseLanguage("de", environment, kAvailable), "de");
    // English is a real choice and beats a French system although it is not among the catalogues;
    // the empty string below means no choice and leaves it to the system.
    EXPECT_EQ(chooseLanguage("en", environment, kAvailable), "en");
    EXPECT_EQ(chooseLanguage("", environment, kAvailable), "fr");
}

TEST(LanguageChoice, StoresOnlyTheShippedLanguagesAndReadsNothingElse) {
    TSettingsStore settings;
    EXPECT_EQ(loadLanguageChoice(settings), "");
    EXPECT_TRUE(saveLanguageChoice(settings, "fr"));
    EXPECT_EQ(settings.readString("General", "Language"), "fr");
    EXPECT_EQ(loadLanguageChoice(settings), "fr");
    EXPECT_FALSE(saveLanguageChoice(settings, "klingon"));
    EXPECT_FALSE(saveLanguageChoice(settings, "es"));
    // Both refused saves must leave the earlier "fr" in place.
    EXPECT_EQ(loadLanguageChoice(settings), "fr");
    // Saving an empty string succeeds, since that is how a choice is taken back.
    EXPECT_TRUE(saveLanguageChoice(settings, ""));
    EXPECT_EQ(loadLanguageChoice(settings), "");
    const std::pair<const char*, const char*> stored[] = {
        {"de", "de"}, {"DE", "de"}, {"de_DE", "de"}, {"es", ""}, {"Deutsch", ""}, {"../x", ""}};
    for (const auto& [text, read] : stored) {
        // Written straight to the store, past the check in saveLanguageChoice, so that loading has
        // to judge the text itself: case and region are reduced to "de", and anything that is not
        // a shipped language reads as no choice.
        settings.writeString("General", "Language", text);
        EXPECT_EQ(loadLanguageChoice(settings), read) << text;
    }
}

} // namespace
} // namespace sk
