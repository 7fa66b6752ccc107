// What clerics and sorceresses share: spell points, the spell menu, friendly targets and
// the point regained after an idle action.
#include "game/caster.h"

#include "game/board.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/rule_texts.h"
#include "game/spell.h"

namespace sk {

// Runs the casting side of a character's turn: the spell button and menu, the marks on possible
// targets, and the end of the action. Selecting a caster refreshes the menu from what each spell
// answers to canCast(). cancelTargeting() removes marks by calling the marking functions again
// with TMark::none and the spell's range, so currentSpell and actionState must still describe the
// targeting when it runs.
TSpellCaster::TSpellCaster(std::string characterName, TPlayer* owner)
    : TCharacter(std::move(characterName), owner) {
    moveRange = movesLeft = 1;
}

TSpellCaster::~TSpellCaster() = default;

void TSpellCaster::setUpCasting(const TClassRow& row) {
    const std::string folder(row.sound);
    spellCastSound = folder + "\\spellCast";
    spellFlySound = folder + "\\spellFly";
    spellRegenerateSound = folder + "\\spellRegenerate";
    // A sample character without a player keeps the sounds but gets no pictures, as colourName()
    // would be fatal.
    if (!player)
        return;
    const std::string c = colourName();
    const std::string stem = std::string(row.picture) + c + std::string(row.size);
    castPicture = loadPicture(stem + "cast.bmp");
    regenPicture = loadPicture(stem + "regen.bmp");
    spellFlyLeft = loadPicture("spellFly" + c + "L.bmp");
    spellFlyRight = loadPicture("spellFly" + c + "R.bmp");
    spellFlyUp = loadPicture("spellFly" + c + "U.bmp");
    spellFlyDown = loadPicture("spellFly" + c + "D.bmp");
}

TSpell* TSpellCaster::spellAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= spells.size())
        return nullptr;
    return spells[static_cast<std::size_t>(index)].get();
}

void TSpellCaster::select() {
    TCharacter::select();
    // Must follow the base class, which settles actionState and switches the spell button off; the
    // update reads the first and sets the second anew.
    updateSpellMenu();
}

void TSpellCaster::updateSpellMenu() {
    bool any = false;
    if (actionState == actions::choosing)
        for (const auto& s : spells) {
            // Asked of each spell even after one is castable, because each menu entry has to be
            // switched.
            const bool castable = s->canCast();
            s->setMenuEnabled(castable);
            any = any || castable;
        }
    display().setSpellButton(any);
    display().setSpellButtonMenu(spellMenu());
}

void TSpellCaster::markFriendsInRange(TMark kind, int range, int cursor) {
    TUserPlayer& lp = localPlayer();
    for (TCharacter* r : lp.characters) {
        if (!r->alive() || !r->isWithinRange(*this, range))
            continue;
        r->setTargetMark(kind, cursor);
        // setTargetMark() has just disabled the glyph, so friends who can still act are enabled
        // again.
        if (kind == TMark::none)
            r->boardGlyph().enabled = !r->finished;
    }
}

void TSpellCaster::cancelTargeting() {
    if (actionState == actions::choosingCharacterTarget ||
        actionState == actions::choosingSquareTarget) {
        const TSpell* s = game().currentSpell;
        if (s && s->isTeleport()) {
            display().setBoardTargeting(false, cursors::normal);
        } else if (s) {
            markFriendsInRange(TMark::none, s->spellRange, cursors::normal);
            // markFoesInRange() picks squares or characters by actionState, so that must still be
            // the targeting state.
            markFoesInRange(TMark::none, s->spellRange, cursors::normal);
        }
    }
    display().clearSquareTargets();
}

void TSpellCaster::finishAction() {
    // Only the states none and choosing earn a point, up to the maximum: 19 of 20 becomes 20, and
    // 20 stays.
    const bool idle = actionState == actions::none || actionState == actions::choosing;
    if (alive() && idle && spellPoints < maxSpellPoints) {
        ++spellPoints;
        game().send(msg::TRegain{msg::TWho::of(this)});
        display().setPanelSpellPoints(characterNumber, spellPoints);
        showRegain();
    }
    TCharacter::finishAction();
    if (alive())
        game().send(msg::TNormalPicture{msg::TWho::of(this)});
}

void TSpellCaster::showRegain() {
    showPicture(regenPicture);
    display().setPrompt(characterPrefix() + say(texts(), texts::regains), TPromptColour::yellow);
    effects().playSound(spellRegenerateSound, true);
    showPicture(normalPicture);
}

void TSpellCaster::resetForTurn() {
    TCharacter::resetForTurn();
    // moveRange itself is put back, since the base class only refills movesLeft from it.
    moveRange = movesLeft = classMoveRange;
    game().currentSpell = nullptr;
    showPicture(normalPicture);
}

std::string TSpellCaster::spellStatistics() const {
    return statisticsText(texts(), spellAttacks, spellDamage);
}

void TSpellCaster::showSpellPoints() {
    display().setPanelSpellPoints(characterNumber, spellPoints);
}

// --- TCleric ------------------------------------------------------------------------------

TCleric::TCleric(std::string characterName, TPlayer* owner)
    : TSpellCaster(std::move(characterName), owner) {
    // Replaces the move range of 1 set by the base constructor with the class's own.
    setUpClass(classRow(TClassCode::cleric));
    setUpCasting(classRow(TClassCode::cleric));
}

void TCleric::finishAction() {
    TSpellCaster::finishAction();
    if (alive())
        showPicture(normalPicture);
}

void TCleric::updateSpellMenu() {
    TSpellCaster::updateSpellMenu();
}

bool TCleric::hasWoundedFriendHere() const {
    const TCharacter* f = otherOccupant();
    // The other cell may hold a foe, so the player is compared too; the cleric's own wounds do not
    // count.
    return f && f->player == player && f->life < f->maxLife;
}

} // namespace sk
