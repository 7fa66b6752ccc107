// The eight spells of each caster class. A spell's position in the list is its index in
// every spell message and the tag of its menu entry; the menus show them in another order.
#include <memory>

#include "game/caster.h"
#include "game/display.h"
#include "game/spell_other_square.h"
#include "game/spell_same_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"

namespace sk {

namespace {

// Appends the spell and ties it to its menu entry: index, tag and hint.
void addSpell(TSpellCaster& caster, std::unique_ptr<TSpell> spell) {
    const int index = static_cast<int>(caster.spells.size());
    spell->spellIndex = static_cast<std::int8_t>(index);
    spell->menu = caster.spellMenu();
    caster.display().bindSpellMenuItem(spell->menu, index, spell->buildHint());
    caster.spells.push_back(std::move(spell));
}

template <typename T, typename SetUp>
std::unique_ptr<TSpell> made(TSpellCaster& caster, SetUp setUp) {
    auto spell = std::make_unique<T>(caster);
    setUp(*spell);
    return spell;
}

template <typename T> std::unique_ptr<TSpell> made(TSpellCaster& caster) {
    return std::make_unique<T>(caster);
}

} // namespace

void TCleric::buildSpellList() {
    spells.clear();
    addSpell(*this, made<TSelfOrOtherSpell>(*this, [](auto& s) { s.setAsFirstAid(); }));
    addSpell(*this, made<TFriendlyOtherSquareSpell>(*this, [](auto& s) { s.setAsSendAid(); }));
    addSpell(*this, made<TSelfOrOtherSpell>(*this, [](auto& s) { s.setAsHeal(); }));
    addSpell(*this, made<TFriendlyOtherSquareSpell>(*this, [](auto& s) { s.setAsSendHeal(); }));
    addSpell(*this, made<TStaticSpell>(*this, [](auto& s) { s.setAsHolySymbol(); }));
    addSpell(*this, made<TReveal>(*this));
    addSpell(*this, made<TSpeed>(*this));
    addSpell(*this, made<TLifeDrain>(*this));
}

void TSorceror::buildSpellList() {
    spells.clear();
    addSpell(*this, made<TMagicSword>(*this));
    addSpell(*this, made<TMagicShield>(*this));
    addSpell(*this, made<TStaticSpell>(*this, [](auto& s) { s.setAsRune(); }));
    addSpell(*this, made<TReveal>(*this));
    addSpell(*this, made<TSpeed>(*this));
    addSpell(*this, made<TFireball>(*this));
    addSpell(*this, made<TTeleport>(*this));
    addSpell(*this, made<TLightningBolt>(*this));
}

} // namespace sk
