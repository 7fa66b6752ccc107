// PENDING: the spell handlers arrive with the spells work; until then they do nothing.
#include "game/controller.h"

namespace sk {

void TController::cmAidHealItemClick(int) {}
void TController::FriendlyOtherSquareSpellItemClick(int) {}
void TController::HostileOtherSquareSpellItemClick(int) {}
void TController::SelfSpellItemClick(int) {}
void TController::MagicSwordItemClick(int) {}
void TController::TeleportItemClick(int) {}
void TController::holySymbolItemClick() {}
void TController::runeItemClick() {}
void TController::spellMenuItemClick(int) {}
void TController::squareGlassBtnClick(int) {}
void TController::boardImageMouseUp(int, int) {}
TSpell* TController::spellOfSelected(int) const { return nullptr; }
void TController::castAtCharacter(TCharacter&) {}

} // namespace sk
