/*
 * Writes the spell state of a character or a square as words into an output sink. One function
 * covers a sorceress's shield, the other gives one line for each laid spell trap. Both are
 * templates whose bodies live here, so a new sink type needs its own instantiation at the end.
 */
#include "game/spell_state.h"

#include <ostream>

#include "game/digest.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/player.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"

namespace sk {

// A sorceress's shield and whom it is still hidden from.
template <class Out> void describeSpellState(Out& out, const TCharacter& c) {
    const TSorceror* s = c.asSorceror();
    if (!s)
        return;
    // A shield still hidden from player 1 gives " shield 1 hidden 1", one that everybody has seen
    // gives " shield 1 hidden", and no shield gives " shield 0".
    out << " shield " << (s->magicShield ? 1 : 0);
    if (s->magicShield) {
        out << " hidden";
        for (const TPlayer* p : s->magicShield->hiddenFrom)
            out << " " << int(p->playerNumber);
    }
}

// Every trap in its order on the square, with the figures it goes off with.
template <class Out> void describeTraps(Out& out, const TNormalSquare& square) {
    for (const TTrap* t : square.traps) {
        // The figures written below belong to TStaticSpell, so a trap of another type is passed
        // over.
        const auto* trap = dynamic_cast<const TStaticSpell*>(t);
        if (!trap)
            continue;
        // Column and row are written without a gap: column 2, row 3 reads "23". The int() around
        // resistRoll makes a stream print a number, since a std::uint8_t would come out as a
        // character.
        out << "trap at " << int(square.column) << int(square.row) << " " << trap->name << " by "
            << trap->caster.playerNumber() << "~" << int(trap->caster.characterNumber) << " amount "
            << int(trap->amount) << " roll " << int(trap->resistRoll) << " revealed "
            << trap->revealed << "\n";
    }
}

template void describeSpellState(std::ostream&, const TCharacter&);
template void describeSpellState(THashSink&, const TCharacter&);
template void describeTraps(std::ostream&, const TNormalSquare&);
template void describeTraps(THashSink&, const TNormalSquare&);
template void describeSpellState(TWordSink&, const TCharacter&);
template void describeTraps(TWordSink&, const TNormalSquare&);

} // namespace sk
