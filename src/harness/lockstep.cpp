/*
 * Plays both copies of a match in one thread and checks that they stay alike. step() carries each
 * side's outbox to the other, lets each copy apply one queued message and, once nothing is in
 * flight, compares the games and lets one side act. play() repeats this until both games are over
 * and turns an exception, from fail() or a refused message, into a failed result. Setup, dice and
 * the cuts in the byte stream all draw on seeds derived from the match's.
 */
#include "harness/lockstep.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <tuple>

#include "computer/computer_user.h"
#include "computer/virtual_user.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/controller.h"
#include "game/dice.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/invariants.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/referee.h"
#include "harness/digest.h"
#include "session/wire/dispatcher.h"
#include "session/wire/framing.h"
#include "util/seeded_random.h"
#include "view/headless_display.h"

namespace sk {

namespace {
// The draw in randomSide() runs from 0 to 7, so it must change with the length of this list. Two
// characters may get the same name.
const char* const kNames[] = {"Ada", "Bo", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal"};

// All draws come from one generator, so a draw added or dropped here changes everything drawn
// after it for the same seed.
TSideSetup randomSide(TSeededRandom& r, const std::string& name, bool withCasters) {
    TSideSetup side;
    side.name = name;
    const int count = r.uniform(1, charactersPerSide);
    // Without casters: the first two codes, knight and assassin.
    for (int i = 0; i < count; ++i)
        side.characters.emplace_back(r.uniform(1, withCasters ? classCount : 2),
                                     kNames[r.uniform(0, 7)]);
    side.options.confirmMoves = r.uniform(0, 1) == 1;
    side.options.autoEndTurn = r.uniform(0, 1) == 1;
    return side;
}
} // namespace

TMatchSetup randomSetup(std::uint64_t seed, bool withCasters) {
    TSeededRandom r(seed ^ 0x5EEDULL);
    TMatchSetup setup;
    setup.host = randomSide(r, "Ann", withCasters);
    setup.joiner = randomSide(r, "Bob", withCasters);
    // One match in four has its bytes read in random pieces (-1), the rest in one go (0);
    // deliver() reads the sign. The next line has one in four deliver in the middle of actions.
    setup.readPiece = r.uniform(0, 3) == 0 ? -1 : 0;
    setup.deliverInEvents = r.uniform(0, 3) == 0;
    return setup;
}

TMatchSetup mirroredSetup(std::uint64_t seed, TStrategy host, TStrategy joiner) {
    TMatchSetup setup = randomSetup(seed);
    // Only the characters are mirrored. Each side keeps the options drawn for it, so those may
    // still differ.
    setup.joiner.characters = setup.host.characters;
    setup.host.strategy = host;
    setup.joiner.strategy = joiner;
    return setup;
}

// One copy: its game and everything around it, and its end of the link.
struct TLockstepMatch::TSide : TMessageLine, TSessionHooks, TImmediateHandler {
    TSide(bool hosting, std::uint64_t seed)
        : dice(seed), isHost(hosting), userSeed(seed * 31 + 7), restless(seed * 131 + 17) {}

    // A forged message goes straight into the outbox and is not shown to the cheater again, or it
    // could answer itself. sent keeps the same messages one by one, so a position in it matches
    // the other copy's routed count.
    void write(const std::string& text) override {
        outbox += text;
        sent.push_back(text);
        if (cheater)
            for (const std::string& bad : cheater->after(*game, text)) {
                outbox += bad;
                sent.push_back(bad);
            }
    }
    // The match starts with both sides set up, so a handshake message can only be out of place;
    // the throw ends the match as a refusal.
    void clientVersion(std::string_view) override { refuse(msg::clientVersion); }
    void clientSetup(std::string_view) override { refuse(msg::clientSetup); }
    void versionReply(std::string_view) override { refuse(msg::versionReply); }
    void playerSetup(std::string_view) override { refuse(msg::playerSetup); }
    void chat(std::uint8_t sender, std::string text) override { showChat(*game, sender, text); }
    void startingPlayer(int n) override {
        // The starting player may be named only before the first turn; later it would change whose
        // turn it is.
        if (game->turnNumber != 0)
            throw TProtocolError("starting player after the first turn");
        game->setCurrentPlayer(game->players[static_cast<std::size_t>(n)]);
    }
    [[noreturn]] static void refuse(std::string_view code) {
        throw TProtocolError("handshake message " + std::string(code) + " during play");
    }

