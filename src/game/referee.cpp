/*
 * Checks the messages of the other side's turn against the order and the rules of play, and throws
 * a protocol error at the first one that does not fit. Each message method brings the account up
 * to the current turn, tests the message against what pending_ expects and what the character has
 * done so far, and then records the new state. Rolled amounts are compared with the outcomes the
 * weapon and armour allow, and are also passed to a luck count. The checks read the board as it
 * stood before the message, so a method must run before its message takes effect: a step looks at
 * the square being left, a blow at whether the foe still stands.
 */
#include "game/referee.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "game/rule_texts.h"

namespace sk {

// --- Book-keeping -------------------------------------------------------------------------

// A new turn of the other side starts the account afresh; the spell points carry on. The
// blows of a parting shot that killed the mover need no step after them.
void TReferee::sync() {
    // Counts messages, so that observe can note at which one a luck line arose.
    ++messages_;
    // Has to come before the order checks: with the mover dead, a pending moreParting would make
    // the next action look out of order.
    if (pending_.next == TNext::moreParting && !(pending_.foe && pending_.foe->alive()))
        pending_ = {};
    if (game_.turnNumber == turn_)
        return;
    turn_ = game_.turnNumber;
    started_ = false;
    pending_ = {};
    // Clears steps and flags, then gives the characters of the side their class range again.
    actors_ = {};
    if (const TPlayer* p = side())
        for (const TCharacter* c : p->characters)
            actors_[c->characterNumber].range = c->classMoveRange;
}

// An action's message has come: the turn-start messages are over.
void TReferee::began() {
    sync();
    started_ = true;
}

// Always throws, so the lines after a failed check do not run. What sync or began changed before
// the check stays changed.
void TReferee::refuse(const std::string& rule, const std::string& detail) const {
    throw TProtocolError(rule + ": " + detail);
}

// The message must be the one the order of the action asks for next.
void TReferee::expect(TNext next, const char* what) {
    // Callers that may also follow a fight test for moreBlows themselves before asking for
    // anything, because moreBlows does not count as anything here.
    if (pending_.next == next)
        return;
    if (pending_.next == TNext::anything || pending_.next == TNext::moreBlows)
        refuse(outOfOrder, std::string(what) + " where none was begun");
    refuse(outOfOrder, std::string(what) + " in the middle of another action's messages");
}

TReferee::TActor& TReferee::actor(const TCharacter& c) {
    return actors_[c.characterNumber % actors_.size()];
}

// A negative entry means that nothing has been counted yet, and the first use fills it with the
// caster's maximum. The reference lets the caller change the stored value.
int& TReferee::points(const TSpellCaster& caster) {
    int& p = points_[caster.characterNumber % points_.size()];
    if (p < 0)
        p = caster.maxSpellPoints;
    return p;
}

bool TReferee::sendersOwn(const TCharacter& c) const {
    return c.player == side();
}

// The flags belong to the turn in turn_. Until a message of the current turn has come they
// describe an older turn, so the answer is no.
bool TReferee::doneThisTurn(const TCharacter& c) const {
    if (turn_ != game_.turnNumber)
        return false;
    const TActor& a = actors_[c.characterNumber % actors_.size()];
    return a.acted || a.finished;
}

// Gives the same answer as points, but leaves an unset entry unset because the method is const.
int TReferee::spellPointsOf(const TSpellCaster& caster) const {
    const int p = points_[caster.characterNumber % points_.size()];
    return p < 0 ? caster.maxSpellPoints : p;
}

// True while the sender still has to complete something: an action whose messages are not
// finished, or a living caster that acted or used up its steps without being marked finished.
bool TReferee::actionEndOwed() const {
    if (turn_ != game_.turnNumber)
        return false; // nothing of the other side's turn has come
    // Repeats sync's test for a fallen mover, since this const method cannot clear pending_ and no
    // later message may have done so yet.
    const bool partingOver = pending_.next == TNext::moreParting &&
                             !(pending_.foe && pending_.foe->alive()); // the mover fell
    if (pending_.next != TNext::anything && pending_.next != TNext::moreBlows && !partingOver)
        return true;
    if (const TPlayer* p = side())
        for (const TCharacter* c : p->characters) {
            const TActor& a = actors_[c->characterNumber % actors_.size()];
            // With a range of 3 this holds after the third step. The test for more than 0 steps
            // keeps a character with range 0 from counting as moved.
            const bool lastStep = a.steps > 0 && a.steps == a.range; // the move is over
            if (c->asCaster() && c->alive() && !a.finished && (a.acted || lastStep))
                return true;
        }
    return false;
}

// May be null when neither player is set, which is why sync, observe and actionEndOwed test the
// result.
const TPlayer* TReferee::side() const {
    return side_ ? side_ : game_.remotePlayer;
}

// A character may begin an action only once a turn, and not after it has stepped.
void TReferee::requireFree(const TCharacter& c) {
    const TActor& a = actor(c);
    if (!(a.steps == 0))
        refuse(secondAction, c.name + " has already moved this turn");
    if (!(!a.acted && !a.spedUp && !a.finished))
        refuse(secondAction, c.name + " has already acted this turn");
}

// The sign of better tells which way the sender gains: +1 when a high value helps it, -1 when a
// low one does, as with parting blows against its own mover.
void TReferee::observe(TLuckKind kind, const TOutcomes& fair, int value, int better) {
    if (!luck_.observe(kind, fair, value, better) || !side())
        return;
    luckLine_ = say(game_.texts(), texts::luckyDice, {side()->name});
    luckLineAfter_ = messages_;
    game_.effects().logDebug(luckLine_ + " (" + luckKindName(kind) + ")");
}

// --- Turns --------------------------------------------------------------------------------

void TReferee::turnEnds() {
    // Setting turn_ to -1 closes the account, so the next message opens a new one and doneThisTurn
    // answers no in between. A fight may stop at moreBlows, as no message closes it.
    sync();
    if (pending_.next != TNext::anything && pending_.next != TNext::moreBlows)
        refuse(outOfOrder, "the turn ends in the middle of an action's messages");
    turn_ = -1;
}

// Uses sync rather than began, so started_ stays false and further turn-start messages can follow.
void TReferee::engagement(bool engaged) {
    sync();
    if (!(!started_))
        refuse(outOfOrder, "an engagement message after the turn began");
    if (!(!engaged))
        refuse(unfairRoll, "an assassin's engagement is cleared at its turn start");
}

void TReferee::shieldEnds(const TSorceror& sorceress) {
    sync();
    if (!(!started_))
        refuse(outOfOrder, "a shield's end after the turn began");
    if (!(sorceress.magicShield != nullptr))
        refuse(outOfOrder, sorceress.name + " has no shield to end");
}

// --- Moving -------------------------------------------------------------------------------

// Leaving a foe's square costs a disengage roll, as the mover's copy decides it: not from a
// shielded sorceress, not from an unseen assassin that is not engaged, never for an
// assassin unseen by the foe. An assassin's first step is left alone: whether its last
// action ended unseen is known to its own copy only.
bool TReferee::mustHaveDisengaged(const TCharacter& mover) {
    // Looks at the square the mover is still in, and at its steps before this one is counted. The
    // call to asAssassin on the foe is not tested for null, so it relies on hiddenFrom being true
    // for assassins alone.
    const TCharacter* f = mover.otherOccupant();
    if (!f || f->player == mover.player || f->hasMagicShield())
        return false;
    if (mover.asAssassin() && (actor(mover).steps == 0 || mover.hiddenFrom(*f->player)))
        return false;
    if (f->hiddenFrom(*mover.player) && !f->asAssassin()->engaged)
        return false;
    return true;
}

// A character that fought, shot, cast or finished takes no further step, nor escapes a foe
// for one.
void TReferee::requireMayStep(const TCharacter& mover) {
    const TActor& a = actor(mover);
    if (!(!a.acted))
        refuse(stepAfterAction, mover.name + " has already acted this turn");
    if (!(!a.finished))
        refuse(secondAction, mover.name + "'s action is already over");
}

void TReferee::step(TCharacter& mover) {
    began();
    TActor& a = actor(mover);
    const TNext n = pending_.next;
    // Two messages free the mover from its foe: its own escape, or a parting blow that it
    // survived. In the second case the mover is pending_.foe, because who is the striker.
    const bool disengaged = (n == TNext::stepAfterEscape && pending_.who == &mover) ||
                            (n == TNext::moreParting && pending_.foe == &mover);
    if (n != TNext::anything && n != TNext::moreBlows && !disengaged &&
        !(n == TNext::afterInvisible && pending_.who == &mover))
        refuse(outOfOrder, mover.name + "'s step in the middle of another action's messages");
    requireMayStep(mover);
    // With a range of 3, the steps counted as 0, 1 and 2 pass and the fourth step is refused.
    if (!(a.steps < a.range))
        refuse(tooManySteps, mover.name + " has " + std::to_string(a.range) + " steps this turn");
    if (!(!mover.asAssassin() || a.steps > 0 || a.rolled))
        refuse(outOfOrder, "an assassin's move begins with its invisibility roll");
    if (!(disengaged || !mustHaveDisengaged(mover)))
        refuse(outOfOrder, mover.name + " leaves a foe's square without the disengage roll");
    // Counted after the checks, since mustHaveDisengaged treats an assassin with 0 steps
    // differently. Clearing pending_ makes one escape good for one step.
    ++a.steps;
    pending_ = {};
}

// The announcement names nobody. After an invisibility roll the assassin that rolled is kept as
// the mover for partingBlow to compare; otherwise it stays null and partingBlow accepts any mover
// of the sender.
void TReferee::partingShot() {
    began();
    TCharacter* mover = nullptr;
    if (pending_.next == TNext::afterInvisible)
        mover = pending_.who;
    else if (pending_.next != TNext::anything && pending_.next != TNext::moreBlows)
        expect(TNext::anything, "a parting shot");
    pending_ = {TNext::partingBlow, mover};
}

void TReferee::observeEscape(const TCharacter& mover, const TCharacter& foe, bool escaped) {
    const double caught = rolls::partingShotChance(foe.classMoveRange, actor(mover).range);
    observe(TLuckKind::escape, TOutcomes::chanceOf(1 - caught), escaped ? 1 : 0, +1);
}

void TReferee::gotAway(TCharacter& mover) {
    began();
    if (!(pending_.next == TNext::afterInvisible && pending_.who == &mover) &&
        pending_.next != TNext::moreBlows)
        expect(TNext::anything, "an escape");
    const TCharacter* f = mover.otherOccupant();
    if (!(f && f->player != mover.player))
        refuse(outOfOrder, mover.name + " has no foe to escape");
    requireMayStep(mover);
    observeEscape(mover, *f, true);
    // From here the next message has to be this mover's step. Whether it has a step left is
    // checked there.
    pending_ = {TNext::stepAfterEscape, &mover};
}

// Records that the roll was made, whatever its result. The state it leaves is accepted by this
// assassin's step, escape or idle end, and by a parting shot.
void TReferee::invisibilityRoll(TAssassin& assassin) {
    began();
    if (pending_.next != TNext::moreBlows)
        expect(TNext::anything, "an invisibility roll");
    TActor& a = actor(assassin);
    if (!(a.steps == 0 && !a.acted && !a.finished))
        refuse(secondAction, assassin.name + " rolls for invisibility after it acted");
    a.rolled = true;
    pending_ = {TNext::afterInvisible, &assassin};
}

void TReferee::idleEnd(TAssassin& assassin) {
    began();
    if (!(pending_.next == TNext::afterInvisible && pending_.who == &assassin))
        refuse(outOfOrder, "an idle end without its invisibility roll");
    // From now on both requireFree and requireMayStep refuse this assassin for the rest of the
    // turn.
    actor(assassin).finished = true;
    pending_ = {};
}

// --- Fighting -----------------------------------------------------------------------------

void TReferee::fightAnnounced() {
    began();
    if (pending_.next != TNext::moreBlows)
        expect(TNext::anything, "a fight");
    // Leaves the striker open, so firstBlow takes any character of the sender that is free to
    // fight.
    pending_ = {TNext::firstBlow};
}

// Does not mark the assassin as acted, because firstBlow runs requireFree on it again and would
// refuse the blow.
void TReferee::surprise(TAssassin& assassin, bool success) {
    began();
    if (pending_.next != TNext::moreBlows)
        expect(TNext::anything, "a surprise attack");
    requireFree(assassin);
    const TCharacter* f = assassin.otherOccupant();
    if (!(f && f->player != assassin.player && assassin.hiddenFrom(*f->player)))
        refuse(outOfOrder, "a surprise attack needs a foe that cannot see " + assassin.name);
    observe(TLuckKind::surprise,
            TOutcomes::chanceOf(rolls::percentChance(assassin.invisibilityChance)), success ? 1 : 0,
            +1);
    // The last value marks a surprise attempt and is set even when it failed, so that firstBlow
    // lets the unseen assassin strike. A failure costs the bonus, which becomes 0.
    pending_ = {
        TNext::firstBlow, &assassin, nullptr, 0, success ? assassin.surpriseBonus : 0, true};
}

// The state left by the previous message decides which check applies. After a killing parting
// blow, began has already cleared that state, so another blow ends in the default case.
void TReferee::blow(TCharacter& striker, int amount) {
    began();
    switch (pending_.next) {
    case TNext::firstBlow:
        firstBlow(striker, amount);
        return;
    case TNext::partingBlow:
        partingBlow(striker, amount);
        return;
    case TNext::moreBlows:
    case TNext::moreParting:
        furtherBlow(striker, amount);
        return;
    default:
        refuse(outOfOrder, "a blow outside a fight or a parting shot");
    }
}

void TReferee::firstBlow(TCharacter& striker, int amount) {
    if (!(sendersOwn(striker)))
        refuse(outOfOrder, striker.name + " is not the sender's to fight with");
    if (!(!pending_.who || pending_.who == &striker))
        refuse(outOfOrder, "the surprise attack was not " + striker.name + "'s");
    // Fighting needs a character without steps this turn; marking it as acted below then bars
    // later steps and a second action.
    requireFree(striker);
    TCharacter* f = striker.otherOccupant();
    if (!(f && striker.hasFoeToFight()))
        refuse(outOfOrder, striker.name + " has no foe it may fight");
    const TAssassin* a = striker.asAssassin();
    if (!(pending_.surprise || !(a && a->hiddenFrom(*f->player))))
        refuse(outOfOrder, "an unseen assassin's attack is a surprise attempt");
    const TOutcomes fair =
        rolls::damageOutcomes(striker.meleeWeapon->damage, pending_.bonus, f->armour.protection);
    checkRoll(fair, amount, [&] {
        return striker.name + "'s blow with a " + striker.meleeWeapon->name + " against " +
               f->armour.name;
    });
    observe(TLuckKind::meleeBlow, fair, amount, +1);
    actor(striker).acted = true;
    // Counts this blow as the first and keeps its bonus for the rest of the fight. The surprise
    // mark is not carried over.
    pending_ = {TNext::moreBlows, &striker, f, 1, pending_.bonus};
}

// The foe left behind strikes the mover; the mover's copy rolls for it.
void TReferee::partingBlow(TCharacter& striker, int amount) {
    TCharacter* mover = striker.otherOccupant();
    if (!(!sendersOwn(striker) && mover && sendersOwn(*mover)))
        refuse(outOfOrder, "a parting shot is struck by a foe of the mover");
    if (!(!pending_.who || pending_.who == mover))
        refuse(outOfOrder, "the parting shot strikes another character than the one that rolled");
    const TOutcomes fair = rolls::damageOutcomes(striker.meleeWeapon->damage, striker.damageBonus,
                                                 mover->armour.protection);
    checkRoll(fair, amount, [&] {
        return striker.name + "'s parting blow with a " + striker.meleeWeapon->name + " against " +
               mover->armour.name;
    });
    // The first parting blow shows that the mover failed to get away, so the failed escape is
    // counted here, once, and not again for further blows.
    observeEscape(*mover, striker, false);
    observe(TLuckKind::partingBlow, fair, amount, -1);
    pending_ = {TNext::moreParting, &striker, mover, 1};
}

void TReferee::furtherBlow(TCharacter& striker, int amount) {
    TCharacter* f = pending_.foe;
    if (!(&striker == pending_.who))
        refuse(outOfOrder, "a blow outside a fight or a parting shot");
    // With two blows per fight, the first leaves the count at 1, the second passes and makes it 2,
    // and a third is refused. The foe must also be alive and still share the striker's square.
    if (!(pending_.blows < striker.blowsPerFight && f && f->alive() &&
          striker.otherOccupant() == f))
        refuse(tooManyBlows, striker.name + " strikes " + std::to_string(striker.blowsPerFight) +
                                 (striker.blowsPerFight == 1 ? " blow" : " blows") +
                                 " while its foe stands");
    // The state tells whose blow it is. In a parting shot the striker is the sender's foe, so its
    // own damage bonus applies and a high amount counts against the sender's luck.
    const bool parting = pending_.next == TNext::moreParting;
    const TOutcomes fair =
        rolls::damageOutcomes(striker.meleeWeapon->damage,
                              parting ? striker.damageBonus : pending_.bonus, f->armour.protection);
    checkRoll(fair, amount, [&] {
        return striker.name + "'s blow with a " + striker.meleeWeapon->name + " against " +
               f->armour.name;
    });
    observe(parting ? TLuckKind::partingBlow : TLuckKind::meleeBlow, fair, amount,
            parting ? -1 : +1);
    ++pending_.blows;
}

void TReferee::shotAnnounced() {
    began();
    if (pending_.next != TNext::moreBlows)
        expect(TNext::anything, "a shot");
    pending_ = {TNext::shot};
}

// Needs the announcement directly before it and a shooter that has neither moved nor acted.
void TReferee::shot(TFighter& shooter, const TCharacter& target, int amount) {
    began();
    expect(TNext::shot, "a shot without its announcement");
    requireFree(shooter);
    if (!(!shooter.hasFoeToFight()))
        refuse(shotInMelee, shooter.name + " has a foe beside it");
    const TOutcomes fair = rolls::damageOutcomes(shooter.missileWeapon->damage, shooter.damageBonus,
                                                 target.armour.protection);
    checkRoll(fair, amount, [&] {
        return shooter.name + "'s " + shooter.missileWeapon->name + " against " +
               target.armour.name;
    });
    observe(TLuckKind::missile, fair, amount, +1);
    actor(shooter).acted = true;
    // Nothing may follow from the same announcement, so one announcement covers one missile.
    pending_ = {};
}

} // namespace sk
