#pragma once

#include <cstdint>
#include <string>

#include "game/spell.h"
#include "util/circular_list.h"

namespace sk {

class TPlayer;
class TNormalSquare;
class TSorceror;

// Uncovers enemy traps, invisible assassins and hidden shields in the 5 x 5 area around the
// caster, for the caster's player on both copies.
class TReveal : public TSelfSpell {
public:
    static constexpr int reach = 2; // squares each way from the caster's

    using TSelfSpell::TSelfSpell; // either caster's row
    void cast() override;
    void resolve() override;

    std::string successSound = "revealSuccess";

private:
    // One square of the sweep; true when something of another player was there.
    bool sweepSquare(TNormalSquare& square);
};

// Three squares of movement for the rest of the turn. The cast ends with the caster moving,
// not finished.
class TSpeed : public TSelfSpell {
public:
    static constexpr std::uint8_t speedRange = 3;

    using TSelfSpell::TSelfSpell; // either caster's row
    void cast() override;
    void resolve() override;
};

// Turns every damage to the sorceress away until her next turn starts. Hidden from her
// opponent until it is hit or revealed.
class TMagicShield : public TSelfSpell {
public:
    explicit TMagicShield(TSpellCaster& owner);
    void cast() override;
    void resolve() override;
    void reveal();

    TCircularList<TPlayer> hiddenFrom; // the players that have not seen the shield
    std::string hitSound = "sorceress\\shieldHit";
};

// Puts the sorceress on any square with room, without disengaging.
class TTeleport : public TSpell {
public:
    explicit TTeleport(TSpellCaster& owner);
    void beginTargeting() override;
    void cast() override;
    msg::TTeleportCast castRecord() const; // "te"
    void resolve() override;
    bool isTeleport() const override { return true; }

    TNormalSquare* targetSquare = nullptr;
    std::uint8_t bumpDirection = 1; // 1..8, for an unseen assassin in the landing cell
};

} // namespace sk
