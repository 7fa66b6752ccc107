/*
 * Holds the English templates as compile-time constants, grouped into arrays that forEachText
 * walks one after another. Sentences and replay lines are separate constants, so code can name
 * them directly, and are gathered a second time in arrays for that walk. pieceNamed uses the walk
 * to look up a text, with the English wording and the note together as the key. A new constant
 * therefore has to be entered in its array as well, or neither the walk nor a lookup reaches it.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/catalogue.h"

// Every text the rules show a player, as its English template. The window's side lists
// the same templates for its translators (a test holds the two lists equal).
namespace sk::texts {

// Names the rules put into sentences: classes, weapons after "with a", spells.
inline constexpr std::string_view classNote = "class";
// The whole string is compared in pieceNamed, so callers pass this constant; a shortened or
// retyped note finds nothing.
inline constexpr std::string_view weaponNote = "weapon, after \"with a\"";
inline constexpr std::string_view spellNote = "spell";
inline constexpr std::string_view hintNote = "spell menu hint";
inline constexpr std::string_view menuNote = "spell menu item, & before its key";

inline constexpr std::array classNames = {TText{"Knight", classNote}, TText{"Assassin", classNote},
                                          TText{"Cleric", classNote},
                                          TText{"Sorceress", classNote}};
// Lower case because they land inside a sentence: attacksWith with "mace" as %2 ends in "with a
// mace."
inline constexpr std::array weaponNames = {
    TText{"sword", weaponNote}, TText{"short sword", weaponNote},
    TText{"mace", weaponNote},  TText{"staff", weaponNote},
    TText{"bow", weaponNote},   TText{"throwing dagger", weaponNote}};
// Runs in the order of weaponNames, so entry 1 is the short sword in both. These entries carry no
// note, and a lookup with weaponNote does not find them.
inline constexpr std::array weaponHints = {
    TText{"Attack with sword"}, TText{"Attack with two short swords"},
    TText{"Attack with mace"},  TText{"Attack with staff"},
    TText{"Shoot with bow"},    TText{"Throw dagger"}};
inline constexpr std::array spellNames = {
    TText{"First Aid", spellNote},   TText{"Send Aid", spellNote},
    TText{"Heal", spellNote},        TText{"Send Heal", spellNote},
    TText{"Holy Symbol", spellNote}, TText{"Life Drain", spellNote},
    TText{"Reveal", spellNote},      TText{"Speed", spellNote},
    TText{"Magic Sword", spellNote}, TText{"Magic Shield", spellNote},
    TText{"Rune", spellNote},        TText{"Fireball", spellNote},
    TText{"Teleport", spellNote},    TText{"Lightning Bolt", spellNote}};
// Not parallel to spellNames: there are 13 entries here against 14 names, in another order, so an
// index into one does not fit the other.
inline constexpr std::array spellDescriptions = {
    TText{"Cast magic trap on square (invisible to foes)", hintNote},
    TText{"Reveal hidden objects in a 5 x 5 area", hintNote},
    TText{"Move up to 3 squares this turn", hintNote},
    TText{"Cure minor wounds in same square", hintNote},
    TText{"Cure minor wounds in another square", hintNote},
    TText{"Cure major wounds in same square", hintNote},
    TText{"Cure major wounds in another square", hintNote},
    TText{"Drain life points from foe, restore to self", hintNote},
    TText{"Attack with a magic sword this turn", hintNote},
    TText{"Protect self against all attacks and spells", hintNote},
    TText{"Explode to injure all characters in a square", hintNote},
    TText{"Jump to any square (no disengagement)", hintNote},
    TText{"Electrocute a single foe", hintNote}};

// The spell menus' items, as the window shows them (spell_menus.cpp).
inline constexpr std::array menuItems = {
    TText{"&First Aid", menuNote},      TText{"&Send Aid", menuNote},
    TText{"&Heal", menuNote},           TText{"S&end Heal", menuNote},
    TText{"&Life Drain", menuNote},     TText{"&Reveal", menuNote},
    TText{"H&oly Symbol", menuNote},    TText{"S&peed", menuNote},
    TText{"&Magic Sword", menuNote},    TText{"Magic &Shield", menuNote},
    TText{"&Fireball", menuNote},       TText{"&Teleport", menuNote},
    TText{"&Lightning Bolt", menuNote}, TText{"R&une", menuNote}};

// Sentences. A character's own begin with its prefix.
inline constexpr TText prefix{"%1 (%2): ", "a character's name and class before its sentence"};
inline constexpr TText attacksWith{"Attacks %1 with a %2."};
inline constexpr TText surpriseFails{"Attacks %1, but fails to surprise."};
inline constexpr TText surprises{"Attacks %1 by surprise!"};
inline constexpr TText partingShot{"%1 gets a parting shot!"};
inline constexpr TText gotAway{"Got away from %1."};
inline constexpr TText castsOn{"Casts %1 on %2"};
inline constexpr TText castsOnSelf{"Casts %1 on self"};
inline constexpr TText castsOnSquare{"Casts %1 on square"};
// Names neither the spell nor its target. Retelling puts it after the character's prefix and
// compares the whole English line with the received one, so if two copies word it differently the
// line no longer matches this reading.
inline constexpr TText castsASpell{"Casts a spell"};
inline constexpr TText moving{"Moving..."};
inline constexpr TText chooseAction{"Choose an action, or select another character"};
// The two templates with %n, this one and attackCount, set the third field to true; those with
// only numbered places leave it out.
inline constexpr TText moveNext{"Move to the next square (%n remaining)", {}, true};
inline constexpr TText selectFoe{"Select the foe to attack with a %1"};
inline constexpr TText selectCharacter{"Select the character to cast %1 on"};
inline constexpr TText selectSquare{"Select the SQUARE to cast %1 on"};
inline constexpr TText waitingFor{"Waiting for %1..."};
inline constexpr TText regains{"Regains a spell point!"};
inline constexpr TText clickEndTurn{"Click END TURN to finish"};
inline constexpr TText attackCount{"%n attacks", {}, true};
inline constexpr TText totalPoints{"Total pts. = %1"};
inline constexpr TText averagePoints{"Avg. pts. = %1"};
inline constexpr TText spellHint{"~(Points: %1, Range: %2)  %3"};
// There is no range to fill in, so the text after the brackets is %2 here but %3 in spellHint. An
// argument list made for one does not fit the other.
inline constexpr TText selfSpellHint{"~(Points: %1, Range: self)  %2"};
inline constexpr TText luckyDice{"%1's dice were improbably lucky this match"};
inline constexpr TText endYourTurn{"End Your Turn"};
inline constexpr TText opponentsTurn{"(Opponent's Turn)"};

// Holds copies of the constants above, listed by hand. A sentence missing here can still be used
// by name, but forEachText passes it by. pieceNamed returns the address of the copy in this array,
// so compare its result by content and not with the address of the named constant.
inline constexpr std::array sentences = {
    prefix,       attacksWith, surpriseFails,   surprises,     partingShot, gotAway,
    castsOn,      castsOnSelf, castsOnSquare,   castsASpell,   moving,      chooseAction,
    moveNext,     selectFoe,   selectCharacter, selectSquare,  waitingFor,  regains,
    clickEndTurn, attackCount, totalPoints,     averagePoints, spellHint,   selfSpellHint,
    luckyDice,    endYourTurn, opponentsTurn};

// The replay's lines.
inline constexpr TText beforeFirstTurn{"Before the first turn"};
// Differs from beforeFirstTurn only in its small first letter. It is a text of its own so that a
// translation can word the two places differently.
inline constexpr TText beforeFirstTurnInside{"before the first turn", "inside a sentence"};
inline constexpr TText turnNumber{"Turn %1"};
inline constexpr TText turnNumberInside{"turn %1", "inside a sentence"};
inline constexpr TText turnOf{"Turn %1, %2", "the turn and the player whose it is"};
inline constexpr TText turnOfInside{"turn %1, %2", "inside a sentence"};
// Here %3 follows a comma, where the lower-case turn texts fit; in savedBy %2 follows a full stop,
// where the capitalised ones do.
inline constexpr TText messageOf{"message %1 of %2, %3", "the replay's position, then its turn"};
inline constexpr TText savedBy{"Saved by %1. %2; message %3 of %4",
                               "the saver, the turn, the replay's position"};
inline constexpr TText replayTitle{"Replay: %1 against %2"};

inline constexpr std::array replayTexts = {
    beforeFirstTurn, beforeFirstTurnInside, turnNumber, turnNumberInside,
    turnOf,          turnOfInside,          messageOf,  savedBy,
    replayTitle};

// Every text of the rules, for the lists that must hold them all.
template <class F> constexpr void forEachText(F&& f) {
    // f is called once per text, so it is used as a plain lvalue and not forwarded. The references
    // lead to constants that live as long as the program, which lets pieceNamed keep the address
    // of a match. The order of these loops decides which of two equal entries is met first.
    for (const TText& t : classNames)
        f(t);
    for (const TText& t : weaponNames)
        f(t);
    for (const TText& t : weaponHints)
        f(t);
    for (const TText& t : spellNames)
        f(t);
    for (const TText& t : spellDescriptions)
        f(t);
    // Menu items keep their "&", so "Heal" with spellNote finds the spell's name and "&Heal" with
    // menuNote finds the menu item.
    for (const TText& t : menuItems)
        f(t);
    for (const TText& t : sentences)
        f(t);
    for (const TText& t : replayTexts)
        f(t);
}

// The piece for an English name of the rules' tables (a class, a weapon, a spell, a spell's
// description, a weapon's hint), or none when it is not one of them.
const TText* pieceNamed(std::string_view english, std::string_view note);
// That piece in the catalogue's language; a name of no table stays as it is.
std::string piece(const ICatalogue& catalogue, std::string_view english, std::string_view note);

} // namespace sk::texts
