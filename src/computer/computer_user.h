#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "computer/computer_view.h"
#include "computer/foe_spells.h"
#include "util/seeded_random.h"
#include "view/user_click.h"

namespace sk {

class TGame;
class TController;
struct TSearchJob;
class THeadlessDisplay;
struct TWindowModel;

enum class TComputerSkill { novice = 0, average = 1, expert = 2 };
// The fixed players the arena measures the skills against (arena_players.h); none: the skill.
enum class TArenaStyle { none, tactician, focusFire, patient };

// "Novice", "Average", "Expert".
const char* skillName(TComputerSkill skill);
// Reads a skill name, in any letter case; empty for anything else.
std::optional<TComputerSkill> parseSkill(const std::string& text);

// Bounds on one decision's search (computer_search.h): CPU time of the thread that searches,
// and the number of worlds it samples, 0 for as many as the time allows. A think time of `ms`
// milliseconds samples until the time is up; the default is 100 ms. A count of worlds with
// no time bound makes a search that does not depend on the machine's speed, for tests.
struct TThinkLimits {
    double cpuMicros = 100'000.0;
    int samples = 0;
    static TThinkLimits ofMs(int ms) { return {1000.0 * ms, 0}; }
    static TThinkLimits ofWorlds(int worlds) { return {1e12, std::max(1, worlds)}; }
};

// One thing a character may do this turn, with what the computer expects it to be worth.
struct TComputerChoice {
    enum class TKind {
        fight,
        shoot,
        spellAtCharacter,
        spellAtSquare,
        spellSelf,
        teleport,
        move,
        idle
    };
    TKind kind = TKind::idle;
    int character = -1; // own character index
    int tag = -1;       // spell menu tag (the spell index)
    int targetPlayer = -1;
    int targetIndex = -1;
    int column = 0; // target or destination square
    int row = 0;
    std::vector<int> path; // move steps as direction codes 1..8
    double score = 0.0;
};

// What a computer side did over a match, for the arena: its escapes and surprise attacks,
// and its wounded casters it left on a square with a foe fighter it could see.
struct TComputerCounts {
    int speed = 0;
    int teleport = 0;
    int assassinAttacks = 0;
    int surprise = 0;       // the assassin's blow from hiding
    int heals = 0;          // healing spells cast
    double healWaste = 0.0; // expected healing points above the friend's maximum life
    double healPoints = 0.0;
    int castersLeft = 0; // at life 12 or less, at the end of its turn
    // Fighters that waited, or were left ready at the end of the turn, with a blow or a shot
    // on offer.
    int idleWithShot = 0;
    int hiddenChoices = 0; // choices of an assassin hidden when it made them
    int hiddenAttacks = 0; // its blows and shots from hiding
    int reveals = 0;
    double ownFireball = 0.0; // expected points of Fireball damage on its own side
};

// The computer opponent. It plays this copy's side from what the window shows its user (see
// observe), clicking through the same controller the window's handlers call. Its own seeded
// generator breaks ties and adds the mistakes of the lower skills; the game's dice it never
// touches.
class TComputerUser {
public:
    // Clicks through the controller the window's handlers call.
    TComputerUser(TGame& game, THeadlessDisplay& display, TController& controller,
                  TComputerSkill skill, std::uint64_t seed);
    // Only chooses, from the model a window draws; the caller makes the clicks.
    TComputerUser(const TGame& game, const TWindowModel& model, TComputerSkill skill,
                  std::uint64_t seed);

    // Its turn, the game not over, and no message from the other copy being applied.
    bool canAct() const;
    // The next click; none when it may not act.
    std::optional<TUserClick> choose();
    // Chooses and makes one click through the controller; false when it could not.
    bool act();

