#include "game/spell.h"

#include "game/caster.h"
#include "game/display.h"

namespace sk {

bool TSpell::canCast() const {
    return caster.spellPoints >= spellCost;
}

void TSpell::setMenuEnabled(bool enabled) {
    if (menu != TSpellMenu::none)
        caster.display().setSpellMenuItemEnabled(menu, spellIndex, enabled);
}

std::string TSpell::buildHint() const {
    const std::string range =
        static_cast<std::int8_t>(spellRange) < 0 ? std::string("self") : std::to_string(spellRange);
    return "~(Points: " + std::to_string(spellCost) + ", Range: " + range + ")  " + description;
}

} // namespace sk
