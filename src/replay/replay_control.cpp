/*
 * Moves one open replay forwards and backwards and describes where it stands. Playback only runs
 * forwards, so going back means building a new one and running it up to the target. The moves
 * check that a replay is open and nothing is under way, then meet in goTo(), which holds busy_
 * while it works and ends playing at the end or on a failure.
 */
#include "replay/replay_control.h"

#include <algorithm>

#include "game/game.h"
#include "game/player.h"
#include "game/rule_texts.h"
#include "session/wire/playback.h"

namespace sk {

namespace {

// Marks an operation under way for as long as it runs, even when it throws.
class TBusy {
public:
    // Marks must not be nested: the inner one would clear the flag while the outer is still at
    // work. Callers test the flag first.
    explicit TBusy(bool& flag) : flag_(flag) { flag_ = true; }
    ~TBusy() { flag_ = false; }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;

private:
    bool& flag_;
};

} // namespace

TReplayControl::TReplayControl(TDisplay& display, TEffects& effects, TOptions& options)
    : display_(display), effects_(effects), options_(options) {}

TReplayControl::~TReplayControl() = default;

std::unique_ptr<TPlayback> TReplayControl::fresh(bool quiet) const {
    auto p = std::make_unique<TPlayback>(replay_, firstLine_, display_, effects_, options_, quiet,
                                         texts_);
    // A new playback knows nothing of the earlier choice, so it is applied again after each
    // rebuild.
    if (bothSides_)
        p->showBothSides(true);
    return p;
}

bool TReplayControl::open(const std::string& text, std::string& error) {
    if (busy_) {
        error = "another replay is being opened";
        return false;
    }
    TReplayRead read = readReplay(text);
    if (!read.ok) {
        error = read.error;
        return false;
    }
    // Reached only once the text has been read, so an unreadable one leaves the current replay
    // open. The old playback goes before the replay it was built from is replaced.
    close();
    TBusy busy(busy_);
    replay_ = std::move(read.replay);
    firstLine_ = read.firstMessageLine;
    bothSides_ = false;
    playback_ = fresh(false);
    return true;
}

void TReplayControl::close() {
    playing_ = false;
    playback_.reset();
}

bool TReplayControl::goTo(std::size_t position, bool shown) {
    TBusy busy(busy_);
    // From position 40, a jump to 25 starts afresh and runs 25 messages. A failed playback is
    // rebuilt even for a move forwards.
    if (position < playback_->position() || playback_->failed()) {
        playback_.reset(); // the old game's glyphs leave the display before the new one's
        playback_ = fresh(true);
    }
    if (shown) {
        // step() returning false ends the loop early, so the target may not be reached.
        while (playback_->position() < position && playback_->step()) {
        }
    } else {
        playback_->runTo(position, true);
    }
    if (playback_->failed() || playback_->atEnd())
        playing_ = false;
    return true;
}

bool TReplayControl::stepForward(bool oneMessage) {
    if (!isOpen() || busy_ || playback_->atEnd() || playback_->failed())
        return false;
    const std::size_t at = playback_->position();
    return goTo(oneMessage ? at + 1 : playback_->nextAction(at), true);
}

bool TReplayControl::stepBack() {
    if (!isOpen() || busy_ || playback_->position() == 0)
        return false;
    // Otherwise the next advance() would undo the step back.
    playing_ = false;
    return goTo(playback_->previousAction(playback_->position()), false);
}

bool TReplayControl::goToTurn(int turn) {
    if (!isOpen() || busy_)
        return false;
    playing_ = false;
    return goTo(playback_->turnStart(turn), false);
}

void TReplayControl::setPlaying(bool playing) {
    // Asking to play at the end or after a failure leaves it off.
    playing_ = playing && isOpen() && !playback_->atEnd() && !playback_->failed();
}

bool TReplayControl::advance() {
    // Moves one message per call; false means that nothing moved.
    if (!playing_ || busy_ || !isOpen())
        return false;
    return goTo(playback_->position() + 1, true);
}

void TReplayControl::showBothSides(bool both) {
    // Kept for the playbacks that goTo() builds later, but open() sets it back to false.
    bothSides_ = both;
    if (isOpen())
        playback_->showBothSides(both);
}

void TReplayControl::setSpeedIndex(std::size_t index) {
    // Too large an index picks the last speed. speeds must not be empty, or size() - 1 would wrap
    // around.
    speed_ = std::min(index, speeds.size() - 1);
}

bool TReplayControl::failed() const {
    return isOpen() && playback_->failed();
}

std::string TReplayControl::error() const {
    return isOpen() ? playback_->error() : std::string();
}

std::size_t TReplayControl::position() const {
    return isOpen() ? playback_->position() : 0;
}

int TReplayControl::turn() const {
    return isOpen() ? playback_->game().turnNumber : 0;
}

int TReplayControl::turns() const {
    return isOpen() ? playback_->turns() : 0;
}

// "turn T, NAME", or "before the first turn" until the first turn begins; capitalised to
// begin a sentence.
std::string TReplayControl::turnText(bool capital) const {
    // Needs an open replay; both callers check that first.
    const TGame& g = playback_->game();
    const ICatalogue& in = g.texts();
    if (g.turnNumber <= 0)
        return say(in, capital ? texts::beforeFirstTurn : texts::beforeFirstTurnInside);
    const std::string turn = std::to_string(g.turnNumber);
    if (g.currentPlayer)
        return say(in, capital ? texts::turnOf : texts::turnOfInside,
                   {turn, g.currentPlayer->name});
    return say(in, capital ? texts::turnNumber : texts::turnNumberInside, {turn});
}

std::string TReplayControl::positionLine() const {
    if (!isOpen())
        return {};
    return say(playback_->game().texts(), texts::messageOf,
               {std::to_string(playback_->position()), std::to_string(playback_->size()),
                turnText(false)});
}

std::string TReplayControl::statusLine() const {
    if (!isOpen())
        return {};
    return say(playback_->game().texts(), texts::savedBy,
               {playback_->saver().name, turnText(true), std::to_string(playback_->position()),
                std::to_string(playback_->size())});
}

std::string TReplayControl::title() const {
    if (!isOpen())
        return {};
    const TPlayer& saver = playback_->saver();
    // The two players are numbered 0 and 1, so 1 minus the saver's number is the opponent: 0 gives
    // 1, and 1 gives 0.
    return say(playback_->game().texts(), texts::replayTitle,
               {saver.name, playback_->game().players[1U - saver.playerNumber]->name});
}

} // namespace sk
