// What every spell shares: when it may be cast, its menu hint, the common steps of a cast on
// the casting copy and of its effect on both copies.
#include "game/spell.h"
#include "game/rule_texts.h"

#include <algorithm>

#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/rolls.h"

namespace sk {

// Keeps a reference to the row, not a copy, so the row has to outlive the spell; addSpell also
// compares its address with the caster's table to prove the list order. The index and the menu
// keep their defaults here until addSpell sets them. A negative range is stored as a byte, so -1
// becomes 255, and buildHint turns it back.
TSpell::TSpell(TSpellCaster& owner, const TSpellRow& spellRow)
    : name(spellRow.name), spellCost(static_cast<std::uint8_t>(spellRow.cost)),
      spellRange(static_cast<std::uint8_t>(spellRow.range)), isPrivate(spellRow.isPrivate),
      castSound(spellRow.sound), caster(owner), description(spellRow.description),
      tableRow(spellRow) {}

bool TSpell::canCast() const {
    return caster.spellPoints >= spellCost;
}

// A spell without a menu, such as a trap, is passed over. For the others spellIndex serves as the
// entry's tag, so this works only after addSpell has set both fields.
void TSpell::setMenuEnabled(bool enabled) {
    if (menu != TSpellMenu::none)
        caster.display().setSpellMenuItemEnabled(menu, spellIndex, enabled);
}

std::string TSpell::buildHint() const {
    const ICatalogue& in = caster.texts();
    const std::string cost = std::to_string(spellCost);
    const std::string what = texts::piece(in, description, texts::hintNote);
    // Read back as a signed byte, a stored 255 is -1 again and marks a spell without a range,
    // whose hint then leaves the range out. A real range must therefore stay at 127 or below.
    if (static_cast<std::int8_t>(spellRange) < 0)
        return say(in, texts::selfSpellHint, {cost, what});
    return say(in, texts::spellHint, {cost, std::to_string(spellRange), what});
}

TGame& TSpell::game() const {
    return caster.game();
}
TDisplay& TSpell::display() const {
    return caster.display();
}
TEffects& TSpell::effects() const {
    return caster.effects();
}

void TSpell::becomeCurrent() {
    // The old aim has to be given up before currentSpell changes hands. There may be no selected
    // character, and then there is nothing to cancel.
    if (TCharacter* selected = caster.localPlayer().selectedCharacter())
        selected->cancelTargeting();
    game().currentSpell = this;
}

void TSpell::announceAndPay(int state, const TCharacter* target) {
    // Sets the state on the caster first, then uses the same state and target for the local prompt
    // and the announcement, so the three agree. A null target stands for a cast that names no
    // character.
    caster.actionState = static_cast<std::uint8_t>(state);
    caster.localPlayer().setAction(&caster, state, target);
    // The other copy reads English, and retells it in its reader's language.
    const ICatalogue& english = englishCatalogue();
    // A private spell tells the opponent only that something was cast; the full description would
    // give away the spell.
    game().send(msg::TSpellAnnounced{isPrivate ? caster.characterPrefix(english) +
                                                     say(english, texts::castsASpell)
                                               : caster.describeAction(english, state, target)});
    // Taking off at most what is left keeps the byte from wrapping: with 3 points and a cost of 5
    // the result is 0, where a plain subtraction would give 254.
    caster.spellPoints =
        static_cast<std::uint8_t>(caster.spellPoints - std::min(caster.spellPoints, spellCost));
    display().setPanelSpellPoints(caster.characterNumber, caster.spellPoints);
}

// Runs on the casting copy after the spell's message has gone out, so every field that resolve
// reads must be final by now. The spell stays current until resolve returns, and the caster's
// action is finished before the next character is selected.
void TSpell::completeCast() {
    display().disableActions();
    caster.deselect();
    resolve();
    game().currentSpell = nullptr;
    caster.finishAction();
    caster.localPlayer().selectNextCharacter();
}

// True on the opponent's copy alone; the caster's own user sees and hears a private spell in full.
bool TSpell::hiddenHere() const {
    return isPrivate && !caster.isLocal();
}

const std::string& TSpell::audibleCastSound() const {
    return hiddenHere() ? caster.spellCastSound : castSound;
}

// Adds to the caster's totals one spell and its points, healing as well as damage. Life Drain
// passes twice its amount to cover both.
void TSpell::countCast(int points) {
    ++caster.spellAttacks;
    caster.spellDamage += points;
}

std::string TSpell::colourName() const {
    // Colours 0 and 1 are the known ones. A caster without a player has no colour either and ends
    // the program the same way.
    if (!caster.player || caster.player->colour > 1)
        fatal(name + " - unknown player color");
    return colourWord(caster.player->colour);
}

TPicture TSpell::loadPicture(const std::string& fileName) const {
    return caster.game().picture(fileName);
}

// --- Families -----------------------------------------------------------------------------

msg::TSelfSpellCast TSelfSpell::castRecord() const {
    return {spellIndex, msg::TWho::of(&caster)};
}

TRangedSpell::TRangedSpell(TSpellCaster& owner, const TSpellRow& spellRow)
    : TSpell(owner, spellRow), diceCount(spellRow.dice) {}

// Carries the amount as it stands, so a cast must store its final amount before it asks for the
// record.
msg::TRangedSpellCast TRangedSpell::castRecord() const {
    return {spellIndex, msg::TWho::of(&caster), msg::TWho::of(target), amount};
}

int TRangedSpell::rollAmount() {
    return game().rollDice(diceCount);
}

TOutcomes TRangedSpell::fairRoll(const TCharacter&) const {
    return rolls::diceSum(diceCount);
}

// Follows the steps of a cast on probabilities instead of dice: the roll, the resistance of a
// hostile spell, then the limit of 0..20. It must change together with afterResistance and
// asAmount, or the expected amounts no longer match those that are sent.
TOutcomes TRangedSpell::fairAmounts(const TCharacter& victim) const {
    const TOutcomes roll = fairRoll(victim);
    return (isHostile ? rolls::resistible(roll, victim.resistance) : roll).map(asAmount);
}

// A friendly spell stops at the first condition and makes no resistance roll. For a hostile one
// two calls may give different answers, so a cast calls this once for each victim and sends the
// result.
int TRangedSpell::afterResistance(TCharacter& victim, int points) const {
    if (isHostile && victim.resists(0))
        return rolls::resisted(points);
    return points;
}

// The limit comes before the narrowing: 27 becomes 20, and -3 becomes 0 instead of wrapping to
// 253.
std::uint8_t TRangedSpell::asAmount(int points) {
    return static_cast<std::uint8_t>(std::clamp(points, 0, 20));
}

TCharacter* TRangedSpell::living(TCharacter* c) {
    return c && c->alive() ? c : nullptr;
}

// Every spell that flies is shown in the caster's colour or checks it: an unknown colour
// ends the program at once rather than at the first cast.
TOtherSquareSpell::TOtherSquareSpell(TSpellCaster& owner, const TSpellRow& spellRow)
    : TRangedSpell(owner, spellRow) {
    const std::string colour = colourName();
    const std::string stem(spellRow.picture);
    switch (spellRow.flight) {
    case TSpellFlight::none:
        break;
    case TSpellFlight::one:
        setFlight(stem + ".bmp");
        break;
    case TSpellFlight::four:
        setFlights(stem);
        break;
    // The colour word goes between the stem and the direction letter, so the files are named stem,
    // colour, then "L.bmp" and so on.
    case TSpellFlight::fourColoured:
        setFlights(stem + colour);
        break;
    }
}

void TOtherSquareSpell::animateFlight() {
    if (!target)
        return;
    // The flight runs between the centres of the two figures: a glyph at left 100 with width 40
    // starts it at 120.
    const TGlyph& from = caster.boardGlyph();
    const TGlyph& to = target->boardGlyph();
    effects().animateFlight(from.left + from.width / 2, from.top + from.height / 2,
                            to.left + to.width / 2, to.top + to.height / 2, flyLeft, flyRight,
                            flyUp, flyDown);
}

// Leaves the caster in the casting picture; the resolve that calls this puts the normal one back
// after the effect.
void TOtherSquareSpell::showCasting() {
    caster.showPicture(caster.castPicture);
    // The flight would show the opponent where a private spell goes, so it is left out together
    // with its sound.
    if (!hiddenHere()) {
        effects().playSound(caster.spellFlySound, false);
        animateFlight();
    }
    // Played to its end, so the damage or healing that follows in resolve shows only after the
    // sound.
    effects().playSound(audibleCastSound(), true);
}

void TOtherSquareSpell::setFlight(const std::string& fileName) {
    flyLeft = flyRight = flyUp = flyDown = loadPicture(fileName);
}

void TOtherSquareSpell::setFlights(const std::string& stem) {
    flyLeft = loadPicture(stem + "L.bmp");
    flyRight = loadPicture(stem + "R.bmp");
    flyUp = loadPicture(stem + "U.bmp");
    flyDown = loadPicture(stem + "D.bmp");
}

} // namespace sk