    // What it would do next with the character it has selected, or would select, for tests
    // and for explaining itself; it clicks nothing.
    TComputerChoice decide();
    // Microseconds of thinking per decision, and per own turn, so far.
    const std::vector<double>& decisionTimes() const { return decisionMicros_; }
    const std::vector<double>& turnTimes() const { return turnMicros_; }
    // Microseconds of the decisions on which it chose what to do next (a search for Expert
    // and Average), not merely clicked on with a choice made before.
    const std::vector<double>& choiceTimes() const { return choiceMicros_; }
    const TComputerCounts& counts() const { return counts_; }
    // Plays as one of the arena's fixed players instead of its skill (arena_players.h).
    void playAsTactician() { playAs(TArenaStyle::tactician); }
    void playAs(TArenaStyle style) { style_ = style; }
    // What it counts a foe caster to have left (foe_spells.h), with every message received so
    // far; -1 before its first decision or without a display that keeps the messages.
    int countedFoeSpellPoints(int character);
    // The squares it suspects of a foe trap (computer_view.h), as of its last look.
    const std::array<std::array<bool, 9>, 9>& suspectedTraps() const { return suspectTrap_; }

    // Expert and Average choose how to act by a search (computer_search.h) within these
    // limits, Average on fewer worlds; Novice by its scores alone.
    void setThinkLimits(TThinkLimits limits) { limits_ = limits; }
    const TThinkLimits& thinkLimits() const { return limits_; }
    bool searches() const {
        return skill_ != TComputerSkill::novice && style_ == TArenaStyle::none;
    }
    // When its next click needs a search: the search to run, perhaps on another thread.
    // Its answer, handed to supply, is used by the next click if nothing has changed since.
    std::optional<TSearchJob> searchJob();
    void supply(std::optional<TComputerChoice> choice);

private:
    const TComputerChoice* pick(const std::vector<TComputerChoice>& choices);
    std::vector<TComputerChoice> scored(const TComputerView& view, const TSeenCharacter& c,
                                        bool moving);
    std::optional<TComputerChoice> chooseAcross(const TComputerView& view);
    std::optional<TUserClick> aimAtPending(const TComputerView& view) const;
    static TUserClick stepClick(int direction);
    TUserClick walk(const TComputerView& view);
    TUserClick start(const TComputerChoice& choice);
    TUserClick next(const TComputerView& view);
    bool choiceDue(const TComputerView& view, int clickNumber) const;
    void dropStaleCommitment(const TComputerView& view);
    std::optional<TComputerChoice> choiceNow(const TComputerView& view);
    bool planFor(const TComputerView& view) const;
    TSearchJob jobFor(const TComputerView& view);
    void newTurnIfNeeded();
    TComputerView look();
    void readReceived();
    void recordTime(double micros);

    const TGame& game_;
    const TWindowModel& model_;
    THeadlessDisplay* display_ = nullptr;
    TController* controller_ = nullptr;
    TComputerSkill skill_;
    TSeededRandom random_;
    std::optional<TComputerChoice> pending_; // an aim or a walk under way
    // Where each foe was last seen, and in which turn; column 0 when never.
    std::array<std::array<int, 3>, 4> lastSeen_{};
    std::optional<TFoeSpellTally> foeSpells_; // from the received messages, with a display
    std::array<TClassCode, 4> foeClasses_{};
    std::array<int, 4> trapsMarked_{}; // of each foe caster's traps, those marked as suspected
    std::array<std::array<bool, 9>, 9> suspectTrap_{};
    void markSuspectedTraps(TComputerView& view);
    void clearSuspicionsAround(int column, int row);
    std::size_t linesRead_ = 0;
    int committed_ = -1; // the character it selected to act with next
    int switches_ = 0;
    int clicksThisTurn_ = 0;
    int turnOfClicks_ = -1;
    std::vector<double> decisionMicros_;
    std::vector<double> turnMicros_;
    std::vector<double> choiceMicros_;
    bool choseNow_ = false; // the click under way chose afresh
    int timedTurn_ = -1;
    TArenaStyle style_ = TArenaStyle::none;
    TThinkLimits limits_;
    std::optional<TComputerChoice> planned_; // for the character being selected to act
    // A searched choice for the click numbered `suppliedClick_` of turn `suppliedTurn_`.
    std::optional<std::optional<TComputerChoice>> supplied_;
    int suppliedTurn_ = -1;
    int suppliedClick_ = -1;
    TComputerCounts counts_;
    void count(const TComputerView& view, const TComputerChoice& choice);
    void countEndOfTurn(const TComputerView& view);
    bool hasBlowOnOffer(const TComputerView& view, const TSeenCharacter& c) const;
};

} // namespace sk