    void setUp(const TMatchSetup& setup) {
        options = isHost ? setup.host.options : setup.joiner.options;
        if (setup.window)
            window = setup.window(isHost);
        // Chosen before the game is built, because the game is given references to them. A window
        // takes the place of the headless display for both drawing and effects.
        TDisplay& shown = window ? window->display() : display;
        TEffects& played = window ? window->effects() : display;
        const bool cheats = setup.cheat != TCheatKind::none && setup.hostCheats == isHost;
        if (cheats)
            cheater = std::make_unique<TCheater>(setup.cheat);
        // Only the maxRolls cheat swaps the dice; the other kinds roll the seeded ones like a fair
        // copy.
        TDice& rolls = cheats && setup.cheat == TCheatKind::maxRolls ? static_cast<TDice&>(maxDice)
                                                                     : static_cast<TDice&>(dice);
        game = std::make_unique<TGame>(TGameServices{shown, played, rolls, *this, options, *this},
                                       isHost);
        if (const ICatalogue* texts = isHost ? setup.host.texts : setup.joiner.texts)
            game->setTexts(*texts);
        display.keepPrompts = setup.keepPrompts;
        // Both copies add the host first and the joiner second, so the player numbers and the
        // order of the state agree between them. Only the kind differs: user for the copy's own
        // player, other for the foe.
        for (int i = 0; i < 2; ++i) {
            const TSideSetup& s = i == 0 ? setup.host : setup.joiner;
            const bool own = (i == 0) == isHost;
            TPlayer& p = game->addPlayer(own ? TPlayerKind::user : TPlayerKind::other, s.name, i,
                                         i == 0 ? 1 : 8, i);
            for (const auto& [code, name] : s.characters)
                p.addCharacter(name, code);
        }
        game->assignPlayerRoles();
        game->createBoard();
        controller = std::make_unique<TController>(*game);
        if (window) {
            window->attach(*game);
            user = std::make_unique<TVirtualUser>(*game, window->model(), userSeed);
        } else {
            user = std::make_unique<TVirtualUser>(*game, display, *controller, userSeed);
        }
        const TStrategy strategy = isHost ? setup.host.strategy : setup.joiner.strategy;
        // A side with a window is clicked by the virtual user whatever strategy was set.
        if (strategy != TStrategy::virtualUser && !window)
            computer = std::make_unique<TComputerUser>(*game, display, *controller,
                                                       skillOf(strategy), userSeed);
        if (computer)
            computer->playAs(arenaStyleOf(strategy));
        if (computer)
            computer->setThinkLimits(isHost ? setup.host.think : setup.joiner.think);
        game->placeAllCharacters();
    }

    // The computer decides when there is one. The virtual user exists beside it for the restless
    // clicks in pump().
    bool canAct() const { return computer ? computer->canAct() : user->canAct(); }
    bool act() {
        if (computer)
            return computer->act();
        if (!window)
            return user->act();
        // The window gets the choice as a click instead of the user acting itself. No choice gives
        // false, which step() reports as a failure.
        const std::optional<TUserClick> click = user->canAct() ? user->choose() : std::nullopt;
        if (click)
            window->click(*click);
        return click.has_value();
    }

    // Covers both directions: what this copy wrote and has not sent, and what it received and has
    // not applied.
    bool quiet() const { return outbox.empty() && game->incomingMessages.empty(); }

