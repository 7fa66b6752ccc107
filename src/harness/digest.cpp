/*
 * Writes the state both copies of a match must agree on as text, so that a difference can be read.
 * sharedState() gives the turn, then each player's characters, then the traps by column and row;
 * the fixed order lets equal games give equal text. fnv1a() folds a text into 64 bits, going on
 * from the hash it is given.
 */
#include "harness/digest.h"

#include <sstream>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "harness/spell_state.h"

namespace sk {

namespace {

void describeCharacter(std::ostringstream& out, const TCharacter& c, bool withCells) {
    // The int casts make small integer types print as numbers; a stream would write a byte as a
    // character.
    out << c.playerNumber() << "~" << int(c.characterNumber) << " " << c.name << " life "
        << int(c.life) << " state " << int(c.lifeState);
    if (c.square)
        out << " at " << int(c.square->column) << int(c.square->row);
    // Reads the square through the cell's owner, so a character with a cell must have a square as
    // well.
    if (withCells && c.cell)
        out << (c.cell == &c.square->firstCell ? " first" : " second");
    out << " weapon " << c.meleeWeapon->name << " melee " << c.meleeAttacks << "/" << c.meleeDamage
        << " turns " << c.turnsSurvived;
    if (const TAssassin* a = c.asAssassin()) {
        out << " invisible " << a->invisible << " engaged " << a->engaged << " hidden";
        for (const TPlayer* p : a->hiddenFromPlayers)
            out << " " << int(p->playerNumber);
    }
    if (const TFighter* f = c.asFighter())
        out << " missile " << f->missileAttacks << "/" << f->missileDamage;
    if (const TSpellCaster* s = c.asCaster())
        out << " spells " << s->spellAttacks << "/" << s->spellDamage;
    describeSpellState(out, c);
    out << "\n";
}

} // namespace

std::string sharedState(const TGame& game, bool withCells) {
    std::ostringstream out;
    out << "turn " << game.turnNumber << " current "
        << (game.currentPlayer ? int(game.currentPlayer->playerNumber) : -1) << "\n";
    for (const TPlayer* p : game.players)
        for (const TCharacter* c : p->characters)
            describeCharacter(out, *c, withCells);
    if (game.hasBoard())
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row)
                describeTraps(out, game.board().square(column, row));
    return out.str();
}

std::uint64_t fnv1a(const std::string& text, std::uint64_t hash) {
    for (char ch : text) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace sk
