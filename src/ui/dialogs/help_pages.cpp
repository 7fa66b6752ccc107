// The help texts, in the reader's language: the figures come from a sample game built with the
// rules' own classes, so that a change to a rule changes its help.
#include "ui/dialogs/help_pages.h"

#include <QCoreApplication>

#include <memory>

#include "game/caster.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "game/rolls.h"
#include "game/spell.h"
#include "session/settings/character_rows.h"
#include "session/settings/command_line.h"
#include "session/settings/options.h"
#include "ui/support/plain_text.h"
#include "ui/support/rules_words.h"
#include "view/headless_display.h"

namespace sk {

namespace {

// spellRangeText compares with >=, so 255 reads "any square" while 254 would read "up to 254
// squares away". Keep it no higher than the range the rules give such spells, or the help prints
// their bare number.
constexpr int bigRange = 255; // a spell range that reaches the whole board

// The help in the reader's language. lupdate gathers the texts of every call by this name.
QString translate(const char* context, const char* text) {
    // The context and the text together are the key into the catalogues, and a text that is not
    // found comes back in English. Callers pass literals because lupdate reads them from the
    // source. The lookup happens at the call, so the translators must be installed before
    // buildHelpPages runs.
    return QCoreApplication::translate(context, text);
}

// Drops whatever is written to it. The sample game must be given a message line, but it has nobody
// to talk to.
class TNoLine : public TMessageLine {
public:
    void write(const std::string&) override {}
};

// One character of each class, with a player, so that casters have their spell lists.
struct TSamples {
    // The order of these members matters: they are built from top to bottom and destroyed from
    // bottom to top. The game is given the ones above it, so it must stay below them to start
    // after them and end before them.
    THeadlessDisplay display;
    TSeededDice dice{1};
    TNoLine line;
    TOptions options;
    TSessionHooks hooks;
    TGame game{TGameServices{display, display, dice, line, options, hooks}, true};
    // These point at the characters the constructor adds to the game, so they are valid only as
    // long as this object. The page functions read through them without a test for null.
    const TFighter* knight = nullptr;
    const TAssassin* assassin = nullptr;
    const TSpellCaster* cleric = nullptr;
    const TSpellCaster* sorceress = nullptr;