    THeadlessDisplay display;
    std::unique_ptr<TCopyWindow> window; // draws instead of `display` when set
    TSeededDice dice;
    TMaxDice maxDice;
    std::unique_ptr<TCheater> cheater;
    TOptions options;
    bool isHost;
    std::uint64_t userSeed;
    TSeededRandom restless; // the clicks inside actions, apart from the user's own choices
    std::unique_ptr<TGame> game;
    std::unique_ptr<TController> controller;
    std::unique_ptr<TVirtualUser> user;      // also makes the restless clicks
    std::unique_ptr<TComputerUser> computer; // plays instead of the virtual user when set
    TMessageReader reader;
    // Stays out of the way here, as the handshake is skipped.
    bool waitingForVersion = false;
    std::string outbox; // written, not yet delivered to the other copy
    std::vector<std::string> sent;
    int routed = 0;           // messages of the other copy routed so far
    std::deque<int> queuedAt; // their positions among its messages, for those in the queue
    int applying = -1;        // the position of the message being applied
    // After a match the other copy decided: each message of it applied then, by position,
    // and whether the referee said its action still owed messages.
    std::vector<std::pair<int, bool>> owedAfterEnd;
};

// The two dice seeds differ from each other and from those of neighbouring matches: seed 5 gives
// 11 and 12, seed 6 gives 13 and 14.
TLockstepMatch::TLockstepMatch(std::uint64_t seed, TMatchSetup setup)
    : seed_(seed), setup_(std::move(setup)), host_(std::make_unique<TSide>(true, seed * 2 + 1)),
      joiner_(std::make_unique<TSide>(false, seed * 2 + 2)) {}

// Defined here because the unique_ptrs need the full TSide to destroy it, and the type is complete
// only in this file.
TLockstepMatch::~TLockstepMatch() = default;

// The change is made to the joiner's game alone, so that a test can see whether the comparison
// notices it.
void TLockstepMatch::tamperAfterActions(int actions, void (*tamper)(TGame&)) {
    tamperAt_ = actions;
    tamper_ = tamper;
}

// Adds the seed, the action count and the turn, which are what is needed to find the spot again in
// a second run.
void TLockstepMatch::fail(const std::string& why) {
    throw std::runtime_error("seed " + std::to_string(seed_) + ", action " +
                             std::to_string(result_.actions) + ", turn " +
                             std::to_string(host_->game->turnNumber) + ": " + why);
}

void TLockstepMatch::deliver(TSide& to) {
    TSide& from = &to == host_.get() ? *joiner_ : *host_;
    if (from.outbox.empty())
        return;
    std::string bytes;
    // Empties the outbox before anything is routed, so whatever the sender writes from now on
    // waits for the next delivery.
    bytes.swap(from.outbox);
    to.display.logReceived(bytes); // as the session logs what arrives
    // Seeded by the match and the length of the batch, so the same batch is cut at the same places
    // again.
    TSeededRandom cut(seed_ + bytes.size());
    const std::uint8_t sender = to.isHost ? 1 : 0;
    const TRole role = to.isHost ? TRole::hosting : TRole::joining;
    auto route = [&](std::string_view message) {
        // Every message takes a position, but only a queued one is noted, which keeps queuedAt in
        // step with incomingMessages. Messages handled at once, such as chat, use up a number and
        // leave no entry.
        const int at = to.routed++;
        if (routeMessage(role, to.waitingForVersion, sender, message, to,
                         &to.game->incomingMessages) == TRouted::queued)
            to.queuedAt.push_back(at);
    };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t piece = setup_.readPiece > 0 ? static_cast<std::size_t>(setup_.readPiece)
                                  : setup_.readPiece < 0
                                      ? static_cast<std::size_t>(cut.uniform(1, 7))
                                      : bytes.size();
        // substr shortens the last piece by itself: 10 bytes in pieces of 4 go in as 4, 4 and 2,
        // and at ends on 12, past the size. The reader joins messages cut in two.
        to.reader.receive(std::string_view(bytes).substr(at, piece), route);
        at += piece;
    }
}

// What a window's event pump may bring in the middle of an action: bytes from the other
// copy, and clicks of a user who does not wait, which the controller must ignore.
void TLockstepMatch::pump(TSide& side) {
    if (setup_.deliverInEvents)
        deliver(side);
    TGame& g = *side.game;
    // Clicks only while an action runs or a message is being applied, and then half the time. The
    // random draw stands last, so that the generator moves on only in those cases.
    if (setup_.clickInActions && (g.actionDepth > 0 || g.processingMessage) &&
        side.restless.uniform(0, 1) == 0)
        side.user->clickAnyControl(side.restless);
}

// Between an action and the last of its messages the copies differ rightly, so they may be
// compared only when this holds.
bool TLockstepMatch::quiescent() const {
    return host_->quiet() && joiner_->quiet() && !host_->game->processingMessage &&
           !joiner_->game->processingMessage;
}

void TLockstepMatch::compare(bool withCells) {
    if (!setup_.compareTexts) {
        // The words decide the usual case, and the texts are built only when they differ or
        // compareTexts asks for them. The match fails on a difference in the texts, which the
        // message then shows in full.
        sharedStateWords(*host_->game, withCells, hostWords_);
        sharedStateWords(*joiner_->game, withCells, joinerWords_);
        if (hostWords_ == joinerWords_)
            return;
    }
    const std::string a = sharedState(*host_->game, withCells);
    const std::string b = sharedState(*joiner_->game, withCells);
    if (a != b)
        fail("the copies differ" + std::string(withCells ? " (cells)" : "") + "\nhost:\n" + a +
             "joiner:\n" + b);
}

// A computer counts the foe casters' points from the messages it received: never less
// than a caster has (only unseen spells may make it more).
void TLockstepMatch::checkFoeCounts() {
    for (TSide* s : {host_.get(), joiner_.get()}) {
        const TSide& other = s == host_.get() ? *joiner_ : *host_;
        if (!s->computer)
            continue;
        for (const auto& ch : other.game->localPlayer->characters) {
            const TSpellCaster* caster = ch->asCaster();
            // The true points come from the other copy, where the caster is a local character.
            // With 5 points left, a count of 7 passes and 4 fails; a negative count is passed
            // over.
            const int counted = s->computer->countedFoeSpellPoints(ch->characterNumber);
            if (caster && caster->alive() && counted >= 0 && counted < caster->spellPoints)
                fail(std::string(s->isHost ? "host" : "joiner") + "'s computer counts " +
                     std::to_string(counted) + " spell points for " + ch->name + ", who has " +
                     std::to_string(caster->spellPoints));
        }
    }
}

void TLockstepMatch::step() {
    deliver(*host_);
    deliver(*joiner_);
    bool applied = false;
    for (TSide* s : {host_.get(), joiner_.get()}) {
        // Kept for play(), which reads from it who was applying a message when one was refused.
        applying_ = s;
        const bool one = drainOneMessage(
            s->game->processingMessage, s->game->incomingMessages, [&](const TIncomingMessage& m) {
                // The front entry belongs to the message just taken, since both queues are filled
                // and emptied together. It is set before the dispatch, so that a refusal thrown
                // there has its position.
                s->applying = s->queuedAt.empty() ? -1 : s->queuedAt.front();
                if (!s->queuedAt.empty())
                    s->queuedAt.pop_front();
                dispatchGameMessage(*s->game, m.sender, m.text);
            });
        if (one) {
            ++result_.messages;
            applied = true;
            // Checked after every message and in each copy alone: both copies could break a rule
            // in the same way, and compare() would not see it.
            if (std::string fault = findInvariantFault(*s->game); !fault.empty())
                fail((s->isHost ? "host: " : "joiner: ") + fault);
            const TGame& g = *s->game;
            if (g.gameOver && g.currentPlayer != g.localPlayer)
                s->owedAfterEnd.emplace_back(s->applying, g.referee().actionEndOwed());
        }
    }
    if (applied)
        compared_ = false;
    if (!quiescent())
        return;
    // A state is compared once; only an applied message makes a new comparison due.
    if (!compared_) {
        const bool turnEnded = host_->game->turnNumber != lastComparedTurn_;
        // Which cell of a square a character stands in is compared when the turn has changed, and
        // within a turn only if cellsEveryTime asks for it.
        compare(turnEnded || setup_.cellsEveryTime);
        if (turnEnded)
            checkFoeCounts();
        lastComparedTurn_ = host_->game->turnNumber;
        compared_ = true;
        // The host's game is enough, as the two have just been found equal.
        blunders_.observe(*host_->game);
    }
    // Stands after the comparison, so that the final state is still checked.
    if (host_->game->gameOver && joiner_->game->gameOver)
        return;
    // At most one side acts in a step, the host being asked first. Returning at once lets the
    // messages of that action be delivered and compared before the next one.
    for (TSide* s : {host_.get(), joiner_.get()}) {
        if (!s->canAct())
            continue;
        if (!s->act())
            fail(std::string(s->isHost ? "host" : "joiner") + " has nothing to click");
        ++result_.actions;
        if (result_.actions == tamperAt_ && tamper_)
            tamper_(*joiner_->game);
        return;
    }
    // Nobody acted and nothing is on its way, so further steps would change nothing and play()
    // would loop for ever.
    if (quiescent())
        fail("nobody can act and nothing is in flight");
}

TMatchResult TLockstepMatch::play() {
    try {
        host_->setUp(setup_);
        joiner_->setUp(setup_);
        // Set only when both sides are ready, because pump() may deliver from the other side in
        // the middle of an action.
        host_->display.onProcessEvents = [this] { pump(*host_); };
        joiner_->display.onProcessEvents = [this] { pump(*joiner_); };
        joiner_->game->startGame();
        host_->game->startGame();
        while (!(host_->game->gameOver && joiner_->game->gameOver && quiescent())) {
            step();
            // Ends a match that gets nowhere. The arena looks for the words \"no winner after\" to
            // count a draw, so they must stay as they are.
            if (host_->game->turnNumber > setup_.maxTurns)
                fail("no winner after " + std::to_string(setup_.maxTurns) + " turns");
        }
        compare(true);
        checkOwedAfterEnd();
        result_.ok = true;
        const TPlayer* loser = host_->game->hostPlayer->status == 2 ? host_->game->hostPlayer
                                                                    : host_->game->joiningPlayer;
        result_.outcome =
            (loser == host_->game->hostPlayer ? setup_.joiner.name : setup_.host.name) + " wins";
        result_.digest = sharedStateHash(*host_->game, true);
    } catch (const TProtocolError& e) {
        // A refused message has its own handler to keep the bare reason and the position of the
        // message, -1 if none was being applied. Tests of a cheating copy can set that beside
        // cheatAt.
        result_.ok = false;
        result_.failure = "seed " + std::to_string(seed_) + ": " + e.what();
        result_.refusal = e.what();
        result_.refusedAt = applying_ ? applying_->applying : -1;
    } catch (const std::exception& e) {
        result_.ok = false;
        result_.failure = e.what();
    }
    // From here on the code also runs after a failure, even one during setup, which is why a
    // missing game is allowed for.
    noteFairPlay();
    result_.trapsTripped = blunders_.trapsTripped();
    result_.earlyCasterDeaths = blunders_.earlyCasterDeaths();
    result_.turns = host_->game ? host_->game->turnNumber : 0;
    // The sides are emptied into the result, so an object plays one match and no more.
    result_.hostSent = std::move(host_->sent);
    result_.joinerSent = std::move(joiner_->sent);
    result_.hostPrompts = std::move(host_->display.prompts);
    result_.joinerPrompts = std::move(joiner_->display.prompts);
    for (auto [side, decisions, turns] :
         {std::tuple{host_.get(), &result_.hostDecisions, &result_.hostTurns},
          std::tuple{joiner_.get(), &result_.joinerDecisions, &result_.joinerTurns}})
        if (const TComputerUser* c = side->computer.get()) {
            *decisions = c->decisionTimes();
            *turns = c->turnTimes();
            (side == host_.get() ? result_.hostCounts : result_.joinerCounts) = c->counts();
            (side == host_.get() ? result_.hostChoices : result_.joinerChoices) = c->choiceTimes();
        }
    return result_;
}

// A copy whose match the other copy's action decided opens its summary once the referee
// says that action owes no more messages: it must say so exactly after the last one.
void TLockstepMatch::checkOwedAfterEnd() {
    // A forged message may follow the last fair one, so the count of messages owed means nothing
    // in a cheated match.
    if (setup_.cheat != TCheatKind::none)
        return;
    for (const TSide* s : {host_.get(), joiner_.get()}) {
        const TSide& other = s == host_.get() ? *joiner_ : *host_;
        // With 12 messages sent, the one at position 10 must leave the action owing and the one at
        // 11 must not. A position of -1 means the message was not tracked and is skipped.
        for (const auto& [at, owed] : s->owedAfterEnd)
            if (at >= 0 && owed != (static_cast<std::size_t>(at) + 1 < other.sent.size()))
                fail(std::string(s->isHost ? "host" : "joiner") + "'s referee says after " +
                     other.sent[static_cast<std::size_t>(at)] + " (message " +
                     std::to_string(at + 1) + " of " + std::to_string(other.sent.size()) +
                     ") that the action " + (owed ? "still owes" : "owes no") + " messages");
    }
}

// What the referees made of the match, and where the cheating copy began to cheat.
void TLockstepMatch::noteFairPlay() {
    for (const TSide* s : {host_.get(), joiner_.get()}) {
        if (!s->game)
            continue;
        const TReferee& referee = s->game->referee();
        (s->isHost ? result_.hostLuck : result_.joinerLuck) = referee.luckLine();
        if (s->isHost)
            result_.hostLuckAfter = referee.luckLineAfter();
        // Keeps the strongest evidence found by either referee, over all rolls together and for
        // each kind of luck, so one suspicious kind is not lost in an ordinary total.
        result_.luckEvidence = std::max(result_.luckEvidence, referee.luck().overallEvidence());
        for (int k = 0; k < luckKinds; ++k)
            result_.luckEvidence =
                std::max(result_.luckEvidence, referee.luck().evidence(static_cast<TLuckKind>(k)));
        if (s->cheater)
            result_.cheatAt = s->cheater->firstCheat();
    }
}

// Runs the joiner alone against a recorded list of host messages. It has the same seeds as in a
// full match, and its digest and sent messages can be set beside those of the original.
TMatchResult TLockstepMatch::replayJoiner(const std::vector<std::string>& hostSent) {
    TMatchResult out;
    try {
        TSide& j = *joiner_;
        j.setUp(setup_);
        j.game->startGame();
        auto route = [&](std::string_view message) {
            routeMessage(TRole::joining, j.waitingForVersion, 0, message, j,
                         &j.game->incomingMessages);
        };
        std::size_t next = 0;
        for (;;) {
            TGame& g = *j.game;
            // What has arrived is applied first, then the joiner acts if it can, and only when
            // neither is possible is the next host message read. A message read too soon could
            // overtake the joiner's own action.
            if (drainOneMessage(
                    g.processingMessage, g.incomingMessages,
                    [&](const TIncomingMessage& m) { dispatchGameMessage(g, m.sender, m.text); }))
                continue;
            if (j.canAct()) {
                if (!j.act())
                    fail("the replayed joiner has nothing to click");
                continue;
            }
            if (next == hostSent.size())
                break;
            j.reader.receive(hostSent[next++], route);
        }
        out.ok = true;
        out.digest = sharedStateHash(*j.game, true);
    } catch (const std::exception& e) {
        out.failure = e.what();
    }
    // Copied after a failure too, so that the messages sent up to that point can be looked at.
    out.joinerSent = joiner_->sent;
    return out;
}

} // namespace sk
