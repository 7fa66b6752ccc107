/*
 * Looks up a word of the rules in the translators installed in the application. The table only
 * marks the words for Qt's extraction tools, which list them for the catalogue under the context
 * TRulesWords; nothing here reads it while the program runs. Context and exact English text join
 * the two, so a word spelled differently in the table and in the rules finds no translation.
 */
#include "ui/support/rules_words.h"

#include <QCoreApplication>

#include <string>

namespace sk {

namespace {

// The rules' words the window and the help show, for the catalogue.
[[maybe_unused]] constexpr const char* kRulesWords[] = {
    QT_TRANSLATE_NOOP("TRulesWords", "Knight"),
    QT_TRANSLATE_NOOP("TRulesWords", "Assassin"),
    QT_TRANSLATE_NOOP("TRulesWords", "Cleric"),
    QT_TRANSLATE_NOOP("TRulesWords", "Sorceress"),
    QT_TRANSLATE_NOOP("TRulesWords", "sword"),
    QT_TRANSLATE_NOOP("TRulesWords", "short sword"),
    QT_TRANSLATE_NOOP("TRulesWords", "mace"),
    QT_TRANSLATE_NOOP("TRulesWords", "staff"),
    QT_TRANSLATE_NOOP("TRulesWords", "bow"),
    QT_TRANSLATE_NOOP("TRulesWords", "throwing dagger"),
    QT_TRANSLATE_NOOP("TRulesWords", "plate"),
    QT_TRANSLATE_NOOP("TRulesWords", "leather"),
    QT_TRANSLATE_NOOP("TRulesWords", "robes"),
    QT_TRANSLATE_NOOP("TRulesWords", "First Aid"),
    QT_TRANSLATE_NOOP("TRulesWords", "Send Aid"),
    QT_TRANSLATE_NOOP("TRulesWords", "Heal"),
    QT_TRANSLATE_NOOP("TRulesWords", "Send Heal"),
    QT_TRANSLATE_NOOP("TRulesWords", "Holy Symbol"),
    QT_TRANSLATE_NOOP("TRulesWords", "Life Drain"),
    QT_TRANSLATE_NOOP("TRulesWords", "Reveal"),
    QT_TRANSLATE_NOOP("TRulesWords", "Speed"),
    QT_TRANSLATE_NOOP("TRulesWords", "Magic Sword"),
    QT_TRANSLATE_NOOP("TRulesWords", "Magic Shield"),
    QT_TRANSLATE_NOOP("TRulesWords", "Rune"),
    QT_TRANSLATE_NOOP("TRulesWords", "Fireball"),
    QT_TRANSLATE_NOOP("TRulesWords", "Teleport"),
    QT_TRANSLATE_NOOP("TRulesWords", "Lightning Bolt"),
    QT_TRANSLATE_NOOP("TRulesWords", "Cure minor wounds in same square"),
    QT_TRANSLATE_NOOP("TRulesWords", "Cure minor wounds in another square"),
    QT_TRANSLATE_NOOP("TRulesWords", "Cure major wounds in same square"),
    QT_TRANSLATE_NOOP("TRulesWords", "Cure major wounds in another square"),
    QT_TRANSLATE_NOOP("TRulesWords", "Cast magic trap on square (invisible to foes)"),
    QT_TRANSLATE_NOOP("TRulesWords", "Drain life points from foe, restore to self"),
    QT_TRANSLATE_NOOP("TRulesWords", "Reveal hidden objects in a 5 x 5 area"),
    QT_TRANSLATE_NOOP("TRulesWords", "Move up to 3 squares this turn"),
    QT_TRANSLATE_NOOP("TRulesWords", "Attack with a magic sword this turn"),
    QT_TRANSLATE_NOOP("TRulesWords", "Protect self against all attacks and spells"),
    QT_TRANSLATE_NOOP("TRulesWords", "Explode to injure all characters in a square"),
    QT_TRANSLATE_NOOP("TRulesWords", "Jump to any square (no disengagement)"),
    QT_TRANSLATE_NOOP("TRulesWords", "Electrocute a single foe"),
    QT_TRANSLATE_NOOP("TRulesWords", "(none)"),
};

} // namespace

// The answer holds for the translators installed at the moment of the call, so a text already
// shown has to be asked for again after the language changes.
QString rulesWord(std::string_view word) {
    // A string_view need not end in a null character, while translate() takes a C string; the copy
    // supplies the terminator and lives until the call returns.
    const std::string text(word);
    // Without a matching entry translate() gives back its source text, read as UTF-8.
    return QCoreApplication::translate("TRulesWords", text.c_str());
}

} // namespace sk