    TSamples() {
        TPlayer& p = game.addPlayer(TPlayerKind::user, "Help", 0, 1, 0);
        // Each conversion must match the character it is called on. classBlock shows that
        // asFighter, asAssassin and asCaster give null for a character of another kind, and a null
        // kept here would crash the first page that uses it.
        knight = p.addCharacter("Knight", 1).asFighter();
        assassin = p.addCharacter("Assassin", 2).asAssassin();
        cleric = p.addCharacter("Cleric", 3).asCaster();
        sorceress = p.addCharacter("Sorceress", 4).asCaster();
    }
};

// Turns a figure into text so that it can stand beside names in one arg call. The overload
// arg(text, number) takes the number as a field width: arg(name, 12) would pad the name to 12
// characters and leave %2 unfilled.
QString n(int value) {
    return QString::number(value);
}

// Gives the count with its noun, as a whole phrase that fits into a longer sentence: 1 gives "1
// square", 3 gives "3 squares" and 0 gives "0 squares". The singular is a text of its own, so a
// translator can word it freely.
QString squares(int count) {
    return count == 1 ? translate("THelpPages", "1 square")
                      : translate("THelpPages", "%1 squares").arg(count);
}

// Works like squares, but writes the single die as a word: 1 gives "one die", 2 gives "2 dice". It
// serves both the strength of spells and the damage roll on the Fighting and Shooting pages.
QString dice(int count) {
    return count == 1 ? translate("THelpPages", "one die")
                      : translate("THelpPages", "%1 dice").arg(count);
}

// Chooses among three wordings: 0 is the caster's own square, bigRange or more is any square, and
// what lies between is a distance. A range of 3 gives "up to 3 squares away". Without the first
// test a range of 0 would read "up to 0 squares away".
QString spellRangeText(const TSpell& s) {
    if (s.spellRange == 0) {
        return translate("THelpPages", "its own square");
    }
    if (s.spellRange >= bigRange) {
        return translate("THelpPages", "any square");
    }
    return translate("THelpPages", "up to %1 away").arg(squares(s.spellRange));
}

// Makes the entry of one spell: name, cost, range and privacy on the first line, the description
// indented on the second, and the strength after it where the spell has one. It ends with one line
// break; spellsOf adds another to leave a blank line between spells.
QString spellLine(const TSpell& s) {
    const QString cost = s.spellCost == 1 ? translate("THelpPages", "1 point")
                                          : translate("THelpPages", "%1 points").arg(s.spellCost);
    // The five values go in with a single arg call, which fills all the markers in one pass. With
    // a chain of calls, a percent sign followed by a digit inside a name or description could be
    // taken for a marker by the next call.
    QString line = translate("THelpPages", "%1 - %2, %3, %4.\n   %5.")
                       .arg(rulesWord(s.name), cost, spellRangeText(s),
                            s.isPrivate ? translate("THelpPages", "private")
                                        : translate("THelpPages", "public"),
                            rulesWord(s.description));
    // The cast gives null for a spell that is not a TRangedSpell, and a ranged spell may have no
    // dice; neither gets a strength.
    if (const auto* ranged = dynamic_cast<const TRangedSpell*>(&s);
        ranged && ranged->diceCount > 0) {
        // Both texts begin with a space because they follow the full stop of the description on
        // the same line. A hostile spell with diceCount 2 adds " Strength: 2 dice of damage."; one
        // that is not hostile adds " Strength: 2 dice.", since its dice do not measure damage.
        line += (ranged->isHostile ? translate("THelpPages", " Strength: %1 of damage.")
                                   : translate("THelpPages", " Strength: %1."))
                    .arg(dice(ranged->diceCount));
    }
    return line + "\n";
}

// Shared by classBlock and by the Fighting and Shooting pages, so that a weapon reads the same
// wherever it is named. A weapon with damage 4 gives its name followed by "(damage 4)".
QString weaponLine(const TWeapon& w) {
    return translate("THelpPages", "%1 (damage %2)").arg(rulesWord(w.name), n(w.damage));
}

// Describes one class from a sample character, one indented line for each trait. It asks the
// character itself what it can do through asFighter, asCaster and asAssassin. The three tests are
// independent, so a character that passes more than one gets the lines of each. A class with a new
// kind of ability needs a test of its own here, or the help will not mention that ability.
QString classBlock(const TCharacter& c) {
    QString out = rulesWord(c.className) + "\n";
    out += translate("THelpPages", "   Moves: up to %1 a turn.\n").arg(squares(c.moveRange));
    // Read without a test for null, so each sample character must carry a melee weapon.
    QString melee = weaponLine(*c.meleeWeapon);
    // Wraps the weapon text in a longer phrase: "(damage 3)" with 2 blows ends as "(damage 3), 2
    // blows each time it fights". A single blow is the ordinary case and is left unsaid.
    if (c.blowsPerFight > 1) {
        melee = translate("THelpPages", "%1, %2 blows each time it fights")
                    .arg(melee, n(c.blowsPerFight));
    }
    out += translate("THelpPages", "   Melee weapon: %1.\n").arg(melee);
    // Whoever passes this test must have a missile weapon, since the pointer is read at once. The
    // others get an explicit "none", so that the blocks of the classes can be compared line by
    // line.
    if (const TFighter* f = c.asFighter()) {
        out += translate("THelpPages", "   Ranged weapon: %1, reaches %2.\n")
                   .arg(weaponLine(*f->missileWeapon), squares(f->missileWeapon->weaponRange));
    } else {
        out += translate("THelpPages", "   Ranged weapon: none.\n");
    }
    out += translate("THelpPages", "   Armour: %1 (stops %2 points of every hit).\n")
               .arg(rulesWord(c.armour.name), n(c.armour.protection));
    // Only %1 is a marker; the percent sign after it is printed, so a resistance of 40 gives "40%
    // of the time". The number can be passed as it is, because a lone number is taken as the value
    // and not as a width.
    out += translate("THelpPages", "   Resists spells: %1% of the time.\n").arg(c.resistance);
    // The number of spells is counted from the character's own list, the same list that spellsOf
    // prints, so the two pages agree.
    if (const TSpellCaster* s = c.asCaster()) {
        out += translate("THelpPages", "   Spells: %1 spells, %2 spell points.\n")
                   .arg(n(static_cast<int>(s->spells.size())), n(s->maxSpellPoints));
    } else {
        out += translate("THelpPages", "   Spells: none.\n");
    }
    // Unlike the weapon and spell lines, this one has no "none" form: the other classes simply
    // lack it.
    if (const TAssassin* a = c.asAssassin()) {
        out += translate("THelpPages", "   Turns invisible: %1% chance when it starts to move.\n")
                   .arg(a->invisibilityChance);
    }
    return out;
}

// Takes the class names from the samples through rulesWord, so they match the words used on the
// other pages. The size of the side comes from characterRowCount, but the 8 x 8 board, the skills
// and the languages are typed into the text and must be changed by hand, in the catalogues as
// well.
QString intro(const TSamples& s) {
    // Each translate call is an entry of its own in the catalogues. Changing one word of a text
    // makes its translation unknown, and that block alone appears in English until it is
    // translated again. The arg call belongs to the first block only, as it binds tighter than the
    // plus sign.
    return translate("THelpPages",
                     "Skirmark is a turn-based fantasy battle between two sides. Each side leads "
                     "up to %1 characters, in any mix of four classes: the %2, the %3, the %4 and "
                     "the %5. They meet on a board of 8 x 8 squares, and the side that still has "
                     "a living character when the other has none wins.\n\n")
               .arg(n(static_cast<int>(characterRowCount)), rulesWord(s.knight->className),
                    rulesWord(s.assassin->className), rulesWord(s.cleric->className),
                    rulesWord(s.sorceress->className)) +
           translate("THelpPages",
                     "There are two ways to play, both started from the welcome dialog that "
                     "appears when Skirmark starts:\n"
                     " - Play Against The Computer: you lead one side and the computer leads the "
                     "other. You need nothing else, not even a network. The welcome dialog also "
                     "shows the computer's skill (Novice, Average or Expert), which you can "
                     "change there.\n"
                     " - Host A Two-Player Game or Join A Two-Player Game: you play against "
                     "another person, who runs their own copy of Skirmark on another computer "
                     "reached over a network or the Internet, or on this one. One of you hosts "
                     "the game and the other joins it; Connecting tells you how.\n\n"
                     "New to the game? Read Quick Rules first, then the page of each subject as "
                     "you need it.\n") +
           translate("THelpPages",
                     "\nLanguage\n"
                     " - Skirmark speaks the language of your system when it has it (English, "
                     "German or French), English otherwise. Options, Language chooses another "
                     "one; it takes effect when Skirmark starts again.\n");
}

// A short form of the pages that follow it. It repeats their rules in fewer words, so a change to
// the wording of a rule there usually needs one here; the figures come from the same samples and
// follow by themselves.
QString quick(const TSamples& s) {
    // Two sentences speak for two classes with one figure: the casters' movement is read from the
    // cleric, and the shooting range from the knight's missile weapon. They hold only while the
    // sorceress moves as far as the cleric and the assassin shoots as far as the knight.
    return translate("THelpPages",
                     "Connecting\n"
                     " - One player chooses Host A Two-Player Game, the other Join A Two-Player "
                     "Game.\n"
                     " - The joining player types the host's address (the host dialog shows it). "
                     "An instant messenger can start both copies for you.\n\n"
                     "Choosing characters\n"
                     " - Pick up to %1 characters and give them names. Set To Defaults picks "
                     "one of each class.\n\n")
               .arg(n(static_cast<int>(characterRowCount))) +
           translate("THelpPages",
                     "Turns\n"
                     " - The players take turns. In your turn each of your characters may take "
                     "one action: move, fight, shoot or cast a spell.\n"
                     " - Press End to let the selected character do nothing, and End Your Turn "
                     "when you are done.\n\n") +
           translate("THelpPages",
                     "Moving\n"
                     " - Use the eight arrow buttons. A %1 moves up to %2, an %3 up to %4, "
                     "casters %5.\n\n")
               .arg(rulesWord(s.knight->className), squares(s.knight->moveRange),
                    rulesWord(s.assassin->className), squares(s.assassin->moveRange),
                    squares(s.cleric->moveRange)) +
           translate("THelpPages",
                     "Fighting\n"
                     " - Move into a foe's square and press the weapon button to fight.\n\n"
                     "Shooting\n"
                     " - Knights and assassins can shoot at a foe up to %1 away.\n\n"
                     "Casting\n"
                     " - Clerics and sorceresses press the spell button and pick a spell; it "
                     "costs spell points.\n")
               .arg(squares(s.knight->missileWeapon->weaponRange));
}

// Frames the four classBlock texts with a paragraph on the limits and one of advice. The blocks
// end with a line break, so the extra one between them makes a blank line.
QString choosing(const TSamples& s) {
    // The starting life is read from the knight and stated for every character; a class with a
    // maxLife of its own would need this sentence reworded. The limits on rows and name length are
    // the constants of the settings, cast to int for n.
    return translate("THelpPages",
                     "Each side has 1 to %1 characters. Choose their classes and names (up to "
                     "%2 characters) in the Character Settings dialog. Every character starts "
                     "with %3 life points.\n\n")
               .arg(n(static_cast<int>(characterRowCount)),
                    n(static_cast<int>(maxCharacterNameChars)), n(s.knight->maxLife)) +
           classBlock(*s.knight) + "\n" + classBlock(*s.assassin) + "\n" + classBlock(*s.cleric) +
           "\n" + classBlock(*s.sorceress) +
           translate("THelpPages",
                     "\nA mix of fighters and casters works well: the fighters hold the foes "
                     "while the casters heal and blast from behind.\n");
}

// Takes no samples, since nothing here depends on the characters. Of its figures only the port
// comes from the code. The switches, the keys of the settings file, the limits of the thinking
// time and the default room are typed into the text, so renaming or changing one of them means
// editing this page and its translations.
QString connecting() {
    // Used by the first block and by the last, each with its own arg call. An arg call reaches
    // only the block it is attached to, so a marker added to a block between them would be printed
    // as it stands until that block gets a call too.
    const QString port = n(defaultPort);
    return translate("THelpPages",
                     "Connecting by hand\n"
                     " - Host: choose Host A Two-Player Game, pick your characters, type your "
                     "name and press Connect. The dialog shows your IP address; tell it to your "
                     "opponent. Skirmark listens on port %1 unless you change it.\n"
                     " - Join: choose Join A Two-Player Game, pick your characters, select the "
                     "host in the Opponent list, or select (new host) and type its IP address, "
                     "then press Connect. Skirmark keeps trying until the host is listening.\n\n")
               .arg(port) +
           translate("THelpPages",
                     "Remembered hosts\n"
                     " - Every host you join is kept in the Opponent list, under the host "
                     "player's name. Details shows a host's address and port and lets you delete "
                     "it.\n\n"
                     "Both sides on one computer\n"
                     " - Start Skirmark twice. Host in one copy, join in the other with the "
                     "address localhost.\n\n") +
           translate("THelpPages",
                     "Against the computer\n"
                     " - Choose Play Against The Computer; click the skill under it (Novice, "
                     "Average, Expert) to change it, or press S, or Tab to it and use the arrow "
                     "keys. Expert and Average think ahead while the window goes on. "
                     "ComputerThinkMs=N in the General section of the settings file bounds each "
                     "of their decisions to N milliseconds of the processor (1 to 1000, 100 "
                     "unless set).\n\n") +
           translate("THelpPages",
                     "Starting from an instant messenger\n"
                     " - A messenger can start Skirmark as the host with the switch /SERVER, and "
                     "as the joining side with /CLIENT followed by the host's address. The "
                     "dialogs still ask you to confirm.\n\n") +
           translate("THelpPages",
                     "Hosting through a home router\n"
                     " - While you host, Skirmark asks your router to forward the port to your "
                     "computer (UPnP or NAT-PMP) and shows \"Your address on the internet\" in "
                     "the host dialog: give that address and port to your opponent. The port is "
                     "closed again when you stop hosting or quit. When no router answers, the "
                     "dialog says so. To switch it off, clear Open the port on my router in the "
                     "host dialog (OpenRouterPort=0 in the settings file). With a global IPv6 "
                     "address, the dialog shows it too, and a router that offers it (UPnP IGD "
                     "version 2) is asked to let IPv6 in on the port for as long as the port is "
                     "forwarded.\n\n") +
           translate("THelpPages",
                     "The lobby (XMPP)\n"
                     " - Options > Online Account..., or Lobby... (L) on the welcome dialog, signs "
                     "in with an XMPP address (player@example.org) and its password, which is "
                     "never written to a file of "
                     "the game's: kept in the desktop's keyring when you tick the box and one "
                     "runs, else asked each time. The connection is encrypted and the server's "
                     "certificate must be trusted by your computer. The Lobby window lists the "
                     "open games of the room (by default skirmark@conference. and your server) "
                     "and its chat; pick a game and press Join to open the join dialog with the "
                     "host's address, which still asks you to confirm.\n"
                     " - An invitation shows \"NAME invites you to a match\" with Join and "
                     "Decline; nothing is joined without your click.\n"
                     " - A hosted game is announced with the game's version, its addresses and "
                     "port, and nothing else about you; it leaves the list when the match "
                     "begins.\n\n") +
           translate("THelpPages",
                     "Firewalls\n"
                     " - The host's computer must accept incoming connections on the port it "
                     "listens on (%1). Behind a home router that opens no ports on request, "
                     "forward that port to the host's computer by hand, or let the player "
                     "without a firewall host.\n")
               .arg(port);
}

// Gathers the rules of movement, of sharing a square and of leaving it, and then the keys. The
// keys and menu names are typed into the text, so a changed shortcut has to be changed here as
// well.
QString moving(const TSamples& s) {
    // Both casters share %7, which is read from the cleric, so the sentence needs the two to have
    // the same moveRange. In the parting blow only partingShotBase comes from the rules; the sum
    // is put in words. For a foe that moves 3 and a character that moves 2, the sentence means a
    // roll below partingShotBase plus 1.
    return translate("THelpPages",
                     "Press one of the eight arrow buttons to move the selected character one "
                     "square. A %1 can move %2 a turn, an %3 %4, a %5 or %6 %7. A character that "
                     "moves can do nothing else that turn, even if it does not use up all its "
                     "movement (the Movement Alert warns about this; turn it off with Options, "
                     "Confirm Multiple Moves).\n\n")
               .arg(rulesWord(s.knight->className), squares(s.knight->moveRange),
                    rulesWord(s.assassin->className), squares(s.assassin->moveRange),
                    rulesWord(s.cleric->className), rulesWord(s.sorceress->className),
                    squares(s.cleric->moveRange)) +
           translate("THelpPages",
                     "Two characters per square\n"
                     " - A square holds at most two characters, one in each half.\n\n"
                     "Invisible assassins\n"
                     " - A character that walks into a square where an unseen assassin stands "
                     "bumps the assassin aside into a neighbouring square.\n\n") +
           translate("THelpPages",
                     "Disengaging\n"
                     " - Leaving a square you share with a foe may cost a parting blow. One die "
                     "is rolled: below the foe's movement less yours plus %1, the foe strikes "
                     "you as you go; otherwise you get away cleanly.\n\n"
                     "Not acting\n"
                     " - Press End to let the selected character skip its action. A caster that "
                     "does nothing regains a spell point.\n\n")
               .arg(n(rolls::partingShotBase)) +
           translate("THelpPages",
                     "Keys\n"
                     " - The arrow keys and the number pad move the selected character, number "
                     "pad 5 ends its action, F2 fights or shoots, F3 opens the spell menu and F9 "
                     "ends your turn. F1 opens this help at the page you last read. Ctrl+S turns "
                     "the sound effects on and off; Alt+F4 quits.\n") +
           translate("THelpPages",
                     " - Tab and Shift+Tab walk what you can pick on the board, marked by white "
                     "corners: the foes you can shoot, the characters a spell can reach, the "
                     "squares of a Fireball or a Teleport, or, while no target is wanted, your "
                     "characters that can still act. Enter or Space picks the marked one; Escape "
                     "stops choosing a target, and the character chooses its action again.\n") +
           translate("THelpPages",
                     " - Typing a letter goes to the chat line. While the chat line has the "
                     "cursor, every key is the chat line's (the arrows move the cursor, F9 ends "
                     "no turn); Enter sends the message, and Escape or sending gives the keys "
                     "back to the game.\n");
}

// States the damage sum in words and fills in the dice and the offset from rolls, so a new value
// shows by itself but a new formula must be written here and in shooting. For example, weapon 4,
// roll 7, offset 5 and armour 2 make 4 + 7 - 5 - 2 = 4; a roll of 2 would make -1, which counts as
// 0.
QString fighting(const TSamples& s) {
    // invisibilityChance is printed here as the chance of a surprise blow and in classBlock as the
    // chance of turning invisible. If the rules ever give the two separate values, this text needs
    // the other one. The number of blows is the same blowsPerFight that classBlock shows.
    return translate("THelpPages",
                     "A character can fight a foe that stands in its own square: press the "
                     "weapon button. Each blow does the weapon's damage, plus the roll of %1, "
                     "less %2, less the foe's armour; a blow never does less than 0.\n\n")
               .arg(dice(rolls::damageDice), n(rolls::damageOffset)) +
           translate("THelpPages", "Melee damage by weapon: %1, %2, %3, %4.\n")
               .arg(weaponLine(*s.knight->meleeWeapon), weaponLine(*s.assassin->meleeWeapon),
                    weaponLine(*s.cleric->meleeWeapon), weaponLine(*s.sorceress->meleeWeapon)) +
           translate("THelpPages", "Armour: %1 %2, %3 %4, %5 %6.\n\n")
               .arg(rulesWord(s.knight->armour.name), n(s.knight->armour.protection),
                    rulesWord(s.assassin->armour.name), n(s.assassin->armour.protection),
                    rulesWord(s.cleric->armour.name), n(s.cleric->armour.protection)) +
           translate("THelpPages",
                     "A character whose life points reach 0 dies and leaves the board.\n\n") +
           translate("THelpPages",
                     "The %1 strikes %2 times each time it fights. An invisible assassin that "
                     "attacks tries to take its foe by surprise (%3% chance): a surprise blow "
                     "does %4 more points of damage.\n\n")
               .arg(rulesWord(s.assassin->className), n(s.assassin->blowsPerFight),
                    n(s.assassin->invisibilityChance), n(s.assassin->surpriseBonus)) +
           translate("THelpPages",
                     "Leaving the square of a foe may give that foe a parting blow (see "
                     "Moving).\n");
}

// Gives the damage sum of the Fighting page again for shots, from the same constants of rolls, so
// the two pages must be reworded together if the sum changes.
QString shooting(const TSamples& s) {
    // The range is that of the knight's missile weapon and is stated for both classes, while the
    // damage is listed weapon by weapon. The dashes and line breaks of that list stand outside
    // translate, so each translation gets the same layout.
    return translate("THelpPages",
                     "Knights and assassins can shoot at a foe they can see up to %1 away: press "
                     "the weapon button while no foe shares the square, then click the "
                     "target.\n\n")
               .arg(squares(s.knight->missileWeapon->weaponRange)) +
           translate("THelpPages",
                     "A shot does the weapon's damage, plus the roll of %1, less %2, less the "
                     "target's armour, never less than 0.\n")
               .arg(dice(rolls::damageDice), n(rolls::damageOffset)) +
           " - " + weaponLine(*s.knight->missileWeapon) + "\n - " +
           weaponLine(*s.assassin->missileWeapon) + "\n\n" +
           translate("THelpPages",
                     "A character that shares its square with a foe must fight instead.\n");
}

// Covers what holds for both casters; the cost, range and privacy of each spell are left to the
// two pages that spellsOf makes.
QString casting(const TSamples& s) {
    // The spell points are the cleric's, stated for any caster, so the sentence needs both classes
    // to have the same maximum. The knight and the cleric serve as examples of resistance and are
    // named beside their own figures, so those stay true if the classes differ. In "%2%" the
    // second percent sign is printed.
    return translate("THelpPages",
                     "Clerics and sorceresses cast spells. Press the spell button and choose a "
                     "spell from its menu; spells that need a target then ask you to click "
                     "one.\n\n"
                     "Spell points\n"
                     " - A caster has %1 spell points; every spell costs some. A caster that "
                     "takes no action in its turn regains 1 point.\n\n")
               .arg(n(s.cleric->maxSpellPoints)) +
           translate("THelpPages",
                     "Ranges\n"
                     " - Some spells work in the caster's own square, some reach other squares a "
                     "few squares away; each spell's range is on its class's page.\n\n") +
           translate("THelpPages",
                     "Resistance\n"
                     " - A character resists a hostile spell some of the time (a %1 %2%, a %3 "
                     "%4%); a resisted spell does half its damage.\n\n")
               .arg(rulesWord(s.knight->className), n(s.knight->resistance),
                    rulesWord(s.cleric->className), n(s.cleric->resistance)) +
           translate("THelpPages",
                     "Public and private spells\n"
                     " - Your opponent sees a public spell and its effect. Of a private spell "
                     "the opponent learns only that a spell was cast.\n");
}

// Lists the spells in the order the caster holds them, so a spell added to the class appears here
// without a change to the help. It serves both caster pages; only the class name in the heading
// and the list differ. An empty list would leave the heading alone.
QString spellsOf(const TSpellCaster& caster) {
    QString text = translate("THelpPages", "The %1's spells (cost, range, privacy):\n\n")
                       .arg(rulesWord(caster.className));
    for (const auto& spell : caster.spells) {
        text += spellLine(*spell) + "\n";
    }
    return text;
}

// The opening paragraph sends the reader "below" for the version, so the line with programVersion
// has to stay after it. The number of replays kept, their folders and the keys of the replay
// player are typed into the text and do not follow the code.
QString feedback() {
    return translate("THelpPages",
                     "We would like to hear from you: what you enjoy, what puzzles you, what you "
                     "would change, and any fault you find. Tell us which version you play (see "
                     "below) and, for a fault, what you did just before it happened.\n\n") +
           translate("THelpPages",
                     "Every match is saved as a replay when it ends, won, lost or broken off: in "
                     "~/.local/share/skirmark/matches (or the folder XDG_DATA_HOME names), or in "
                     "\"matches\" beside the settings of a copy kept in a folder of its own. The "
                     "last 100 are kept and older ones are deleted. Chat is left out unless Keep "
                     "Chat In Replays is checked in the Options menu. A replay sent with a fault "
                     "report shows us the match message by message; Save Replay... in the debug "
                     "window's File menu saves the match under way.\n\n") +
           translate("THelpPages",
                     "To watch one again, choose Open Replay... on the welcome dialog or in the "
                     "Game menu (or start skirmark --replay FILE). It plays in the main window as "
                     "its player saw it; Show both sides (B) draws everything. Space plays and "
                     "pauses, Right steps one action (Shift+Right one message), Left goes back "
                     "one, + and - change the speed, and the slider jumps to a turn.\n\n") +
           translate("THelpPages",
                     "Translating Skirmark\n"
                     " - The texts of the window are in the catalogues of the translations "
                     "folder of the source, one file for each language (skirmark_de.ts, "
                     "skirmark_fr.ts, and rules_de.ts, rules_fr.ts for the rules). To add a "
                     "language, make its files, translate every text in them with Qt Linguist, "
                     "and send them to us; the README says how to build and test them.\n\n") +
           translate("THelpPages", "Skirmark version %1.\n").arg(toQt(std::string(programVersion)));
}

QString credits() {
    return translate("THelpPages",
                     "Skirmark\n\n"
                     "Game design, rules, pictures and sounds: the Skirmark developers.\n"
                     "Built with C++ and the Qt toolkit.\n\n"
                     "Thanks to everyone who played the early versions and told us what to "
                     "fix.\n");
}

} // namespace

// Makes one set of samples, shared by the pages that quote figures, and returns the finished
// pages. The texts hold no reference to the sample game, which ends with this function. They are
// already translated when they leave here, so a change of language shows only in pages built
// afterwards.
std::vector<THelpPage> buildHelpPages() {
    const auto samples = std::make_unique<TSamples>();
    const TSamples& s = *samples;
    // The order here is the order of the tabs, and the window opens on the first. The sheet names
    // are what showPage searches for, so renaming one breaks the callers that ask for it. The
    // captions are only marked here and translated by the window. The letter after each & is the
    // tab's shortcut; no two captions share one, and a new caption needs a free letter.
    return {
        {"introTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "&Introduction"), fromQt(intro(s))},
        {"quickTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "&Quick Rules"), fromQt(quick(s))},
        {"charTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "&Choosing Characters"),
         fromQt(choosing(s))},
        {"connectTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "C&onnecting"),
         fromQt(connecting())},
        {"moveTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "&Moving"), fromQt(moving(s))},
        {"fightTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "&Fighting"), fromQt(fighting(s))},
        {"shootTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "&Shooting"), fromQt(shooting(s))},
        {"castTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "C&asting Spells"),
         fromQt(casting(s))},
        {"clericTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "Cl&eric Spells"),
         fromQt(spellsOf(*s.cleric))},
        {"sorceressTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "So&rceress Spells"),
         fromQt(spellsOf(*s.sorceress))},
        {"feedbackTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "Fee&dback"), fromQt(feedback())},
        {"creditsTabSheet", QT_TRANSLATE_NOOP("sk::ThelpWindow", "Credi&ts"), fromQt(credits())},
    };
}

} // namespace sk
