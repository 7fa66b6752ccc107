#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTranslator>

#include "game/catalogue.h"

namespace sk {

// The translators' context of the rules' texts.
inline constexpr const char* rulesContext = "Rules";

// The rules' texts in the reader's language, from Qt's translations; a text with no
// translation stays English.
class TQtCatalogue final : public ICatalogue {
public:
    // Asks the translators the application installed (QCoreApplication::translate).
    TQtCatalogue();
    // Asks its own translator of `language` ("de", "fr"), so that two copies in one process
    // can read two languages; English when the game has no catalogue of that language.
    explicit TQtCatalogue(const QString& language);
    ~TQtCatalogue() override;

    std::string lookUp(const TText& text, int count) const override;
    // The language whose catalogue was loaded; empty for English or the installed ones.
    const QString& language() const { return language_; }

private:
    std::unique_ptr<QTranslator> own_;
    QString language_;
};

// One template of the table lupdate reads.
struct TListedText {
    std::string source;
    std::string comment;
    bool counted;
};
std::vector<TListedText> listedRulesTexts();

// The folder of the compiled catalogues among the program's resources ("rules_de.qm", ...),
// for the window's translators to look in first.
QString rulesCatalogueFolder();
// The compiled catalogue of a language, in that folder.
QString rulesCatalogueFile(const QString& language);

// The language of the first of `languages` ("de-DE", "fr", as QLocale::uiLanguages gives
// them) that has a catalogue of the rules' texts; empty for English, also when "en" comes
// first or none matches.
QString rulesLanguageOf(const QStringList& languages);
// Installs the rules' catalogue of that language in the application, for
// installedRulesTexts(); returns the language installed, empty for English.
QString installRulesCatalogue(const QStringList& languages);
// The rules' texts as the application's installed translators give them; it holds nothing.
const ICatalogue& installedRulesTexts();

} // namespace sk
