// Holy Symbol and Rune: laying a trap, revealing it and setting it off.
#include "game/spell_trap.h"

#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/rolls.h"

namespace sk {

TStaticSpell::TStaticSpell(TSpellCaster& owner, const TSpellRow& row)
    : TSameSquareSpell(owner, row) {
    isHostile = true;
    glyphPicture_ = loadPicture(std::string(row.picture) + colourName() + "1.bmp");
}

// Destroying a laid trap is what takes its symbol off the display. A trap that was never laid,
// such as the one in the spell list, still has id 0 and removes nothing.
TStaticSpell::~TStaticSpell() {
    if (glyphDisplay_ && glyphId_ != 0)
        glyphDisplay_->removeTrapSymbol(glyphId_);
}

std::unique_ptr<TStaticSpell> newTrapSpell(TSpellCaster& caster) {
    const TSpellRow& row = caster.classCode() == TClassCode::cleric
                               ? clericSpells[cleric::holySymbol]
                               : sorceressSpells[sorceress::rune];
    return std::make_unique<TStaticSpell>(caster, row);
}

std::unique_ptr<TStaticSpell> TStaticSpell::newLikeThis() const {
    return std::make_unique<TStaticSpell>(caster, tableRow);
}

// One trap per player and square.
bool TStaticSpell::canCast() const {
    return TSpell::canCast() && caster.square && !caster.square->hasTrapOf(*caster.player);
}

// Puts each outcome through asAmount, the same conversion castTrap() applies to the real roll.
TOutcomes TStaticSpell::fairAmounts(const TCharacter& victim) const {
    return fairRoll(victim).map(asAmount);
}

msg::TTrapLaid TStaticSpell::trapRecord() const {
    return {msg::TWho::of(&caster), amount, resistRoll};
}

void TStaticSpell::cast() {
    castTrap(newLikeThis());
}

void TStaticSpell::resolve() {
    if (square)
        return; // already lying on the board
    std::unique_ptr<TStaticSpell> trap = newLikeThis();
    trap->amount = amount;
    trap->resistRoll = resistRoll;
    layTrap(std::move(trap));
}

void TStaticSpell::castTrap(std::unique_ptr<TStaticSpell> trap) {
    if (!trap)
        return;
    // The trap may go off and be gone inside layTrap; only these outlive it.
    TSpellCaster& c = trap->caster;
    TGame& g = c.game();
    trap->becomeCurrent();
    trap->announceAndPay(actions::castingOnSquare, nullptr);
    // Amount and resistance roll must both be set before trapRecord() is built, since the record
    // carries them. They must also be set before layTrap(), which can set the trap off at once.
    trap->amount = asAmount(trap->rollAmount());
    trap->resistRoll = static_cast<std::uint8_t>(g.rollPercent());
    g.send(trap->trapRecord());
    g.display().disableActions();
    c.deselect();
    layTrap(std::move(trap));
    g.currentSpell = nullptr;
    c.finishAction();
    c.localPlayer().selectNextCharacter();
}

// Does nothing when there is no trap, its caster has no square or the trap already lies somewhere.
// The trap is owned by the parameter, so a refused one is destroyed on return.
void TStaticSpell::layTrap(std::unique_ptr<TStaticSpell> trap) {
    if (!trap || !trap->caster.square || trap->square)
        return;
    // These references are taken before the move into the square below, which leaves the trap
    // pointer empty.
    TStaticSpell& t = *trap;
    TSpellCaster& c = t.caster;
    TNormalSquare& where = *c.square;
    t.square = &where;
    where.addTrap(std::move(trap));
    t.showLaying(where);
    // Counted for every trap laid, whether or not a foe is there to set it off.
    ++c.spellAttacks;
    TCharacter* foe = c.otherOccupant();
    if (foe && foe->player != c.player) {
        // Takes the trap off the square before it goes off and keeps it alive in spent, because
        // trip() still runs on it. It is destroyed at the end of this block, and its symbol goes
        // with it.
        std::unique_ptr<TTrap> spent = where.takeTrap(&t);
        t.trip(*foe);
    }
}

void TStaticSpell::showLaying(TNormalSquare& where) {
    TDisplay& d = display();
    const TBevel& b = d.squareBevel(where.column, where.row);
    // The display is remembered along with the id so that the destructor can remove the symbol.
    glyphDisplay_ = &d;
    glyphId_ = d.addTrapSymbol(glyphPicture_, b.left + glyphOffsetX, b.top + glyphOffsetY, false);
    caster.showPicture(caster.castPicture);
    // The two sides hear different sounds, and only the layer's side has the symbol made visible
    // just below.
    effects().playSound(caster.isLocal() ? caster.spellFlySound : caster.spellCastSound, true);
    if (caster.isLocal())
        d.setTrapSymbolVisible(glyphId_, true);
    caster.showPicture(caster.normalPicture);
}

const TPlayer& TStaticSpell::layer() const {
    return *caster.player;
}

void TStaticSpell::reveal() {
    // Set even when there is no symbol to show, because describeTraps() writes this flag as part
    // of the state.
    revealed = true;
    if (glyphId_ == 0)
        return;
    display().setTrapSymbolVisible(glyphId_, true);
    effects().processEvents();
}

void TStaticSpell::showSymbolToAll(bool all) {
    // With all false, the symbol still shows if the trap has been revealed or its caster is local.
    if (glyphId_ != 0)
        display().setTrapSymbolVisible(glyphId_, all || revealed || caster.isLocal());
}

// Sets the trap off on the victim. It overwrites amount when the victim resists, so it may run
// only once for a trap. layTrap() has already taken the trap off its square when it calls this.
void TStaticSpell::trip(TCharacter& victim) {
    reveal();
    effects().playSound(caster.spellFlySound, false);
    target = &victim;
    // The roll was drawn when the trap was laid and travelled in "st": both copies compare
    // the same number, and a stored 0 must not draw a fresh roll.
    if (rolls::percentSucceeds(resistRoll, victim.resistance))
        amount = static_cast<std::uint8_t>(rolls::resisted(amount));
    effects().playSound(castSound, true);
    victim.takeDamage(amount);
    // Adds the amount after resistance, the same figure that was handed to takeDamage().
    caster.spellDamage += amount;
}

} // namespace sk
