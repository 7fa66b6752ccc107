/*
 * Finds translations for the rules' English texts. The tables list each text under the "Rules"
 * context so that Qt's lupdate tool can collect them, and `listedRulesTexts` gives the same list
 * to code. At start-up a language is chosen from the user's preferences and its catalogue
 * installed in the application; lookups then go through the application's translators. A catalogue
 * object can instead load one language of its own and leave the application's alone. Where no
 * translation is found, the English text is returned, so a missing catalogue is no error.
 */
#include "session/rules_catalogue.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

namespace sk {

namespace {

// The fields must stay in this order: QT_TRANSLATE_NOOP3 expands to a braced pair of the text and
// its comment. The comment is part of the key, so one English word can have different translations
// in different roles, and a changed comment no longer matches the entry in an existing catalogue.
struct TNotedSource {
    const char* source;
    const char* comment;
};

// The rules' templates as lupdate reads them (game/rule_texts.h holds the same; a test
// keeps the two lists equal). Kept by hand: a template added there is added here.
constexpr TNotedSource notedSources[] = {
    QT_TRANSLATE_NOOP3("Rules", "Knight", "class"),
    QT_TRANSLATE_NOOP3("Rules", "Assassin", "class"),
    QT_TRANSLATE_NOOP3("Rules", "Cleric", "class"),
    QT_TRANSLATE_NOOP3("Rules", "Sorceress", "class"),
    QT_TRANSLATE_NOOP3("Rules", "sword", "weapon, after \"with a\""),
    QT_TRANSLATE_NOOP3("Rules", "short sword", "weapon, after \"with a\""),
    QT_TRANSLATE_NOOP3("Rules", "mace", "weapon, after \"with a\""),
    QT_TRANSLATE_NOOP3("Rules", "staff", "weapon, after \"with a\""),
    QT_TRANSLATE_NOOP3("Rules", "bow", "weapon, after \"with a\""),
    QT_TRANSLATE_NOOP3("Rules", "throwing dagger", "weapon, after \"with a\""),
    QT_TRANSLATE_NOOP3("Rules", "First Aid", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Send Aid", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Heal", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Send Heal", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Holy Symbol", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Life Drain", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Reveal", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Speed", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Magic Sword", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Magic Shield", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Rune", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Fireball", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Teleport", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Lightning Bolt", "spell"),
    QT_TRANSLATE_NOOP3("Rules", "Cast magic trap on square (invisible to foes)", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Reveal hidden objects in a 5 x 5 area", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Move up to 3 squares this turn", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Cure minor wounds in same square", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Cure minor wounds in another square", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Cure major wounds in same square", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Cure major wounds in another square", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Drain life points from foe, restore to self", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Attack with a magic sword this turn", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Protect self against all attacks and spells", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Explode to injure all characters in a square", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Jump to any square (no disengagement)", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "Electrocute a single foe", "spell menu hint"),
    QT_TRANSLATE_NOOP3("Rules", "&First Aid", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Send Aid", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Heal", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "S&end Heal", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Life Drain", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Reveal", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "H&oly Symbol", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "S&peed", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Magic Sword", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "Magic &Shield", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Fireball", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Teleport", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "&Lightning Bolt", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "R&une", "spell menu item, & before its key"),
    QT_TRANSLATE_NOOP3("Rules", "%1 (%2): ", "a character's name and class before its sentence"),
    QT_TRANSLATE_NOOP3("Rules", "before the first turn", "inside a sentence"),
    QT_TRANSLATE_NOOP3("Rules", "turn %1", "inside a sentence"),
    QT_TRANSLATE_NOOP3("Rules", "Turn %1, %2", "the turn and the player whose it is"),
    QT_TRANSLATE_NOOP3("Rules", "turn %1, %2", "inside a sentence"),
    QT_TRANSLATE_NOOP3("Rules", "message %1 of %2, %3", "the replay's position, then its turn"),
    QT_TRANSLATE_NOOP3("Rules", "Saved by %1. %2; message %3 of %4",
                       "the saver, the turn, the replay's position"),
};
// Texts that need no comment to tell them apart. They are listed with an empty one, which `lookUp`
// turns into a null disambiguation.
constexpr const char* plainSources[] = {
    QT_TRANSLATE_NOOP("Rules", "Attack with sword"),
    QT_TRANSLATE_NOOP("Rules", "Attack with two short swords"),
    QT_TRANSLATE_NOOP("Rules", "Attack with mace"),
    QT_TRANSLATE_NOOP("Rules", "Attack with staff"),
    QT_TRANSLATE_NOOP("Rules", "Shoot with bow"),
    QT_TRANSLATE_NOOP("Rules", "Throw dagger"),
    QT_TRANSLATE_NOOP("Rules", "Attacks %1 with a %2."),
    QT_TRANSLATE_NOOP("Rules", "Attacks %1, but fails to surprise."),
    QT_TRANSLATE_NOOP("Rules", "Attacks %1 by surprise!"),
    QT_TRANSLATE_NOOP("Rules", "%1 gets a parting shot!"),
    QT_TRANSLATE_NOOP("Rules", "Got away from %1."),
    QT_TRANSLATE_NOOP("Rules", "Casts %1 on %2"),
    QT_TRANSLATE_NOOP("Rules", "Casts %1 on self"),
    QT_TRANSLATE_NOOP("Rules", "Casts %1 on square"),
    QT_TRANSLATE_NOOP("Rules", "Casts a spell"),
    QT_TRANSLATE_NOOP("Rules", "Moving..."),
    QT_TRANSLATE_NOOP("Rules", "Choose an action, or select another character"),
    QT_TRANSLATE_NOOP("Rules", "Select the foe to attack with a %1"),
    QT_TRANSLATE_NOOP("Rules", "Select the character to cast %1 on"),
    QT_TRANSLATE_NOOP("Rules", "Select the SQUARE to cast %1 on"),
    QT_TRANSLATE_NOOP("Rules", "Waiting for %1..."),
    QT_TRANSLATE_NOOP("Rules", "Regains a spell point!"),
    QT_TRANSLATE_NOOP("Rules", "Click END TURN to finish"),
    QT_TRANSLATE_NOOP("Rules", "Total pts. = %1"),
    QT_TRANSLATE_NOOP("Rules", "Avg. pts. = %1"),
    QT_TRANSLATE_NOOP("Rules", "~(Points: %1, Range: %2)  %3"),
    QT_TRANSLATE_NOOP("Rules", "~(Points: %1, Range: self)  %2"),
    QT_TRANSLATE_NOOP("Rules", "%1's dice were improbably lucky this match"),
    QT_TRANSLATE_NOOP("Rules", "End Your Turn"),
    QT_TRANSLATE_NOOP("Rules", "(Opponent's Turn)"),
    QT_TRANSLATE_NOOP("Rules", "Before the first turn"),
    QT_TRANSLATE_NOOP("Rules", "Turn %1"),
    QT_TRANSLATE_NOOP("Rules", "Replay: %1 against %2"),
};
// Texts with a number in them, marked so that lupdate asks the translator for every plural form
// the language has. The number given to `lookUp` chooses among the forms.
constexpr const char* countedSources[] = {
    QT_TRANSLATE_N_NOOP("Rules", "Move to the next square (%n remaining)"),
    QT_TRANSLATE_N_NOOP("Rules", "%n attacks"),
};

} // namespace

// One list in the order noted, plain, counted. The last field is true only for the counted texts,
// which need plural forms.
std::vector<TListedText> listedRulesTexts() {
    std::vector<TListedText> all;
    for (const TNotedSource& s : notedSources)
        all.push_back({s.source, s.comment, false});
    for (const char* s : plainSources)
        all.push_back({s, "", false});
    for (const char* s : countedSources)
        all.push_back({s, "", true});
    return all;
}

// The ":/" prefix is Qt's resource system, so the catalogues are looked for among the program's
// resources and not in a folder on disk.
QString rulesCatalogueFolder() {
    return QStringLiteral(":/i18n");
}

// "de" gives ":/i18n/rules_de.qm". The result is only a name; the file need not exist.
QString rulesCatalogueFile(const QString& language) {
    return rulesCatalogueFolder() + QStringLiteral("/rules_%1.qm").arg(language);
}

// Returns the first language in order of preference that has a catalogue, or an empty string when
// the English texts should be used.
QString rulesLanguageOf(const QStringList& languages) {
    for (const QString& tag : languages) {
        // Cuts the tag at the first "-" and then at the first "_", so both "de-AT" and "de_AT"
        // become "de". A catalogue for one region is therefore not looked for.
        const QString language =
            tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
        // English ends the search instead of being skipped, as the templates are already English:
        // "en-GB" followed by "de" stays English even if there is a German catalogue. A language
        // without a catalogue is passed over, so "xx" followed by "de" can still give "de".
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return {};
        if (!language.isEmpty() && QFile::exists(rulesCatalogueFile(language)))
            return language;
    }
    return {};
}

// Returns the language now in use, or an empty string when nothing was installed, be it for
// English or for a catalogue that does not load. Each successful call adds another translator, and
// Qt searches the newest first.
QString installRulesCatalogue(const QStringList& languages) {
    const QString language = rulesLanguageOf(languages);
    // The application owns the translator and deletes it at the end, so the application object
    // must exist before this is called. Installing does not itself take ownership, and the
    // translator has to live as long as it is in use.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (language.isEmpty() || !translator->load(rulesCatalogueFile(language))) {
        // Not installed, so it is deleted now and does not wait for the application to end.
        delete translator;
        return {};
    }
    QCoreApplication::installTranslator(translator);
    return language;
}

// One object for the whole program, made at the first call. It holds no translator and asks the
// application at each lookup, so a reference taken before a catalogue is installed also sees that
// catalogue later.
const ICatalogue& installedRulesTexts() {
    static const TQtCatalogue installed;
    return installed;
}

TQtCatalogue::TQtCatalogue() = default;

TQtCatalogue::TQtCatalogue(const QString& language) : own_(std::make_unique<QTranslator>()) {
    // If the file does not load, the object keeps no translator and `language_` is left unset; it
    // then behaves like a default one and asks the application.
    if (!own_->load(rulesCatalogueFile(language)))
        own_.reset();
    else
        language_ = language;
}

TQtCatalogue::~TQtCatalogue() = default;

std::string TQtCatalogue::lookUp(const TText& text, int count) const {
    // Copied into byte arrays because Qt expects strings that end in a zero byte, and `text` gives
    // only a pointer and a length. The copies live to the end of the function, so the pointers
    // taken from them stay valid for the calls below.
    const QByteArray source(text.english.data(), static_cast<qsizetype>(text.english.size()));
    const QByteArray note(text.note.data(), static_cast<qsizetype>(text.note.size()));
    const char* disambiguation = note.isEmpty() ? nullptr : note.constData();
    QString found;
    if (own_)
        found = own_->translate(rulesContext, source.constData(), disambiguation, count);
    else
        found =
            QCoreApplication::translate(rulesContext, source.constData(), disambiguation, count);
    // A translator of its own gives an empty string for a text it does not have, while the
    // application gives back the source text. This check makes both end in English, and a label is
    // not left blank by an empty translation.
    if (found.isEmpty())
        return std::string(text.english);
    return found.toStdString();
}

} // namespace sk
