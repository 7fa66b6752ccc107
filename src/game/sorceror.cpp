// The sorceress: her figures and what an active Magic Shield does to her.
#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"

namespace sk {

TSorceror::TSorceror(std::string characterName, TPlayer* owner)
    : TSpellCaster(std::move(characterName), owner) {
    setUpClass(classRow(TClassCode::sorceress));
    setUpCasting(classRow(TClassCode::sorceress));
    if (owner) {
        swordPicture = loadPicture("Sorceror" + colourName() + "2sword.bmp");
        shieldPicture = loadPicture("Sorceror" + colourName() + "2Shield.bmp");
    }
}

// A player that has seen the shield can neither fight, shoot nor aim a spell at her.
namespace {
bool shieldKnownTo(const TSorceror& s, const TCharacter& other) {
    return s.magicShield && other.player != s.player &&
           !s.magicShield->hiddenFrom.holds(other.player);
}
} // namespace

bool TSorceror::isVisibleTo(const TCharacter& other) const {
    return !shieldKnownTo(*this, other);
}

bool TSorceror::isTargetableBy(const TCharacter& other, int range) const {
    return !shieldKnownTo(*this, other) && TCharacter::isTargetableBy(other, range);
}

bool TSorceror::magicShieldHiddenFrom(const TPlayer& p) const {
    return magicShield && magicShield->hiddenFrom.holds(&p);
}

void TSorceror::revealMagicShield() {
    if (magicShield)
        magicShield->reveal();
}

// The shield turns every damage away, and the blow gives it away.
void TSorceror::takeDamage(int points) {
    if (!magicShield) {
        TCharacter::takeDamage(points);
        return;
    }
    magicShield->reveal();
    effects().playSound(magicShield->hitSound, true);
}

// With a shield up, her picture keeps showing it.
void TSorceror::finishAction() {
    TSpellCaster::finishAction();
    if (alive() && !magicShield)
        showPicture(normalPicture);
}

void TSorceror::resetForTurn() {
    TSpellCaster::resetForTurn();
    if (!magicShield)
        return;
    game().send(msg::TShieldEnds{msg::TWho::of(this)});
    endMagicShield();
}

void TSorceror::endMagicShield() {
    if (magicShield)
        magicShield->hiddenFrom.clear();
    magicShield = nullptr;
    showPicture(normalPicture);
}

void TSorceror::setMagicSword(bool sword) {
    meleeWeapon->setAs(sword ? TMagicSword::weapon : classRow(classCode()).melee, player);
}

void TSorceror::updateSpellMenu() {
    TSpellCaster::updateSpellMenu();
}

} // namespace sk
