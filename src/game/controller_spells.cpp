// The spell menus and the spell target clicks. Each handler checks that the selected
// character can start the spell it names, so a stray click does nothing.
#include "game/action_scope.h"
#include "game/board.h"
#include "game/caster.h"
#include "game/controller.h"
#include "game/display.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/player.h"
#include "game/spell_menus.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"

namespace sk {

namespace {

// A spell may start only while the caster chooses an action: a spell being aimed keeps its
// place until it is cast or the user chooses another character.
bool mayStartSpell(const TCharacter& c) {
    return c.actionState == actions::choosing;
}

bool castBy(const TSpell* s, TClassCode code) {
    return s && s->caster.classCode() == code;
}

// The spell being aimed, when it is of kind T, its caster is `selected` and the caster waits
// for a target of the given kind.
template <typename T> T* aimedSpell(TSpell* current, const TCharacter* selected, int state) {
    auto* s = dynamic_cast<T*>(current);
    if (!s || !selected || &s->caster != selected || selected->actionState != state)
        return nullptr;
    return s;
}

// A new trap for the selected caster of that class, when its list's trap may be cast now.
void castNewTrap(TCharacter* selected, TClassCode code) {
    TSpellCaster* caster = selected ? selected->asCaster() : nullptr;
    if (!caster || caster->classCode() != code || !mayStartSpell(*caster))
        return;
    for (const auto& s : caster->spells)
        if (const auto* entry = dynamic_cast<const TStaticSpell*>(s.get())) {
            if (entry->canCast())
                TStaticSpell::castTrap(newTrapSpell(*caster));
            return;
        }
}

} // namespace

TSpell* TController::spellOfSelected(int tag) const {
    TCharacter* c = selected();
    TSpellCaster* caster = c ? c->asCaster() : nullptr;
    if (!caster || !mayStartSpell(*caster))
        return nullptr;
    TSpell* s = caster->spellAt(tag);
    return s && s->canCast() ? s : nullptr;
}

void TController::cmAidHealItemClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    if (auto* s = dynamic_cast<TSelfOrOtherSpell*>(spellOfSelected(tag)))
        s->beginTargeting();
}

void TController::FriendlyOtherSquareSpellItemClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    auto* s = dynamic_cast<TFriendlyOtherSquareSpell*>(spellOfSelected(tag));
    if (castBy(s, TClassCode::cleric))
        s->beginTargeting();
}

void TController::HostileOtherSquareSpellItemClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    if (auto* s = dynamic_cast<THostileOtherSquareSpell*>(spellOfSelected(tag)))
        s->beginTargeting();
}

void TController::SelfSpellItemClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    if (auto* s = dynamic_cast<TSelfSpell*>(spellOfSelected(tag)))
        s->cast();
}

void TController::MagicSwordItemClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    auto* s = dynamic_cast<TMagicSword*>(spellOfSelected(tag));
    if (castBy(s, TClassCode::sorceress))
        s->cast();
}

void TController::TeleportItemClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    auto* s = dynamic_cast<TTeleport*>(spellOfSelected(tag));
    if (castBy(s, TClassCode::sorceress))
        s->beginTargeting();
}

void TController::holySymbolItemClick() {
    TActionScope scope(game_);
    if (!scope)
        return;
    castNewTrap(selected(), TClassCode::cleric);
}

void TController::runeItemClick() {
    TActionScope scope(game_);
    if (!scope)
        return;
    castNewTrap(selected(), TClassCode::sorceress);
}

void TController::spellMenuItemClick(int tag) {
    TCharacter* c = selected();
    const TSpellCaster* caster = c ? c->asCaster() : nullptr;
    const TSpellMenuEntry* entry = caster ? spellMenuEntry(caster->spellMenu(), tag) : nullptr;
    if (!entry)
        return;
    switch (entry->kind) {
    case TSpellEntryKind::aidHeal:
        cmAidHealItemClick(tag);
        break;
    case TSpellEntryKind::friendlyOtherSquare:
        FriendlyOtherSquareSpellItemClick(tag);
        break;
    case TSpellEntryKind::hostileOtherSquare:
        HostileOtherSquareSpellItemClick(tag);
        break;
    case TSpellEntryKind::self:
        SelfSpellItemClick(tag);
        break;
    case TSpellEntryKind::magicSword:
        MagicSwordItemClick(tag);
        break;
    case TSpellEntryKind::teleport:
        TeleportItemClick(tag);
        break;
    case TSpellEntryKind::holySymbol:
        holySymbolItemClick();
        break;
    case TSpellEntryKind::rune:
        runeItemClick();
        break;
    case TSpellEntryKind::separator:
        break;
    }
}

// Called from a glyph click, which holds the action scope.
void TController::castAtCharacter(TCharacter& target) {
    auto* s =
        aimedSpell<TRangedSpell>(game_.currentSpell, selected(), actions::choosingCharacterTarget);
    if (!s)
        return;
    s->target = &target;
    s->cast();
}

void TController::squareGlassBtnClick(int tag) {
    TActionScope scope(game_);
    if (!scope)
        return;
    const int column = tag / 10;
    const int row = tag % 10;
    if (!game_.hasBoard() || !TGameBoard::onBoard(column, row))
        return; // a parked button carries no square
    // A click that arrives after the aiming ended (the window draws the buttons' new state
    // a moment later) is stale, not a fault.
    auto* s = aimedSpell<TFireball>(game_.currentSpell, selected(), actions::choosingSquareTarget);
    if (!s)
        return;
    const TBevel& b = game_.display().squareBevel(column, row);
    if (b.highlight != colours::yellow || b.shadow != colours::yellow)
        fatal("square target click - Unknown square state");
    TNormalSquare& square = game_.board().square(column, row);
    if (square.characterCount() == 0)
        return;
    s->targetSquare = &square;
    s->cast();
}

void TController::boardImageMouseUp(int x, int y) {
    TActionScope scope(game_);
    if (!scope)
        return;
    if (!game_.hasBoard() || x < 0 || y < 0)
        return;
    const TBevel& first = game_.display().squareBevel(1, 1);
    if (first.width <= 0 || first.height <= 0)
        return;
    const int column = x / first.width + 1;
    const int row = y / first.height + 1;
    auto* s = aimedSpell<TTeleport>(game_.currentSpell, selected(), actions::choosingSquareTarget);
    if (!s || !TGameBoard::onBoard(column, row))
        return;
    TNormalSquare& square = game_.board().square(column, row);
    if (!square.looksEnterable())
        return; // the overlay stays and the spell stays aimed
    s->targetSquare = &square;
    s->cast();
}

} // namespace sk
