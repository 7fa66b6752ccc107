// The help texts. Toolkit-free: the figures come from a sample game built with the rules'
// own classes, so that a change to a rule changes its help.
#include "ui/dialogs/help_pages.h"

#include <memory>
#include <sstream>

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
#include "view/headless_display.h"

namespace sk {

namespace {

constexpr int bigRange = 255; // a spell range that reaches the whole board

class TNoLine : public TMessageLine {
public:
    void write(const std::string&) override {}
};

// One character of each class, with a player, so that casters have their spell lists.
struct TSamples {
    THeadlessDisplay display;
    TSeededDice dice{1};
    TNoLine line;
    TOptions options;
    TSessionHooks hooks;
    TGame game{TGameServices{display, display, dice, line, options, hooks}, true};
    const TFighter* knight = nullptr;
    const TAssassin* assassin = nullptr;
    const TSpellCaster* cleric = nullptr;
    const TSpellCaster* sorceress = nullptr;

    TSamples() {
        TPlayer& p = game.addPlayer(TPlayerKind::user, "Help", 0, 1, 0);
        knight = p.addCharacter("Knight", 1).asFighter();
        assassin = p.addCharacter("Assassin", 2).asAssassin();
        cleric = p.addCharacter("Cleric", 3).asCaster();
        sorceress = p.addCharacter("Sorceress", 4).asCaster();
    }
};

std::string n(int value) {
    return std::to_string(value);
}

std::string squares(int count) {
    return n(count) + (count == 1 ? " square" : " squares");
}

std::string dice(int count) {
    return count == 1 ? "one die" : n(count) + " dice";
}

std::string spellRangeText(const TSpell& s) {
    if (s.spellRange == 0) {
        return "its own square";
    }
    if (s.spellRange >= bigRange) {
        return "any square";
    }
    return "up to " + squares(s.spellRange) + " away";
}

std::string spellLine(const TSpell& s) {
    std::ostringstream out;
    out << s.name << " - " << n(s.spellCost) << (s.spellCost == 1 ? " point" : " points") << ", "
        << spellRangeText(s) << ", " << (s.isPrivate ? "private" : "public") << ".\n   "
        << s.description << ".";
    if (const auto* ranged = dynamic_cast<const TRangedSpell*>(&s);
        ranged && ranged->diceCount > 0) {
        out << " Strength: " << dice(ranged->diceCount)
            << (ranged->isHostile ? " of damage." : ".");
    }
    out << "\n";
    return out.str();
}

std::string weaponLine(const TWeapon& w) {
    return w.name + " (damage " + n(w.damage) + ")";
}

std::string classBlock(const TCharacter& c) {
    std::ostringstream out;
    out << c.className << "\n";
    out << "   Moves: up to " << squares(c.moveRange) << " a turn.\n";
    out << "   Melee weapon: " << weaponLine(*c.meleeWeapon);
    if (c.blowsPerFight > 1) {
        out << ", " << n(c.blowsPerFight) << " blows each time it fights";
    }
    out << ".\n";
    if (const TFighter* f = c.asFighter()) {
        out << "   Ranged weapon: " << weaponLine(*f->missileWeapon) << ", reaches "
            << squares(f->missileWeapon->weaponRange) << ".\n";
    } else {
        out << "   Ranged weapon: none.\n";
    }
    out << "   Armour: " << c.armour.name << " (stops " << n(c.armour.protection)
        << " points of every hit).\n";
    out << "   Resists spells: " << n(c.resistance) << "% of the time.\n";
    if (const TSpellCaster* s = c.asCaster()) {
        out << "   Spells: " << s->spells.size() << " spells, " << n(s->maxSpellPoints)
            << " spell points.\n";
    } else {
        out << "   Spells: none.\n";
    }
    if (const TAssassin* a = c.asAssassin()) {
        out << "   Turns invisible: " << n(a->invisibilityChance)
            << "% chance when it starts to move.\n";
    }
    return out.str();
}

std::string intro(const TSamples& s) {
    return "Skirmark is a turn-based fantasy battle between two sides. Each side leads up to " +
           n(static_cast<int>(characterRowCount)) +
           " characters, in any mix of four classes: the " + s.knight->className + ", the " +
           s.assassin->className + ", the " + s.cleric->className + " and the " +
           s.sorceress->className +
           ". They meet on a board of 8 x 8 squares, and the side that still has a living "
           "character when the other has none wins.\n\n"
           "There are two ways to play, both started from the welcome dialog that appears when "
           "Skirmark starts:\n"
           " - Play Against The Computer: you lead one side and the computer leads the other. "
           "You need nothing else, not even a network. The welcome dialog also shows the "
           "computer's skill (Novice, Average or Expert), which you can change there.\n"
           " - Host A Two-Player Game or Join A Two-Player Game: you play against another "
           "person, who runs their own copy of Skirmark on another computer reached over a "
           "network or the Internet, or on this one. One of you hosts the game and the other "
           "joins it; Connecting tells you how.\n\n"
           "New to the game? Read Quick Rules first, then the page of each subject as you need "
           "it.\n";
}

std::string quick(const TSamples& s) {
    return "Connecting\n"
           " - One player chooses Host A Two-Player Game, the other Join A Two-Player Game.\n"
           " - The joining player types the host's address (the host dialog shows it). An "
           "instant messenger can start both copies for you.\n\n"
           "Choosing characters\n"
           " - Pick up to " +
           n(static_cast<int>(characterRowCount)) +
           " characters and give them names. Set To Defaults picks one of each class.\n\n"
           "Turns\n"
           " - The players take turns. In your turn each of your characters may take one "
           "action: move, fight, shoot or cast a spell.\n"
           " - Press End to let the selected character do nothing, and End Your Turn when you "
           "are done.\n\n"
           "Moving\n"
           " - Use the eight arrow buttons. A " +
           s.knight->className + " moves up to " + squares(s.knight->moveRange) + ", an " +
           s.assassin->className + " up to " + squares(s.assassin->moveRange) + ", casters " +
           squares(s.cleric->moveRange) +
           ".\n\n"
           "Fighting\n"
           " - Move into a foe's square and press the weapon button to fight.\n\n"
           "Shooting\n"
           " - Knights and assassins can shoot at a foe up to " +
           squares(s.knight->missileWeapon->weaponRange) +
           " away.\n\n"
           "Casting\n"
           " - Clerics and sorceresses press the spell button and pick a spell; it costs spell "
           "points.\n";
}

std::string choosing(const TSamples& s) {
    return "Each side has 1 to " + n(static_cast<int>(characterRowCount)) +
           " characters. Choose their classes and names (up to " +
           n(static_cast<int>(maxCharacterNameChars)) +
           " characters) in the Character Settings dialog. Every character starts with " +
           n(s.knight->maxLife) + " life points.\n\n" + classBlock(*s.knight) + "\n" +
           classBlock(*s.assassin) + "\n" + classBlock(*s.cleric) + "\n" +
           classBlock(*s.sorceress) +
           "\nA mix of fighters and casters works well: the fighters hold the foes while the "
           "casters heal and blast from behind.\n";
}

std::string connecting() {
    const std::string port = n(defaultPort);
    return "Connecting by hand\n"
           " - Host: choose Host A Two-Player Game, pick your characters, type your name and "
           "press Connect. The dialog shows your IP address; tell it to your opponent. Skirmark "
           "listens on port " +
           port +
           " unless you change it.\n"
           " - Join: choose Join A Two-Player Game, pick your characters, select the host in the "
           "Opponent list, or select (new host) and type its IP address, then press Connect. "
           "Skirmark keeps trying until the host is listening.\n\n"
           "Remembered hosts\n"
           " - Every host you join is kept in the Opponent list, under the host player's name. "
           "Details shows a host's address and port and lets you delete it.\n\n"
           "Both sides on one computer\n"
           " - Start Skirmark twice. Host in one copy, join in the other with the address "
           "localhost.\n\n"
           "Against the computer\n"
           " - Choose Play Against The Computer; click the skill under it (Novice, Average, "
           "Expert) to change it, or press S, or Tab to it and use the arrow keys. Expert and "
           "Average think ahead while the window goes on. "
           "ComputerThinkMs=N in the General section of the settings file bounds each of "
           "their decisions to N milliseconds of the processor (1 to 1000, 100 unless set).\n\n"
           "Starting from an instant messenger\n"
           " - A messenger can start Skirmark as the host with the switch /SERVER, and as the "
           "joining side with /CLIENT followed by the host's address. The dialogs still ask you "
           "to confirm.\n\n"
           "Hosting through a home router\n"
           " - While you host, Skirmark asks your router to forward the port to your computer "
           "(UPnP or NAT-PMP) and shows \"Your address on the internet\" in the host dialog: "
           "give that address and port to your opponent. The port is closed again when you "
           "stop hosting or quit. When no router answers, the dialog says so. To switch it "
           "off, clear Open the port on my router in the host dialog (OpenRouterPort=0 in the "
           "settings file). With a global IPv6 address, the dialog shows it too, and a router "
           "that offers it (UPnP IGD version 2) is asked to let IPv6 in on the port for as long "
           "as the port is forwarded.\n\n"
           "The lobby (XMPP)\n"
           " - Options > Online Account... signs in with an XMPP address (player@example.org) "
           "and its password, which is never written to a file of the game's: kept in the "
           "desktop's keyring when you tick the box and one runs, else asked each time. The "
           "connection is encrypted and the server's certificate must be trusted by your "
           "computer. The Lobby window lists the open games of the room (by default "
           "skirmark@conference. and your server) and its chat; pick a game and press Join to "
           "open the join dialog with the host's address, which still asks you to confirm.\n"
           " - An invitation shows \"NAME invites you to a match\" with Join and Decline; "
           "nothing is joined without your click.\n"
           " - A hosted game is announced with the game's version, its addresses and port, "
           "and nothing else about you; it leaves the list when the match begins.\n\n"
           "Firewalls\n"
           " - The host's computer must accept incoming connections on the port it listens on "
           "(" +
           port +
           "). Behind a home router that opens no ports on request, forward that port to the "
           "host's computer by hand, or let the player without a firewall host.\n";
}

std::string moving(const TSamples& s) {
    return "Press one of the eight arrow buttons to move the selected character one square. A " +
           s.knight->className + " can move " + squares(s.knight->moveRange) + " a turn, an " +
           s.assassin->className + " " + squares(s.assassin->moveRange) + ", a " +
           s.cleric->className + " or " + s.sorceress->className + " " +
           squares(s.cleric->moveRange) +
           ". A character that moves can do nothing else that turn, even if it does not use up "
           "all its movement (the Movement Alert warns about this; turn it off with Options, "
           "Confirm Multiple Moves).\n\n"
           "Two characters per square\n"
           " - A square holds at most two characters, one in each half.\n\n"
           "Invisible assassins\n"
           " - A character that walks into a square where an unseen assassin stands bumps the "
           "assassin aside into a neighbouring square.\n\n"
           "Disengaging\n"
           " - Leaving a square you share with a foe may cost a parting blow. One die is rolled: "
           "below the foe's movement less yours plus " +
           n(rolls::partingShotBase) +
           ", the foe strikes you as you go; otherwise you get away cleanly.\n\n"
           "Not acting\n"
           " - Press End to let the selected character skip its action. A caster that does "
           "nothing regains a spell point.\n\n"
           "Keys\n"
           " - The arrow keys and the number pad move the selected character, number pad 5 "
           "ends its action, F2 fights or shoots, F3 opens the spell menu and F9 ends your "
           "turn. F1 opens this help at the page you last read. Ctrl+S turns the sound effects "
           "on and off; Alt+F4 quits.\n"
           " - Tab and Shift+Tab walk what you can pick on the board, marked by white corners: "
           "the foes you can shoot, the characters a spell can reach, the squares of a "
           "Fireball or a Teleport, or, while no target is wanted, your characters that can "
           "still act. Enter or Space picks the marked one; Escape stops choosing a target, "
           "and the character chooses its action again.\n"
           " - Typing a letter goes to the chat line. While the chat line has the cursor, every "
           "key is the chat line's (the arrows move the cursor, F9 ends no turn); Enter sends "
           "the message, and Escape or sending gives the keys back to the game.\n";
}

std::string fighting(const TSamples& s) {
    return "A character can fight a foe that stands in its own square: press the weapon "
           "button. Each blow does the weapon's damage, plus the roll of " +
           dice(rolls::damageDice) + ", less " + n(rolls::damageOffset) +
           ", less the foe's armour; a blow never does less than 0.\n\n"
           "Melee damage by weapon: " +
           weaponLine(*s.knight->meleeWeapon) + ", " + weaponLine(*s.assassin->meleeWeapon) + ", " +
           weaponLine(*s.cleric->meleeWeapon) + ", " + weaponLine(*s.sorceress->meleeWeapon) +
           ".\n"
           "Armour: " +
           s.knight->armour.name + " " + n(s.knight->armour.protection) + ", " +
           s.assassin->armour.name + " " + n(s.assassin->armour.protection) + ", " +
           s.cleric->armour.name + " " + n(s.cleric->armour.protection) +
           ".\n\n"
           "A character whose life points reach 0 dies and leaves the board.\n\n"
           "The " +
           s.assassin->className + " strikes " + n(s.assassin->blowsPerFight) +
           " times each time it fights. An invisible assassin that attacks tries to take its "
           "foe by surprise (" +
           n(s.assassin->invisibilityChance) + "% chance): a surprise blow does " +
           n(s.assassin->surpriseBonus) +
           " more points of damage.\n\n"
           "Leaving the square of a foe may give that foe a parting blow (see Moving).\n";
}

std::string shooting(const TSamples& s) {
    return "Knights and assassins can shoot at a foe they can see up to " +
           squares(s.knight->missileWeapon->weaponRange) +
           " away: press the weapon button while no foe shares the square, then click the "
           "target.\n\n"
           "A shot does the weapon's damage, plus the roll of " +
           dice(rolls::damageDice) + ", less " + n(rolls::damageOffset) +
           ", less the target's armour, never less than 0.\n"
           " - " +
           weaponLine(*s.knight->missileWeapon) +
           "\n"
           " - " +
           weaponLine(*s.assassin->missileWeapon) +
           "\n\n"
           "A character that shares its square with a foe must fight instead.\n";
}

std::string casting(const TSamples& s) {
    return "Clerics and sorceresses cast spells. Press the spell button and choose a spell "
           "from its menu; spells that need a target then ask you to click one.\n\n"
           "Spell points\n"
           " - A caster has " +
           n(s.cleric->maxSpellPoints) +
           " spell points; every spell costs some. A caster that takes no action in its turn "
           "regains 1 point.\n\n"
           "Ranges\n"
           " - Some spells work in the caster's own square, some reach other squares a few "
           "squares away; each spell's range is on its class's page.\n\n"
           "Resistance\n"
           " - A character resists a hostile spell some of the time (a " +
           s.knight->className + " " + n(s.knight->resistance) + "%, a " + s.cleric->className +
           " " + n(s.cleric->resistance) +
           "%); a resisted spell does half its damage.\n\n"
           "Public and private spells\n"
           " - Your opponent sees a public spell and its effect. Of a private spell the opponent "
           "learns only that a spell was cast.\n";
}

std::string spellsOf(const TSpellCaster& caster) {
    std::string text = "The " + caster.className + "'s spells (cost, range, privacy):\n\n";
    for (const auto& spell : caster.spells) {
        text += spellLine(*spell) + "\n";
    }
    return text;
}

std::string feedback() {
    return "We would like to hear from you: what you enjoy, what puzzles you, what you would "
           "change, and any fault you find. Tell us which version you play (see below) and, "
           "for a fault, what you did just before it happened.\n\n"
           "Every match is saved as a replay when it ends, won, lost or broken off: in "
           "~/.local/share/skirmark/matches (or the folder XDG_DATA_HOME names), or in "
           "\"matches\" beside the settings of a copy kept in a folder of its own. The last "
           "100 are kept and older ones are deleted. Chat is left out unless Keep Chat In "
           "Replays is checked in the Options menu. A replay sent with a fault report shows us "
           "the match message by message; Save Replay... in the debug window's File menu saves "
           "the match under way.\n\n"
           "To watch one again, choose Open Replay... on the welcome dialog or in the Game menu "
           "(or start "
           "skirmark --replay FILE). It plays in the main window as its player saw it; Show "
           "both sides (B) draws everything. Space plays and pauses, Right steps one action "
           "(Shift+Right one message), Left goes back one, + and - change the speed, and the "
           "slider jumps to a turn.\n\n"
           "Skirmark version " +
           std::string(programVersion) + ".\n";
}

std::string credits() {
    return "Skirmark\n\n"
           "Game design, rules, pictures and sounds: the Skirmark developers.\n"
           "Built with C++ and the Qt toolkit.\n\n"
           "Thanks to everyone who played the early versions and told us what to fix.\n";
}

} // namespace

std::vector<THelpPage> buildHelpPages() {
    const auto samples = std::make_unique<TSamples>();
    const TSamples& s = *samples;
    return {
        {"introTabSheet", "&Introduction", intro(s)},
        {"quickTabSheet", "&Quick Rules", quick(s)},
        {"charTabSheet", "&Choosing Characters", choosing(s)},
        {"connectTabSheet", "C&onnecting", connecting()},
        {"moveTabSheet", "&Moving", moving(s)},
        {"fightTabSheet", "&Fighting", fighting(s)},
        {"shootTabSheet", "&Shooting", shooting(s)},
        {"castTabSheet", "C&asting Spells", casting(s)},
        {"clericTabSheet", "Cl&eric Spells", spellsOf(*s.cleric)},
        {"sorceressTabSheet", "So&rceress Spells", spellsOf(*s.sorceress)},
        {"feedbackTabSheet", "Fee&dback", feedback()},
        {"creditsTabSheet", "Credi&ts", credits()},
    };
}

} // namespace sk
