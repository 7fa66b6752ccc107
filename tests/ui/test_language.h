#pragma once

// The language a window test speaks: SKIRMARK_TEST_LANGUAGE ("de", "fr"; English when unset),
// from the catalogues released beside the program (SKIRMARK_TRANSLATIONS_BUILT) and the rules'
// catalogues among the resources, as the program loads them.
#include <QtGlobal>

#include <memory>
#include <string>

#include "session/rules_catalogue.h"
#include "ui/support/translations.h"

namespace sk::testing_support {

inline std::string testLanguage() {
    const QByteArray language = qgetenv("SKIRMARK_TEST_LANGUAGE");
    return language.isEmpty() ? std::string("en") : language.toStdString();
}

// Keep the answer while the windows live: its translators go with it. Answers nothing when
// the language's window catalogue cannot be loaded, so that a test can fail on that.
inline std::unique_ptr<TTranslations> speakTestLanguage() {
    auto translations = std::make_unique<TTranslations>(std::vector<std::string>{
        rulesCatalogueFolder().toStdString(), SKIRMARK_TRANSLATIONS_BUILT});
    const auto loaded = translations->load(testLanguage(), gameCatalogueNames());
    if (testLanguage() != "en" && (loaded.empty() || loaded.front() != "skirmark"))
        return nullptr;
    return translations;
}

} // namespace sk::testing_support
