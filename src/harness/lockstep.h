#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "computer/strategy.h"
#include "game/services.h"
#include "harness/blunders.h"
#include "harness/cheat.h"
#include "view/user_click.h"

namespace sk {

class TGame;
class ICatalogue;
class TDisplay;
class TEffects;
struct TWindowModel;

// A real window in place of a copy's headless display: the game draws on it, and the virtual
// user's clicks are made on its controls.
class TCopyWindow {
public:
    virtual ~TCopyWindow() = default;
    virtual TDisplay& display() = 0;
    virtual TEffects& effects() = 0;
    virtual const TWindowModel& model() const = 0;
    // The game and its board exist: the window's handlers act on it from now on.
    virtual void attach(TGame& game) = 0;
    // Makes the click on the window's control, as the user would.
    virtual void click(const TUserClick& click) = 0;
};

// Who plays: a name and the characters as (class code, name) pairs, for each side.
struct TSideSetup {
    std::string name;
    std::vector<std::pair<int, std::string>> characters;
    TOptions options;
    TStrategy strategy = TStrategy::virtualUser; // who clicks for this side
    TThinkLimits think;                          // how long a searching computer may think
    const ICatalogue* texts = nullptr;           // the reader's language; none: English
};

struct TMatchSetup {
    TSideSetup host;
    TSideSetup joiner;
    int maxTurns = 400;           // reaching it is a failure, not a draw
    int readPiece = 0;            // bytes per read: 0 all at once, -1 random pieces
    bool deliverInEvents = false; // also deliver whenever a copy lets events run
    bool cellsEveryTime = false;  // compare the cells after every burst, not once a turn
    bool clickInActions = true;   // the users click at random inside every running action
    bool compareTexts = false;    // compare the copies' texts, not their words (benchmark)
    // Makes a copy's window (the argument: whether it hosts); none: headless displays.
    std::function<std::unique_ptr<TCopyWindow>(bool hosting)> window;
    TCheatKind cheat = TCheatKind::none; // how the joining copy cheats (the host's: hostCheats)
    bool hostCheats = false;
    bool keepPrompts = false; // keep every status line each headless copy showed
};

// Random sides of one to four characters of any classes, random options.
TMatchSetup randomSetup(std::uint64_t seed, bool withCasters = true);
// A random setup in which both sides field the same characters, played by the given
// strategies.
TMatchSetup mirroredSetup(std::uint64_t seed, TStrategy host, TStrategy joiner);

struct TMatchResult {
    bool ok = false;
    std::string failure; // what went wrong, with the seed and the step
    int turns = 0;
    int messages = 0;
    int actions = 0;
    std::uint64_t digest = 0; // of the final shared state
    std::string outcome;      // "Ann wins" or "Bob wins"
    std::vector<std::string> hostSent;
    std::vector<std::string> joinerSent;
    std::vector<std::string> hostPrompts, joinerPrompts; // with keepPrompts
    // Thinking time of a computer side, in microseconds: per decision and per own turn.
    std::vector<double> hostDecisions, joinerDecisions;
    std::vector<double> hostChoices, joinerChoices; // the decisions that chose afresh
    std::vector<double> hostTurns, joinerTurns;
    TComputerCounts hostCounts, joinerCounts;
    // Traps of the other side each side walked into and its casters dead in its first five
    // turns, host first (blunders.h).
    std::array<int, 2> trapsTripped{}, earlyCasterDeaths{};
    // A message one copy refused: the reason, and its position among the other's messages.
    std::string refusal;
    int refusedAt = -1;
    int cheatAt = -1; // the position of the cheating copy's first bad message, if it sent one
    // What each copy's summary says of the other side's luck ("" for nothing), and the
    // largest evidence against fair dice of any kind of roll on either copy (log10).
    std::string hostLuck;
    std::string joinerLuck;
    int hostLuckAfter = -1; // messages of the joiner the host had checked when it said so
    double luckEvidence = 0;
};

// Two complete copies of the game in one process, a hosting one and a joining one, each
// with its own headless display, dice and virtual user, joined by an in-memory link.
// After every applied message that leaves nothing in flight, the copies' shared states are
// compared; at the end of every turn their cells too.
class TLockstepMatch {
public:
    TLockstepMatch(std::uint64_t seed, TMatchSetup setup);
    ~TLockstepMatch();
    // Plays the match, once per TLockstepMatch.
    TMatchResult play();
    // Feeds a fresh joining copy the messages the host sent in a match of the same seed and
    // setup, letting its own virtual user act on its turns: it must send what it sent then
    // and end in the same state.
    TMatchResult replayJoiner(const std::vector<std::string>& hostSent);

    // For the test that must catch a divergence: a change made behind one copy's back.
    void tamperAfterActions(int actions, void (*tamper)(TGame&));

private:
    struct TSide;
    void step();
    bool quiescent() const;
    void compare(bool withCells);
    void checkFoeCounts();
    void checkOwedAfterEnd();
    void fail(const std::string& why);
    void deliver(TSide& to);
    void pump(TSide& side);
    void noteFairPlay();

    std::uint64_t seed_;
    TMatchSetup setup_;
    std::unique_ptr<TSide> host_;
    std::unique_ptr<TSide> joiner_;
    TMatchResult result_;
    int tamperAt_ = -1;
    void (*tamper_)(TGame&) = nullptr;
    bool compared_ = true;
    TSide* applying_ = nullptr; // the copy applying a message, when one is refused
    std::int32_t lastComparedTurn_ = 0;
    TBlunderWatch blunders_;
    // The copies' shared states as words at the last quiet point, kept for their room.
    std::vector<std::uint64_t> hostWords_, joinerWords_;
};

} // namespace sk
