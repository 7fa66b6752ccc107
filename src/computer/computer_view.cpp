/*
 * Builds the snapshot the computer decides from, out of the game objects and the drawn window.
 * observe copies this side's characters straight from the game, but places a foe by matching its
 * picture against the drawn squares with squareAt. Trap symbols go through the same matching,
 * after this side's own traps are filled in, because a symbol counts as a foe's only where no own
 * trap lies. The snapshot keeps a pointer to the window model, so the model must outlive its use.
 */
#include "computer/computer_view.h"

#include <string>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "view/window_model.h"

namespace sk {

// Columns are matched along the first row of squares and rows along the first column, so the
// squares must form a regular grid. The near edge is inside and the far edge outside: a square at
// left 40 with width 30 takes 40 to 69. On false, one of the two outputs may still be nonzero.
bool squareAt(const TWindowModel& model, int left, int top, int& column, int& row) {
    column = row = 0;
    for (int c = 1; c <= 8; ++c) {
        const TBevel& b = model.squares[static_cast<std::size_t>(c - 1)][0];
        if (left >= b.left && left < b.left + b.width)
            column = c;
    }
    for (int r = 1; r <= 8; ++r) {
        const TBevel& b = model.squares[0][static_cast<std::size_t>(r - 1)];
        if (top >= b.top && top < b.top + b.height)
            row = r;
    }
    return column != 0 && row != 0;
}

// A living foe whose picture is not shown is not counted, so 0 does not prove the square empty.
int TComputerView::occupants(int column, int row) const {
    int n = 0;
    for (const auto* list : {&own, &foes})
        for (const TSeenCharacter& c : *list)
            if (c.alive && c.placed && c.column == column && c.row == row)
                ++n;
    return n;
}

const TSeenCharacter* TComputerView::foeAt(int column, int row) const {
    for (const TSeenCharacter& c : foes)
        if (c.alive && c.placed && c.column == column && c.row == row)
            return &c;
    return nullptr;
}

// The exclusion compares addresses, so `besides` must point into this view's own list; a copy of
// the character would not be skipped. Null skips nobody.
const TSeenCharacter* TComputerView::friendAt(int column, int row,
                                              const TSeenCharacter* besides) const {
    for (const TSeenCharacter& c : own)
        if (&c != besides && c.alive && c.placed && c.column == column && c.row == row)
            return &c;
    return nullptr;
}

namespace {

TSeenCharacter ownCharacter(const TCharacter& ch) {
    TSeenCharacter s;
    s.player = ch.playerNumber();
    s.index = ch.characterNumber;
    s.cls = ch.classCode();
    s.life = ch.life;
    s.alive = ch.alive();
    s.own = true;
    // A living character may have no square, so the pointer is tested before it is read; column
    // and row then stay 0.
    s.placed = s.alive && ch.square;
    if (s.placed) {
        s.column = ch.square->column;
        s.row = ch.square->row;
    }
    s.ready = s.alive && !ch.finished;
    s.movesLeft = ch.movesLeft;
    s.moveRange = ch.moveRange;
    s.state = ch.actionState;
    if (const TSpellCaster* c = ch.asCaster())
        s.spellPoints = c->spellPoints;
    if (const TAssassin* a = ch.asAssassin()) {
        s.invisible = a->invisible;
        s.wasInvisible = a->wasInvisible;
    }
    s.shielded = ch.hasMagicShield();
    return s;
}

// A foe: where its picture is drawn on this copy's board, if it is drawn at all.
TSeenCharacter foeCharacter(const TCharacter& ch, const TWindowModel& model) {
    TSeenCharacter s;
    s.player = ch.playerNumber();
    s.index = ch.characterNumber;
    s.cls = ch.classCode();
    s.life = ch.life;
    s.alive = ch.alive();
    const TGlyph& g =
        model.glyphs[static_cast<std::size_t>(s.player)][static_cast<std::size_t>(s.index)];
    // Without a shown picture the foe stays unplaced, and foeAt and occupants pass over it.
    if (s.alive && g.visible && !g.parked() && !g.picture.empty())
        s.placed = squareAt(model, g.left, g.top, s.column, s.row);
    // The shield is read from the picture's file name, so renaming the picture files can change
    // what is seen here.
    s.shielded = g.picture.fileName.find("Shield") != std::string::npos;
    // Until someone counts its spells, a foe caster may have all its points.
    if (isCaster(s.cls))
        s.spellPoints = TSpellCaster::fullSpellPoints;
    return s;
}

} // namespace

TComputerView observe(const TGame& game, const TWindowModel& model) {
    TComputerView v;
    v.model = &model;
    const TUserPlayer& me = *game.localPlayer;
    v.me = me.playerNumber;
    v.turn = game.turnNumber;
    for (const TPlayer* p : game.players)
        for (std::size_t i = 0; i < p->characters.size(); ++i) {
            const TCharacter& ch = *p->characters[i];
            if (p == &me)
                v.own.push_back(ownCharacter(ch));
            else
                v.foes.push_back(foeCharacter(ch, model));
        }
    // A dead or finished selection is reported as -1, like no selection.
    if (const TCharacter* s = me.selectedCharacter(); s && s->alive() && !s->finished)
        v.selected = s->characterNumber;
    if (game.hasBoard())
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                v.ownTrap[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] =
                    game.board().square(c, r).hasTrapOf(me);
    // A trap symbol shown on a square without a trap of this side is a foe's, revealed.
    for (const TTrapSymbol& t : model.trapSymbols) {
        // squareAt is tested before ownTrap is indexed, so both indexes are within 1 to 8 by then.
        int c = 0, r = 0;
        if (t.visible && squareAt(model, t.left, t.top, c, r) &&
            !v.ownTrap[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)])
            v.foeTrap[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = true;
    }
    return v;
}

} // namespace sk
