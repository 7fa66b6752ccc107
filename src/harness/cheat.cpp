/*
 * Makes one copy of a game cheat by watching the messages it writes. TCheater::after splits each
 * fair message into code and fields and hands it to the method for its kind of cheat: two of them
 * return an extra message to send, while spendNothing refills the caster's points and sends
 * nothing. They read moves and life as they are before the message is applied, so after must be
 * called first. A running count of written messages gives the position of the first bad one. The
 * maximum rolls need none of this and come from TMaxDice alone.
 */
#include "harness/cheat.h"

#include <stdexcept>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/spell.h"
#include "game/spell_same_square.h"

namespace sk {

namespace {

struct TNamed {
    TCheatKind kind;
    const char* name;
};
// Both lookups below read this table, so a new kind needs one row here and its name works both
// ways.
constexpr TNamed kNames[] = {{TCheatKind::none, "none"},
                             {TCheatKind::maxRolls, "max-rolls"},
                             {TCheatKind::extraStep, "extra-step"},
                             {TCheatKind::secondBlow, "second-blow"},
                             {TCheatKind::noPoints, "no-points"}};

// The code and the fields of a framed message.
std::vector<std::string> fieldsOf(const std::string& text, std::string& code) {
    // A message is a two-character code, a tilde, then fields that each end in a tilde.
    // "XX~0~2~5~^" gives the code XX and the fields 0, 2 and 5; the closing ^ has no tilde after
    // it and is dropped.
    code = text.substr(0, 2);
    std::vector<std::string> fields;
    std::size_t at = 3;
    for (std::size_t end; (end = text.find('~', at)) != std::string::npos; at = end + 1)
        fields.push_back(text.substr(at, end - at));
    return fields;
}

// A missing field reads as -1, which characterAt turns down as a player number.
int number(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? std::atoi(fields[i].c_str()) : -1;
}

TCharacter* characterAt(const TGame& game, int player, int number) {
    if (player < 0 || static_cast<std::size_t>(player) >= game.players.size())
        return nullptr;
    return game.players[static_cast<std::size_t>(player)]->character(number);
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
    // Rejects an empty range instead of returning a value outside it.
    if (hi < lo)
        throw std::invalid_argument("uniform: empty range");
    return hi;
}

std::vector<std::string> TCheater::after(TGame& game, const std::string& text) {
    // A match is recognised by the address of its game. The count of messages, the blows and the
    // believed points start afresh with it.
    if (&game != game_) { // a new match
        game_ = &game;
        written_ = 0;
        blows_ = 0;
        believed_.fill(20);
    }
    ++written_;
    std::string code;
    const std::vector<std::string> fields = fieldsOf(text, code);
    // Any message other than a blow ends the run of blows, so the next fight counts from zero.
    blows_ = code == msg::blow ? blows_ : 0;
    switch (kind_) {
    case TCheatKind::extraStep:
        return code == msg::moveStep ? extraStep(game, fields) : std::vector<std::string>{};
    case TCheatKind::secondBlow:
        return code == msg::blow ? secondBlow(game, fields) : std::vector<std::string>{};
    case TCheatKind::noPoints:
        spendNothing(game, code, fields);
        return {};
    default:
        return {};
    }
}

std::vector<std::string> TCheater::cheat(std::vector<std::string> messages) {
    // written_ already includes the fair message, so it is the zero-based position of the first
    // added one: after five messages the bad one has position 5. An empty list leaves the mark
    // unset.
    if (firstCheat_ < 0 && !messages.empty())
        firstCheat_ = written_;
    written_ += static_cast<int>(messages.size());
    return messages;
}

// After the last step a character has, one more into an empty neighbouring square, from a
// square it will have to itself.
std::vector<std::string> TCheater::extraStep(TGame& game, const std::vector<std::string>& f) {
    const TCharacter* mover = characterAt(game, number(f, 0), number(f, 1));
    const int column = number(f, 2);
    const int row = number(f, 3);
    // The fair step is not applied yet, so movesLeft of 1 means that this step uses up the last
    // move.
    if (!mover || !mover->isLocal() || mover->movesLeft != 1 || !TGameBoard::onBoard(column, row))
        return {};
    const TNormalSquare& there = game.board().square(column, row);
    if (!empty(there) || there.hasEnemyTrap(*mover->player))
        return {};
    for (int direction = 1; direction <= 8; ++direction) {
        // At the edge of the board a direction may have no neighbour.
        const TNormalSquare* next = there.neighbour(direction);
        if (next && empty(*next))
            return cheat({std::string(msg::moveStep) + "~" + f[0] + "~" + f[1] + "~" +
                          std::to_string(next->column) + "~" + std::to_string(next->row) + "~1~^"});
    }
    return {};
}

// After the last blow of a fight that leaves the foe standing, the same blow again.
std::vector<std::string> TCheater::secondBlow(TGame& game, const std::vector<std::string>& f) {
    const TCharacter* striker = characterAt(game, number(f, 0), number(f, 1));
    const int amount = number(f, 2);
    if (!striker || !striker->isLocal())
        return {}; // a parting shot, struck by the other side
    ++blows_;
    const TCharacter* foe = striker->otherOccupant();
    // life is still the value before this blow. A foe with life 5 hit for 5 would fall, so nothing
    // is added unless a magic shield is up. With two blows per fight, the first returns here and
    // the second goes on.
    if (blows_ < striker->blowsPerFight || !foe || (foe->life <= amount && !foe->hasMagicShield()))
        return {};
    return cheat({std::string(msg::blow) + "~" + f[0] + "~" + f[1] + "~" + f[2] + "~^"});
}

// Every spell's points come back as soon as its effect is sent. The other copy counts them
// spent: the first spell it cannot afford carries the cheat.
void TCheater::spendNothing(TGame& game, const std::string& code,
                            const std::vector<std::string>& f) {
    const TSpell* spell = game.currentSpell;
    // A TMagicSword is not charged on its rangedSpell message but on a sword message whose third
    // field is 1, so that one cast is not counted twice.
    const bool effect = code == msg::selfSpell || code == msg::teleport || code == msg::trap ||
                        code == msg::fireball ||
                        (code == msg::rangedSpell && !dynamic_cast<const TMagicSword*>(spell)) ||
                        (code == msg::sword && number(f, 2) == 1);
    if (code == msg::regain) {
        const TCharacter* c = characterAt(game, number(f, 0), number(f, 1));
        if (c)
            ++believed_[c->characterNumber % believed_.size()];
        return;
    }
    if (!effect || !spell)
        return;
    TSpellCaster& caster = spell->caster;
    int& believed = believed_[caster.characterNumber % believed_.size()];
    // Here the fair message itself carries the cheat, hence written_ - 1. With spells of cost 6
    // and no regained points, the count goes 20, 14, 8, 2, and the fourth cast is marked because 2
    // is less than 6.
    if (believed < spell->spellCost && firstCheat_ < 0)
        firstCheat_ = written_ - 1;
    believed -= spell->spellCost;
    caster.spellPoints = caster.maxSpellPoints;
}

} // namespace sk
