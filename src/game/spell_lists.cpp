// The eight spells of each caster class. A spell's position in the list is its index in
// every spell message and the tag of its menu entry; the menus show them in another order.
#include <memory>

#include "game/caster.h"
#include "game/display.h"
#include "game/fatal.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"

namespace sk {

namespace {

// Appends the spell and ties it to its menu entry: index, tag and hint.
void addSpell(TSpellCaster& caster, std::unique_ptr<TSpell> spell) {
    const int index = static_cast<int>(caster.spells.size());
    if (&spell->tableRow != &spellRow(caster.classCode(), index))
        fatal(spell->name + " stands out of its place in the spell list");
    spell->spellIndex = static_cast<std::int8_t>(index);
    spell->menu = caster.spellMenu();
    caster.display().bindSpellMenuItem(spell->menu, index, spell->buildHint());
    caster.spells.push_back(std::move(spell));
}

// A spell whose kind serves several rows, made with its row of the caster's table.
template <typename T> std::unique_ptr<TSpell> made(TSpellCaster& caster, int index) {
    return std::make_unique<T>(caster, spellRow(caster.classCode(), index));
}

template <typename T> std::unique_ptr<TSpell> made(TSpellCaster& caster) {
    return std::make_unique<T>(caster);
}

} // namespace

void TCleric::buildSpellList() {
    spells.clear();
    addSpell(*this, made<TSelfOrOtherSpell>(*this, cleric::firstAid));
    addSpell(*this, made<TFriendlyOtherSquareSpell>(*this, cleric::sendAid));
    addSpell(*this, made<TSelfOrOtherSpell>(*this, cleric::heal));
    addSpell(*this, made<TFriendlyOtherSquareSpell>(*this, cleric::sendHeal));
    addSpell(*this, made<TStaticSpell>(*this, cleric::holySymbol));
    addSpell(*this, made<TReveal>(*this, cleric::reveal));
    addSpell(*this, made<TSpeed>(*this, cleric::speed));
    addSpell(*this, made<TLifeDrain>(*this));
}

void TSorceror::buildSpellList() {
    spells.clear();
    addSpell(*this, made<TMagicSword>(*this));
    addSpell(*this, made<TMagicShield>(*this));
    addSpell(*this, made<TStaticSpell>(*this, sorceress::rune));
    addSpell(*this, made<TReveal>(*this, sorceress::reveal));
    addSpell(*this, made<TSpeed>(*this, sorceress::speed));
    addSpell(*this, made<TFireball>(*this));
    addSpell(*this, made<TTeleport>(*this));
    addSpell(*this, made<TLightningBolt>(*this));
}

} // namespace sk
