/*
 * Makes one copy cheat as its messages go out. TCheater::after() counts each message and hands it
 * to the method for its kind of cheat; extraStep() and secondBlow() return forged messages through
 * cheat(), which notes where the first one falls. spendNothing() forges none but refills the
 * caster's points in the copy's own game. The maxRolls kind works through TMaxDice, so after()
 * adds nothing for it and firstCheat() stays -1.
 */
#include "harness/cheat.h"

#include <stdexcept>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/spell.h"
#include "game/spell_same_square.h"
#include "session/wire/framing.h"

namespace sk {

namespace {

struct TNamed {
    TCheatKind kind;
    const char* name;
};
constexpr TNamed kNames[] = {{TCheatKind::none, "none"},
                             {TCheatKind::maxRolls, "max-rolls"},
                             {TCheatKind::extraStep, "extra-step"},
                             {TCheatKind::secondBlow, "second-blow"},
                             {TCheatKind::noPoints, "no-points"}};

TCharacter* characterAt(const TGame& game, msg::TWho who) {
    // The player number comes out of a message, so both ends are checked before the cast to an
    // unsigned index, which would turn -1 into a huge one.
    if (who.player < 0 || static_cast<std::size_t>(who.player) >= game.players.size())
        return nullptr;
    return game.players[static_cast<std::size_t>(who.player)]->character(who.character);
}

bool empty(const TNormalSquare& s) {
    return !s.firstCell.occupant && !s.secondCell.occupant;
}

} // namespace

std::optional<TCheatKind> cheatKindNamed(std::string_view name) {
    for (const TNamed& n : kNames)
        if (name == n.name)
            return n.kind;
    return std::nullopt;
}

const char* cheatKindName(TCheatKind kind) {
    for (const TNamed& n : kNames)
        if (kind == n.kind)
            return n.name;
    return "none";
}

int TMaxDice::uniform(int lo, int hi) {
    if (hi < lo)
        throw std::invalid_argument("uniform: empty range");
    return hi;
}

std::vector<std::string> TCheater::after(TGame& game, const std::string& text) {
    // A match is known by its game's address. The counts of one match start afresh, but
    // firstCheat_ is kept.
    if (&game != game_) { // a new match
        game_ = &game;
        written_ = 0;
        blows_ = 0;
        believed_.fill(20);
    }
    ++written_;
    const std::optional<TMessageParts> parts = splitMessage(text);
    const std::string_view code = parts ? parts->code : std::string_view();
    // Blows of one fight come in an unbroken run, so any other message sets the count back to
    // zero.
    blows_ = code == msg::blow ? blows_ : 0;
    switch (kind_) {
    case TCheatKind::extraStep:
        return code == msg::moveStep ? extraStep(game, msg::decodeBody<msg::TMoveStep>(parts->body))
                                     : std::vector<std::string>{};
    case TCheatKind::secondBlow:
        return code == msg::blow ? secondBlow(game, msg::decodeBody<msg::TBlow>(parts->body))
                                 : std::vector<std::string>{};
    case TCheatKind::noPoints:
        if (parts)
            spendNothing(game, code, parts->body);
        return {};
    default:
        return {};
    }
}

std::vector<std::string> TCheater::cheat(std::vector<std::string> messages) {
    // Positions count from 0 and written_ already includes the fair message: after a seventh fair
    // one it is 7, which is the index of the first forged message.
    if (firstCheat_ < 0 && !messages.empty())
        firstCheat_ = written_;
    written_ += static_cast<int>(messages.size());
    return messages;
}

// After the last step a character has, one more into an empty neighbouring square, from a
// square it will have to itself.
std::vector<std::string> TCheater::extraStep(TGame& game, const msg::TMoveStep& step) {
    // The message has not been applied yet, so one move left means that this step uses up the
    // last. Waiting for 0 would be one message too late.
    const TCharacter* mover = characterAt(game, step.mover);
    if (!mover || !mover->isLocal() || mover->movesLeft != 1 ||
        !TGameBoard::onBoard(step.column, step.row))
        return {};
    const TNormalSquare& there = game.board().square(step.column, step.row);
    if (!empty(there) || there.hasEnemyTrap(*mover->player))
        return {};
    for (int direction = 1; direction <= 8; ++direction) {
        const TNormalSquare* next = there.neighbour(direction);
        if (next && empty(*next))
            return cheat({msg::frame(msg::TMoveStep{step.mover, next->column, next->row, 1})});
    }
    return {};
}

// After the last blow of a fight that leaves the foe standing, the same blow again.
std::vector<std::string> TCheater::secondBlow(TGame& game, const msg::TBlow& blow) {
    const TCharacter* striker = characterAt(game, blow.striker);
    if (!striker || !striker->isLocal())
        return {}; // a parting shot, struck by the other side
    ++blows_;
    const TCharacter* foe = striker->otherOccupant();
    // The foe's life is still that from before this blow: with life 3 and amount 3 it falls, and
    // there is nobody left to strike. A foe with a magic shield counts as standing whatever the
    // amount.
    if (blows_ < striker->blowsPerFight || !foe ||
        (foe->life <= blow.amount && !foe->hasMagicShield()))
        return {};
    return cheat({msg::frame(blow)});
}

// Every spell's points come back as soon as its effect is sent. The other copy counts them
// spent: the first spell it cannot afford carries the cheat.
void TCheater::spendNothing(TGame& game, std::string_view code, std::string_view body) {
    const TSpell* spell = game.currentSpell;
    // Names the message at which each spell counts as cast. Magic Sword is left out of the ranged
    // spells and counted when its sword message says it was drawn, so that it is not charged
    // twice.
    const bool effect = code == msg::selfSpell || code == msg::teleport || code == msg::trap ||
                        code == msg::fireball ||
                        (code == msg::rangedSpell && !dynamic_cast<const TMagicSword*>(spell)) ||
                        (code == msg::sword && msg::decodeBody<msg::TSwordDrawn>(body).drawn);
    if (code == msg::regain) {
        const TCharacter* c = characterAt(game, msg::decodeBody<msg::TRegain>(body).who);
        if (c)
            ++believed_[c->characterNumber % believed_.size()];
        return;
    }
    if (!effect || !spell)
        return;
    TSpellCaster& caster = spell->caster;
    int& believed = believed_[caster.characterNumber % believed_.size()];
    // The cheat here is the fair-looking message itself, already in written_, hence the minus 1.
    // Starting from 20 with spells costing 8, the count goes to 12, then 4, and the third spell is
    // the first not covered.
    if (believed < spell->spellCost && firstCheat_ < 0)
        firstCheat_ = written_ - 1;
    believed -= spell->spellCost;
    caster.spellPoints = caster.maxSpellPoints;
}

} // namespace sk
