/*
 * Rebuilds a saved match by applying its journal entries, one per step, to a game of its own.
 * Construction first indexes where actions and turns start, then sets up the players, the board
 * and the saver's referee. Each step applies the entry at `next_`, checks the game's invariants
 * and only then advances; a refusal is stored as the error, which stops all later steps. Positions
 * count applied messages, so position 5 means entries 0 to 4 are done and entry 5 is next.
 */
#include "session/wire/playback.h"

#include <algorithm>
#include <string_view>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/display.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/invariants.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/referee.h"
#include "game/spell_trap.h"
#include "session/wire/dispatcher.h"
#include "session/wire/framing.h"

namespace sk {

// The window's effects, or nothing of the sounds, waits, flights and event pumps while the
// playback runs quietly up to a position (going back is playing again from the start).
class TPlayback::TQuietEffects : public TEffects {
public:
    explicit TQuietEffects(TEffects& shown) : shown_(shown) {}
    // Set only around build() and runTo(), which both put it back to false, so a plain step() has
    // its full effects.
    bool quiet = false;

    void playSound(const std::string& name, bool wait) override {
        if (!quiet)
            shown_.playSound(name, wait);
    }
    void waitMs(std::uint32_t ms) override {
        if (!quiet)
            shown_.waitMs(ms);
    }
    int calibrateFlight() override { return quiet ? 0 : shown_.calibrateFlight(); }
    void animateFlight(int x0, int y0, int x1, int y1, const TPicture& left, const TPicture& right,
                       const TPicture& up, const TPicture& down) override {
        if (!quiet)
            shown_.animateFlight(x0, y0, x1, y1, left, right, up, down);
    }
    void processEvents() override {
        if (!quiet)
            shown_.processEvents();
    }
    // The logs, pictures and fatal errors below pass through even when quiet: a quiet run leaves
    // out what takes time or makes noise, while what is drawn must still come out right.
    void logDebug(const std::string& line) override { shown_.logDebug(line); }
    void logSent(const std::string& text) override { shown_.logSent(text); }
    void logReceived(const std::string& text) override { shown_.logReceived(text); }
    TPicture loadPicture(const std::string& fileName) override {
        return shown_.loadPicture(fileName);
    }
    // Every move of the file was made: nothing is asked.
    bool confirmMultipleMove() override { return true; }
    void showFatalError(const std::string& text, bool beep) override {
        shown_.showFatalError(text, beep);
    }

private:
    TEffects& shown_;
};

// Every outcome is in the file; a roll asked for is a fault of the playback, refused.
class TPlayback::TNoDice : public TDice {
public:
    // Thrown as a TProtocolError so that step() reports it against the line of the message that
    // asked.
    int uniform(int, int) override { throw TProtocolError("the message asks for a new roll"); }
};

namespace {

// Codes that begin an action, and those that begin one whose step follows.
bool beginsAction(std::string_view code) {
    // A code found neither here nor in beginsMove(), chat for one, joins the action before it;
    // findActions() treats the step itself separately.
    for (std::string_view c : {msg::nextTurn, msg::fight, msg::surprise, msg::shotAnnounced,
                               msg::spellAnnounced, msg::regain, msg::engagement, msg::shieldEnds,
                               msg::rematchRequest, msg::rematchAccepted, msg::startingPlayer})
        if (code == c)
            return true;
    return false;
}
bool beginsMove(std::string_view code) {
    return code == msg::invisibility || code == msg::partingShot || code == msg::gotAway;
}

// Marks the game as processing a message for one scope. The destructor also runs when a message is
// refused, so the flag cannot stay set; it clears the flag rather than restoring an earlier value,
// so two of these must not be nested.
struct TProcessing {
    explicit TProcessing(bool& f) : flag(f) { flag = true; }
    ~TProcessing() { flag = false; }
    bool& flag;
};

} // namespace

// Both calls in the body read `replay_`, and build() hands out the effects and dice, so these
// members must be initialised before the body runs.
TPlayback::TPlayback(TReplay replay, int firstMessageLine, TDisplay& display, TEffects& effects,
                     TOptions& options, bool quiet, const ICatalogue* texts)
    : texts_(texts), replay_(std::move(replay)), firstLine_(firstMessageLine), display_(display),
      effects_(std::make_unique<TQuietEffects>(effects)), dice_(std::make_unique<TNoDice>()),
      options_(options) {
    findActions();
    build(quiet);
}

// Defined here because the header only declares the types held by the unique_ptrs, and deleting
// them needs the complete types.
TPlayback::~TPlayback() = default;

// The players as the saving copy held them: the host is player 0, the saver's own player is
// the game's user, the other is the other copy's.
void TPlayback::build(bool quiet) {
    const TReplayPlayer* host = nullptr;
    for (const TReplayPlayer& p : replay_.players)
        if (p.hosting)
            host = &p;
    const bool savedByHost = host && host->number == replay_.savedBy;
    game_ = std::make_unique<TGame>(
        TGameServices{display_, *effects_, *dice_, line_, options_, hooks_}, savedByHost);
    game_->setTexts(texts_ ? *texts_ : englishCatalogue());
    // Indexed by player number so that player 0 is added before player 1 whatever order the file
    // lists them in. The replay must hold exactly one player of each number, as the loop below
    // dereferences both entries.
    std::vector<const TReplayPlayer*> byNumber(2, nullptr);
    for (const TReplayPlayer& p : replay_.players)
        byNumber[static_cast<std::size_t>(p.number)] = &p;
    for (int n = 0; n < 2; ++n) {
        const TReplayPlayer& p = *byNumber[static_cast<std::size_t>(n)];
        TPlayer& player =
            game_->addPlayer(n == replay_.savedBy ? TPlayerKind::user : TPlayerKind::other, p.name,
                             n, n == 0 ? 1 : 8, n);
        for (const TReplayCharacter& c : replay_.characters)
            if (c.player == n)
                player.addCharacter(c.name, c.classCode);
    }
    game_->assignPlayerRoles();
    game_->localPlayer->playedBack = true;
    game_->createBoard();
    saverReferee_ = std::make_unique<TReferee>(*game_, *game_->localPlayer);
    // Covers only the opening placement and its sound; it is reset below so that the steps that
    // follow are heard.
    effects_->quiet = quiet;
    game_->placeAllCharacters();
    game_->showNewGame();
    effects_->quiet = false;
}

void TPlayback::findActions() {
    bool stepOwed = false; // "in", "ps" or "ga" began a move whose step is still to come
    for (std::size_t i = 0; i < replay_.messages.size(); ++i) {
        const std::string_view text = replay_.messages[i].text;
        // Only the raw code is read here; malformed text is left for apply() to refuse when its
        // turn comes.
        const std::string_view code = text.substr(0, std::min<std::size_t>(2, text.size()));
        bool begins = beginsAction(code);
        if (beginsMove(code)) {
            // Only the first message of a move counts as its start. If entries 5 to 8 are "in",
            // "ps", a step and another step, then 5 starts an action, 6 and 7 belong to it, and 8
            // starts the next.
            begins = !stepOwed;
            stepOwed = true;
        } else if (code == msg::moveStep) {
            begins = !stepOwed;
            // The step settles what was owed, so a second step in a row is an action of its own.
            stepOwed = false;
        } else if (code == msg::idleEnd || begins) {
            stepOwed = false;
        }
        // The first message is a start whatever its code, so no message lies before the first
        // action.
        if (begins || i == 0)
            actionStarts_.push_back(i);
        // The turn begins once the end-of-turn message has been applied, hence the position after
        // it: such messages at entries 0 and 9 make turn 1 start at position 1 and turn 2 at
        // position 10.
        if (code == msg::nextTurn)
            turnStarts_.push_back(i + 1);
    }
}

std::size_t TPlayback::nextAction(std::size_t position) const {
    // Strictly after `position`: with starts 0, 3 and 7, position 3 gives 7, and position 7 gives
    // the end.
    const auto it = std::upper_bound(actionStarts_.begin(), actionStarts_.end(), position);
    return it == actionStarts_.end() ? size() : *it;
}

std::size_t TPlayback::previousAction(std::size_t position) const {
    // Strictly before `position`: with starts 0, 3 and 7, position 5 gives 3, position 3 gives 0,
    // and position 0 stays at 0.
    const auto it = std::lower_bound(actionStarts_.begin(), actionStarts_.end(), position);
    return it == actionStarts_.begin() ? 0 : *(it - 1);
}

std::size_t TPlayback::turnStart(int turn) const {
    if (turn <= 0 || turnStarts_.empty())
        return 0;
    // A turn beyond the last is cut to the last one; the test above keeps the index from falling
    // below zero.
    return turnStarts_[static_cast<std::size_t>(std::min(turn, turns()) - 1)];
}

const TPlayer& TPlayback::saver() const {
    return *game_->localPlayer;
}

const TPlayer& TPlayback::nextPlayer() const {
    // Must be tested first, since at the end `next_` is one past the last message.
    if (atEnd())
        return saver();
    return *game_->players[replay_.messages[next_].player];
}

void TPlayback::refuse(std::size_t index, const std::string& why) {
    errorLine_ = firstLine_ + static_cast<int>(index);
    error_ = "line " + std::to_string(errorLine_) + ": " + why;
}

bool TPlayback::step() {
    if (failed() || atEnd())
        return false;
    const std::size_t index = next_;
    try {
        apply(replay_.messages[index]);
        // A message can pass its own checks and still leave the game inconsistent; stopping here
        // names the message that did it instead of a later one.
        if (std::string fault = findInvariantFault(*game_); !fault.empty())
            throw TProtocolError("the match is broken after it: " + fault);
    } catch (const TProtocolError& e) {
        refuse(index, e.what());
        return false;
    } catch (const TFatalError& e) {
        refuse(index, e.what());
        return false;
    }
    // Reached only on success, so after a refusal position() still points at the refused message.
    ++next_;
    // Drawn again after each message, because applying one can move characters, change what is
    // hidden or lay traps.
    if (bothSides_)
        drawBothSides();
    return true;
}

bool TPlayback::runTo(std::size_t position, bool quiet) {
    effects_->quiet = quiet;
    // A position already reached applies nothing and is no failure; neither is one past the end,
    // where step() stops the loop.
    while (next_ < position && step()) {
    }
    effects_->quiet = false;
    return !failed();
}

// One message of the file, by its player. What the saving copy sent must be its own
// player's, what it applied the other's.
void TPlayback::apply(const TJournalEntry& entry) {
    TGame& g = *game_;
    TPlayer& player = *g.players[entry.player];
    const bool own = &player == g.localPlayer;
    // If player 1 saved the file, each "sent" entry must be from player 1 and each "applied" entry
    // from player 0; any other pairing is refused before the game is touched.
    if (own != (entry.way == TJournalWay::sent))
        throw TProtocolError(own ? "the saving copy applied a message of its own player"
                                 : "the saving copy sent a message of the other player");
    const auto parts = splitMessage(entry.text);
    if (!parts)
        throw TProtocolError("not a game message");
    // Stands before the codes are told apart, so even chat is refused after a leaving message.
    if (left_)
        throw TProtocolError("a message follows a player's leaving the match");
    TProcessing processing(g.processingMessage);
    if (parts->code == msg::startingPlayer) {
        TFieldReader fields(parts->body, parts->code);
        const msg::TStartingPlayer sp = msg::TStartingPlayer::decode(fields);
        dispatch::requireEnd(fields);
        if (&player != g.hostPlayer)
            throw TProtocolError("only the host names the starting player");
        // Setting the current player below makes a second such message fail this test.
        if (g.turnNumber != 0 || g.currentPlayer)
            throw TProtocolError("the starting player comes once, before the first turn");
        g.setCurrentPlayer(g.players[static_cast<std::size_t>(sp.player)]);
        return;
    }
    if (parts->code == msg::chat) {
        TFieldReader fields(parts->body, parts->code);
        const msg::TChat chat = msg::TChat::decode(fields);
        dispatch::requireEnd(fields);
        showChat(g, player.playerNumber, chat.text);
        return;
    }
    if (parts->code == msg::leaving) {
        left_ = true; // its user quit the match: nothing of the match follows
        display_.setPrompt(player.name + " has left the match.", TPromptColour::red);
        return;
    }
    // Each side is judged by its own referee, and the whole text is passed on because the
    // dispatcher takes the message undivided.
    applyPlayersMessage(g, player, own ? *saverReferee_ : g.referee(), entry.text);
    // Runs after the message is applied, so that the referee's account already includes it.
    if (own)
        showSaversAccount(parts->code == msg::nextTurn);
}

// The saver's panels as its copy showed them, from the referee's account of its turn: the
// spell points it has, a character whose action is over drawn as finished, and every one at
// the end of its turn (as its End Turn finished them).
void TPlayback::showSaversAccount(bool turnEnded) {
    TGame& g = *game_;
    if (turnEnded)
        display_.setTurnOwner(false);
    for (TCharacter* c : g.localPlayer->characters) {
        if (!c->alive())
            continue;
        if (TSpellCaster* caster = c->asCaster()) {
            // Unlike the drawing around it, this writes to the game: the caster's points are
            // replaced by the referee's count before they are shown.
            caster->spellPoints = static_cast<std::uint8_t>(saverReferee_->spellPointsOf(*caster));
            caster->showSpellPoints();
        }
        if (turnEnded || saverReferee_->doneThisTurn(*c))
            c->setControls(2);
    }
}

void TPlayback::showBothSides(bool both) {
    bothSides_ = both;
    if (both) {
        drawBothSides();
        return;
    }
    // Both players' living characters are redrawn by their own rule, which replaces the glyphs
    // that drawBothSides() set directly.
    for (TPlayer* p : game_->players)
        for (TCharacter* c : p->characters)
            if (c->alive())
                c->placeImage();
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            for (TTrap* t : game_->board().square(column, row).traps)
                if (auto* s = dynamic_cast<TStaticSpell*>(t))
                    s->showSymbolToAll(false);
}

// The other side's unseen assassins drawn with their hidden picture, every trap's symbol.
void TPlayback::drawBothSides() {
    for (TPlayer* p : game_->players) {
        if (p == game_->localPlayer)
            continue;
        for (TCharacter* c : p->characters) {
            TAssassin* a = c->asAssassin();
            // Dead characters and those standing on no square must stay off the board, so only
            // living, placed assassins are revealed.
            if (!a || !c->alive() || !c->square)
                continue;
            // The glyph is changed directly and the assassin's own `invisible` is only read, so
            // the game plays on as if nothing had been revealed.
            TGlyph& glyph = display_.characterGlyph(c->playerNumber(), c->characterNumber);
            glyph.visible = true;
            glyph.picture = a->invisible ? a->invisiblePicture : a->normalPicture;
        }
    }
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            for (TTrap* t : game_->board().square(column, row).traps)
                if (auto* s = dynamic_cast<TStaticSpell*>(t))
                    s->showSymbolToAll(true);
}

} // namespace sk
