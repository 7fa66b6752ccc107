/*
 * Gives each offered choice a fixed score from what the view shows, so that the highest is the
 * greedy pick. scoreAsTactician sends a choice to the helper for its kind, and the helpers look
 * characters up in the view without changing it. All scores share one scale: attacks start between
 * 85 and 106 and lose the foe's life, moves that meet no foe stay at 42 or below, and -100 marks a
 * choice to refuse.
 */
#include "computer/tactician.h"

#include <algorithm>
#include <cstdlib>

#include "game/class_table.h"
#include "game/spell_table.h"

namespace sk {

namespace {

using TKind = TComputerChoice::TKind;

int distance(int c0, int r0, int c1, int r1) {
    return std::max(std::abs(c0 - c1), std::abs(r0 - r1));
}

// Null when nobody on the side has the index, which the scorers turn into -100. The pointer leads
// into the vector passed in, so it holds only while that stays unchanged.
const TSeenCharacter* find(const std::vector<TSeenCharacter>& side, int index) {
    for (const TSeenCharacter& s : side)
        if (s.index == index)
            return &s;
    return nullptr;
}

// The visible foe with the least life.
const TSeenCharacter* weakestFoe(const TComputerView& v) {
    // The strict comparison keeps the first foe listed when lives are equal; null means no living,
    // placed foe is in view.
    const TSeenCharacter* best = nullptr;
    for (const TSeenCharacter& f : v.foes)
        if (f.alive && f.placed && (!best || f.life < best->life))
            best = &f;
    return best;
}

// Visible foes close enough to strike the square next turn.
int threats(const TComputerView& v, int column, int row) {
    int n = 0;
    for (const TSeenCharacter& f : v.foes)
        if (f.alive && f.placed && distance(f.column, f.row, column, row) <= 2)
            ++n;
    return n;
}

int nearestFoeFighter(const TComputerView& v, int column, int row) {
    // 99 stands for no foe fighter in view; moveScore caps the distance at 3, so a caster then
    // gets the full bonus of 12.
    int best = 99;
    for (const TSeenCharacter& f : v.foes)
        if (f.alive && f.placed && isFighter(f.cls))
            best = std::min(best, distance(f.column, f.row, column, row));
    return best;
}

double moveScore(const TComputerView& v, const TSeenCharacter& c, const TComputerChoice& m) {
    // Tested first, so even walking into a foe is refused when three foes, that one included, are
    // within two squares.
    if (threats(v, m.column, m.row) >= 3)
        return -100.0;
    const TSeenCharacter* w = weakestFoe(v);
    if (!w) // no foe in sight: head for the middle to find one
        return 10.0 - distance(m.column, m.row, 4, 4);
    if (const TSeenCharacter* f = v.foeAt(m.column, m.row))
        return isCaster(c.cls) ? -20.0 : 100.0 - f->life; // walking into a foe fights it
    const int d = distance(m.column, m.row, w->column, w->row);
    // At distance 5 a non-caster's step scores 40 - 15 = 25. A caster there with a foe fighter 1
    // square off gets 30 - 4 + 4 = 30; at distance 3 with foe fighters 3 away it gets 42.
    if (!isCaster(c.cls))
        return 40.0 - 3.0 * d;
    // A caster wants the weakest foe within range but foe fighters at arm's length.
    return 30.0 - 2.0 * std::max(0, d - 3) +
           4.0 * std::min(3, nearestFoeFighter(v, m.column, m.row));
}

double spellScore(const TComputerView& v, const TSeenCharacter& c, const TComputerChoice& ch) {
    const bool clericSpell = c.cls == TClassCode::cleric;
    const int t = ch.tag;
    // A friend with life 5 gives 80 + 7 plus the tag; one with life 13 is refused.
    if (healsFriend(c.cls, t)) {
        const TSeenCharacter* f = find(v.own, ch.targetIndex);
        if (ch.targetPlayer != v.me || !f || f->life > 12)
            return -100.0;
        return 80.0 + (12 - f->life) + t; // the stronger heal for the same friend
    }
    if ((clericSpell && t == cleric::lifeDrain) || (!clericSpell && t == sorceress::lightning)) {
        const TSeenCharacter* f = find(v.foes, ch.targetIndex);
        return f ? 90.0 - f->life : -100.0;
    }
    return -100.0;
}

double selfSpellScore(const TComputerView& v, const TSeenCharacter& c, const TComputerChoice& ch) {
    if (c.cls != TClassCode::sorceress)
        return -100.0;
    if (ch.tag == sorceress::magicSword) { // the sword's blow beats the staff's
        // Against a foe with life 8 this gives 98, one more than a plain fight with it.
        const TSeenCharacter* f = find(v.foes, ch.targetIndex);
        return f ? 106.0 - f->life : -100.0;
    }
    if (ch.tag == sorceress::shield && !c.shielded && threats(v, c.column, c.row) > 0)
        return 70.0;
    return -100.0;
}

double fireballScore(const TComputerView& v, const TComputerChoice& ch) {
    if (v.friendAt(ch.column, ch.row, nullptr))
        return -100.0;
    const TSeenCharacter* f = v.foeAt(ch.column, ch.row);
    return f ? 85.0 - f->life : -100.0;
}

} // namespace

void scoreAsTactician(const TComputerView& view, const TSeenCharacter& actor,
                      std::vector<TComputerChoice>& choices) {
    for (TComputerChoice& ch : choices) {
        switch (ch.kind) {
        case TKind::fight:
        case TKind::shoot: {
            const TSeenCharacter* f = find(view.foes, ch.targetIndex);
            ch.score = f ? (ch.kind == TKind::fight ? 105.0 : 100.0) - f->life : -100.0;
            break;
        }
        case TKind::spellAtCharacter:
            ch.score = spellScore(view, actor, ch);
            break;
        case TKind::spellAtSquare:
            ch.score = ch.tag == sorceress::fireball ? fireballScore(view, ch) : -100.0;
            break;
        case TKind::spellSelf:
            ch.score = selfSpellScore(view, actor, ch);
            break;
        case TKind::move:
            ch.score = moveScore(view, actor, ch);
            break;
        case TKind::idle:
            // Idling at 1 still beats a caster's walk into a foe at -20.
            ch.score = isCaster(actor.cls) ? 1.0 : 0.0;
            break;
        default:
            ch.score = -100.0;
        }
    }
}

} // namespace sk
