// PENDING: replaced by the spells work (shield effects and the spell lists).
#include "game/caster.h"

namespace sk {

TSorceror::TSorceror(std::string characterName, TPlayer* owner)
    : TSpellCaster(std::move(characterName), owner) {
    className = "Sorceress";
    armour.setAsRobes();
    meleeWeapon->setAsStaff(owner);
    setUpClass(1, 1, 50, "sorceress", "Sorceror", "2");
    setUpCasting("Sorceror", "sorceress");
    if (owner) {
        swordPicture = loadPicture("Sorceror" + colourName() + "2sword.bmp");
        shieldPicture = loadPicture("Sorceror" + colourName() + "2Shield.bmp");
    }
}

bool TSorceror::isTargetableBy(const TCharacter& other, int range) const {
    return TCharacter::isTargetableBy(other, range);
}
void TSorceror::takeDamage(int points) {
    TCharacter::takeDamage(points);
}
void TSorceror::finishAction() {
    TSpellCaster::finishAction();
}
void TSorceror::resetForTurn() {
    TSpellCaster::resetForTurn();
}
bool TSorceror::isVisibleTo(const TCharacter& other) const {
    return TCharacter::isVisibleTo(other);
}
void TSorceror::updateSpellMenu() {
    TSpellCaster::updateSpellMenu();
}
void TSorceror::buildSpellList() {}
bool TSorceror::magicShieldHiddenFrom(const TPlayer&) const {
    return false;
}
void TCleric::buildSpellList() {}

} // namespace sk
