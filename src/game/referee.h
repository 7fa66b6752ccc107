#pragma once

#include <array>
#include <string>

#include "game/luck.h"

namespace sk {

class TGame;
class TPlayer;
class TCharacter;
class TFighter;
class TAssassin;
class TSpellCaster;
class TSorceror;
class TSpell;
class TRangedSpell;
class TFireball;

// The receiving copy's referee of the other copy's turn. The acting copy rolls every die
// and keeps the moves left, the finished flags and the spell points of its characters; the
// referee keeps its own account of them from the messages, and checks every received action
// and roll against what the rules allow: rolls in the range their dice and formulas give,
// the steps, blows and spell points a character has, one action per character, and the
// order in which a fair copy sends the messages of one action. It also judges the luck of
// the other side's dice.
//
// The dispatcher calls one operation per message, after reading its values and before
// applying any: each returns when a fair copy could have sent the message now and records
// it, and throws TProtocolError naming the rule otherwise. Its account is this copy's own;
// nothing of it is part of the shared state.
class TReferee {
public:
    explicit TReferee(TGame& game) : game_(game) {}
    // A referee of one given player's turns, for a saved match played back, in which both
    // players' messages are applied on one game.
    TReferee(TGame& game, const TPlayer& side) : game_(game), side_(&side) {}

    void turnEnds();                                                             // "gn"
    void step(TCharacter& mover);                                                // "ms"
    void partingShot();                                                          // "ps"
    void gotAway(TCharacter& mover);                                             // "ga"
    void fightAnnounced();                                                       // "sm"
    void surprise(TAssassin& assassin, bool success);                            // "as"
    void blow(TCharacter& striker, int amount);                                  // "am"
    void shotAnnounced();                                                        // "sr"
    void shot(TFighter& shooter, const TCharacter& target, int amount);          // "ar"
    void invisibilityRoll(TAssassin& assassin);                                  // "in"
    void idleEnd(TAssassin& assassin);                                           // "dc"
    void engagement(bool engaged);                                               // "mi"
    void regain(TSpellCaster& caster);                                           // "re"
    void actionOver(TSpellCaster& caster);                                       // "ni"
    void shieldEnds(const TSorceror& sorceress);                                 // "sh"
    void spellAnnounced();                                                       // "ss"
    void selfSpell(TSpell& spell);                                               // "sf"
    void rangedSpell(TRangedSpell& spell, const TCharacter& target, int amount); // "rs"
    void teleport(TSpell& spell);                                                // "te"
    void trap(TSpellCaster& caster, int amount, int percent);                    // "st"
    void fireball(TFireball& spell, const TCharacter& first, int firstAmount,
                  const TCharacter* second, int secondAmount); // "fi"
    void sword(TSorceror& sorceress, bool drawn);              // "sw"

    // The account of one character of the refereed side: whether it has fought, shot, cast
    // or finished this turn, and a caster's spell points (its maximum before any spell).
    bool doneThisTurn(const TCharacter& c) const;
    int spellPointsOf(const TSpellCaster& caster) const;
    // Whether the action under way still owes messages of the other copy: the one the order
    // of its messages asks for next, or the "ni" that ends a living caster's fight, spell or
    // whole move.
    // A match decided by the other copy's action ends on this copy once none is owed.
    bool actionEndOwed() const;

    const TLuckMeter& luck() const { return luck_; }
    // "Bob's dice were improbably lucky this match" once the other side's dice were, else
    // empty.
    const std::string& luckLine() const { return luckLine_; }
    // How many of the other copy's game messages had come when the luck line was drawn.
    int luckLineAfter() const { return luckLineAfter_; }

    // Rules named in refusals.
    static constexpr const char* tooManySteps = "a step beyond the character's moves";
    static constexpr const char* stepAfterAction = "a step after an attack, a shot or a spell";
    static constexpr const char* secondAction = "a second action by one character";
    static constexpr const char* tooManyBlows = "more blows than the weapon allows";
    static constexpr const char* noPoints = "a spell with points the caster does not have";
    static constexpr const char* regainAfterAction = "a regain after an action";
    static constexpr const char* shotInMelee = "a shot with a foe in the shooter's own square";
    static constexpr const char* unfairRoll = "a roll fair dice cannot give";
    static constexpr const char* outOfOrder = "a message in an order no correct copy sends";
    static constexpr const char* notOffered = "a target the rules do not offer";

private:
    // What the other copy must send next, by the order of the messages of one action.
    enum class TNext : std::uint8_t {
        anything,
        spellEffect,     // after "ss"
        swordBlow,       // after "sw" 1: Magic Sword's "rs"
        swordSheathed,   // after Magic Sword's "rs": "sw" 0
        finish,          // after "re": "ni"
        afterInvisible,  // after "in": "dc", or the first step with its disengagement
        partingBlow,     // after "ps": the foe's first blow
        moreParting,     // the foe's further blows, then the mover's step
        stepAfterEscape, // after "ga": the step
        firstBlow,       // after "sm" or "as"
        moreBlows,       // a fight's further blows, or anything
        shot,            // after "sr"
    };
    struct TPending {
        TNext next = TNext::anything;
        TCharacter* who = nullptr; // the character the next message is about
        TCharacter* foe = nullptr; // the one struck
        int blows = 0;
        int bonus = 0;
        bool surprise = false;
    };
    // The other side's characters this turn, by character number.
    struct TActor {
        int steps = 0;
        int range = 0;
        bool acted = false;    // fought, shot or cast
        bool spedUp = false;   // cast Speed: it may still step
        bool finished = false; // "ni" or "dc" ended its action
        bool rolled = false;   // its invisibility roll for the move came
    };

    void sync();
    void began();
    [[noreturn]] void refuse(const std::string& rule, const std::string& detail) const;
    void expect(TNext next, const char* what);
    TActor& actor(const TCharacter& c);
    int& points(const TSpellCaster& caster);
    bool sendersOwn(const TCharacter& c) const;
    void requireFree(const TCharacter& c);
    void requireMayStep(const TCharacter& mover);
    void beginSpell(TSpellCaster& caster, int cost, const std::string& spell);
    // `describe` names the roll; it is asked only for a refusal.
    template <class Describe>
    void checkRoll(const TOutcomes& fair, int value, Describe describe) const {
        if (!fair.possible(value))
            refuse(unfairRoll, describe() + " " + std::to_string(value) + " (fair dice give " +
                                   std::to_string(fair.lo()) + ".." + std::to_string(fair.hi()) +
                                   ")");
    }
    void observe(TLuckKind kind, const TOutcomes& fair, int value, int better);
    bool mustHaveDisengaged(const TCharacter& mover);
    void observeEscape(const TCharacter& mover, const TCharacter& foe, bool escaped);
    void firstBlow(TCharacter& striker, int amount);
    void partingBlow(TCharacter& striker, int amount);
    void furtherBlow(TCharacter& striker, int amount);

    // The player whose turns are judged: the other copy's unless one was given.
    const TPlayer* side() const;

    TGame& game_;
    const TPlayer* side_ = nullptr;
    int turn_ = -1;
    bool started_ = false; // the turn's first action has come; "mi" and "sh" are over
    TPending pending_;
    std::array<TActor, 4> actors_{};
    std::array<int, 4> points_{-1, -1, -1, -1};
    TLuckMeter luck_;
    std::string luckLine_;
    int messages_ = 0; // of the other copy, checked so far
    int luckLineAfter_ = -1;
};

} // namespace sk
