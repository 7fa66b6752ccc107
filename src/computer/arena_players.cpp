/*
 * Turns a list of choices already drawn up for one character into the preferences of a fixed style
 * of play, by writing new scores into it. The tactician's scores go in first and one style's pass
 * then replaces some of them, so the order matters: what a pass leaves alone still carries the
 * tactician's score. Both passes sort attacks from other choices with the same test and rely on
 * the gaps between plain numbers to rank them. Nothing is remembered between calls; the view and
 * the list hold the whole state.
 */
#include "computer/arena_players.h"

#include <algorithm>
#include <cstdlib>

#include "computer/tactician.h"
#include "game/class_table.h"
#include "game/spell_table.h"
#include "view/window_model.h"

namespace sk {

namespace {

using TKind = TComputerChoice::TKind;

// A diagonal step counts as one, so from (1,1) to (4,3) is max(3,2) = 3.
int distance(int c0, int r0, int c1, int r1) {
    return std::max(std::abs(c0 - c1), std::abs(r0 - r1));
}

// Null also for a foe that is dead or out of sight, so a caller treats such a target like none.
const TSeenCharacter* foeOf(const TComputerView& v, int index) {
    for (const TSeenCharacter& f : v.foes)
        if (f.index == index && f.alive && f.placed)
            return &f;
    return nullptr;
}

bool hostileSpell(TClassCode cls, int tag) {
    return cls == TClassCode::cleric ? tag == cleric::lifeDrain : tag == sorceress::lightning;
}

// Fireball (aimed at a square) and the magic sword (a self spell) do not count, so both passes
// leave their scores alone.
bool attack(const TSeenCharacter& c, const TComputerChoice& ch) {
    return ch.kind == TKind::fight || ch.kind == TKind::shoot ||
           (ch.kind == TKind::spellAtCharacter && hostileSpell(c.cls, ch.tag));
}

void focusFire(const TComputerView& v, const TSeenCharacter& c,
               std::vector<TComputerChoice>& choices) {
    const TSeenCharacter* target = focusTarget(v);
    if (!target)
        return;
    // Settled before the loop: one attack on the target anywhere in the list is enough to keep the
    // fighters' moves at their tactician scores.
    const bool inReach = std::any_of(choices.begin(), choices.end(), [&](const auto& ch) {
        return attack(c, ch) && ch.targetIndex == target->index;
    });
    for (TComputerChoice& ch : choices) {
        // With 8 life left on the target a shot scores 192 and a blow 197. A walk ending three
        // squares from it scores 60 - 9 = 51, still above the 40 that caps shots at others.
        if (attack(c, ch) && ch.targetIndex == target->index)
            ch.score = 200.0 - target->life + (ch.kind == TKind::fight ? 5.0 : 0.0);
        else if (attack(c, ch) && ch.kind != TKind::fight)
            ch.score = std::min(ch.score, 40.0); // no shot spent elsewhere while it stands
        else if (ch.kind == TKind::move && !inReach && isFighter(c.cls) && ch.score > -100.0 &&
                 !v.foeAt(ch.column, ch.row))
            ch.score = 60.0 - 3.0 * distance(ch.column, ch.row, target->column, target->row);
    }
}

// 99 means no other living caster, farther than the board allows. The character itself is skipped,
// or a caster would find itself.
int nearestOwnCaster(const TComputerView& v, const TSeenCharacter& c, int column, int row) {
    int best = 99;
    for (const TSeenCharacter& o : v.own)
        if (o.alive && o.index != c.index && isCaster(o.cls))
            best = std::min(best, distance(o.column, o.row, column, row));
    return best;
}

int trapTag(TClassCode cls) {
    return cls == TClassCode::cleric ? cleric::holySymbol : sorceress::rune;
}

// A trap on the caster's own square, when the controls would let it lay one.
void offerTrap(const TComputerView& v, const TSeenCharacter& c,
               std::vector<TComputerChoice>& choices) {
    const int tag = trapTag(c.cls);
    const auto col = static_cast<std::size_t>(c.column), row = static_cast<std::size_t>(c.row);
    if (v.ownTrap[col][row] || c.spellPoints < spellRow(c.cls, tag).cost)
        return;
    // The list may already hold this trap, and a second entry would only repeat it.
    for (const TComputerChoice& ch : choices)
        if (ch.kind == TKind::spellSelf && ch.tag == tag)
            return;
    // The window model shows the selected character's buttons; for another character the points
    // alone decide.
    if (v.selected == c.index) {
        const TWindowModel& m = *v.model;
        if (!m.spellButtonEnabled || m.spellButtonMenu == TSpellMenu::none)
            return;
        const auto& item = m.spellMenuItems[static_cast<std::size_t>(m.spellButtonMenu)]
                                           [static_cast<std::size_t>(tag)];
        if (!item.bound || !item.enabled)
            return;
    }
    // The score is left unset, since patient's loop runs after this and gives the trap 95.
    TComputerChoice ch;
    ch.kind = TKind::spellSelf;
    ch.character = c.index;
    ch.tag = tag;
    choices.push_back(ch);
}

// Traps early, stillness to regain, fighters beside the casters, blows only at arm's length.
void patient(const TComputerView& v, const TSeenCharacter& c,
             std::vector<TComputerChoice>& choices) {
    const bool caster = isCaster(c.cls);
    const bool layTraps = caster && v.turn <= 12;
    if (layTraps)
        offerTrap(v, c, choices);
    const int guard = nearestOwnCaster(v, c, c.column, c.row);
    for (TComputerChoice& ch : choices) {
        const TSeenCharacter* f = foeOf(v, ch.targetIndex);
        if (attack(c, ch)) {
            // -100 lies below the -50 of an unwanted move, so standing still wins over a far or
            // unseen target.
            if (!f || distance(f->column, f->row, c.column, c.row) > 3)
                ch.score = -100.0;
        } else if (ch.kind == TKind::spellSelf && ch.tag == trapTag(c.cls)) {
            ch.score = layTraps ? 95.0 : ch.score;
        } else if (ch.kind == TKind::move) {
            // In the trap turns a caster's single step to a square without its side's trap scores
            // 60, between laying a trap (95) and idling (30), so it lays, steps and lays again.
            const bool onto = v.foeAt(ch.column, ch.row) != nullptr;
            const auto sq = [&](int a) { return static_cast<std::size_t>(a); };
            if (caster)
                ch.score = layTraps && !v.ownTrap[sq(ch.column)][sq(ch.row)] &&
                                   ch.path.size() == 1 && !onto
                               ? 60.0
                               : -50.0;
            else if (guard < 99 && !onto)
                ch.score = 20.0 - 5.0 * nearestOwnCaster(v, c, ch.column, ch.row);
            else if (!onto)
                ch.score = -50.0; // no caster to guard: hold the ground
        } else if (ch.kind == TKind::idle) {
            // A fighter within one square of a caster idles at 25, above the 20 a move can reach;
            // farther off idling drops to 0, and a move ending two squares away wins with 10.
            ch.score = caster ? 30.0 : guard <= 1 || guard == 99 ? 25.0 : 0.0;
        }
    }
}

} // namespace

const TSeenCharacter* focusTarget(const TComputerView& view) {
    const TSeenCharacter* best = nullptr;
    // The strict comparison leaves a tie in life with the foe listed first.
    for (const TSeenCharacter& f : view.foes)
        if (f.alive && f.placed && isCaster(f.cls) && (!best || f.life < best->life))
            best = &f;
    return best;
}

void scoreAsArenaPlayer(TArenaStyle style, const TComputerView& view, const TSeenCharacter& actor,
                        std::vector<TComputerChoice>& choices) {
    if (style == TArenaStyle::none)
        return;
    scoreAsTactician(view, actor, choices);
    if (style == TArenaStyle::focusFire)
        focusFire(view, actor, choices);
    else if (style == TArenaStyle::patient && view.turn <= kPatientUntil)
        patient(view, actor, choices);
}

} // namespace sk
