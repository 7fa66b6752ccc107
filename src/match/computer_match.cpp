#include "match/computer_match.h"

#include "computer/computer_search.h"
#include "game/controller.h"
#include "game/game.h"

namespace sk {

namespace {

// Between two clicks of the computer, so that its turn reads like a user's.
constexpr int kClickMs = 60;
// The summary's Play Again, a moment after the user asked for it.
constexpr int kAcceptMs = 400;

const char* const kNames[] = {"Garrick", "Maren", "Tobin", "Isolde"};

} // namespace

TCharacterRows TComputerOpponent::mirror(const TCharacterRows& rows) {
    TCharacterRows out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].classCode != noClass)
            out[i] = TCharacterRow{rows[i].classCode, kNames[i % 4]};
    return out;
}

TComputerOpponent::TComputerOpponent(TskDataModule& userSession, TComputerSkill skill,
                                     const TCharacterRows& rows, std::uint64_t seed,
                                     QObject* parent)
    : QObject(parent), userSession_(userSession), skill_(skill), rows_(mirror(rows)), seed_(seed),
      dice_(seed), session_(TSessionServices{display_, display_, dice_, options_,
                                             TSessionDialogs{*this, *this, *this, *this}}) {
    options_.confirmMoves = false;
    options_.autoEndTurn = true;
    options_.sound = false;
    actTimer_.setSingleShot(true);
    QObject::connect(&actTimer_, &QTimer::timeout, this, &TComputerOpponent::act);
    // The computer has no window: the queue drains as fast as the messages come.
    TSessionTimings timings = session_.timings();
    timings.queueMs = 1;
    timings.summaryMs = 1;
    timings.dialogMs = 1;
    timings.rematchPauseMs = 1;
    timings.retryMs = 50;
    session_.setTimings(timings);
    QObject::connect(&session_, &TskDataModule::messageApplied, this,
                     [this] { actTimer_.start(kClickMs); });
}

TComputerOpponent::~TComputerOpponent() {
    stop();
}

void TComputerOpponent::start() {
    session_.pairInProcess(&userSession_);
    userSession_.pairInProcess(&session_);
    userSession_.core().setJoinerKind(TPlayerKind::computer);
    connect();
}

void TComputerOpponent::stop() {
    actTimer_.stop();
    cancelSearch();
    computer_.reset();
    controller_.reset();
    if (session_.pairedInProcess()) {
        session_.core().endSession(true);
        session_.pairInProcess(nullptr);
    }
    if (userSession_.pairedInProcess()) {
        userSession_.pairInProcess(nullptr);
        userSession_.core().setJoinerKind(TPlayerKind::other);
    }
}

void TComputerOpponent::connect() {
    connecting_ = true;
    TSessionCore& core = session_.core();
    if (core.connectionMode() != TConnectionMode::joinAgain)
        core.setConnectionMode(TConnectionMode::join);
    core.startDialogTimer(2);
}

TConnectionRequest TComputerOpponent::connectionRequest() const {
    TConnectionRequest r;
    r.playerName = playerName;
    r.address = "this computer";
    r.rows = rows_;
    return r;
}

void TComputerOpponent::closeConnectionDialog(int result) {
    if (!connecting_)
        return;
    connecting_ = false;
    if (result == dialog_results::yes)
        QTimer::singleShot(0, this, &TComputerOpponent::beginMatch);
}

void TComputerOpponent::beginMatch() {
    session_.core().startPlay();
    TGame* game = session_.core().game();
    if (!game)
        return;
    serial_ = session_.core().matchSerial();
    computer_.reset();
    controller_ = std::make_unique<TController>(*game);
    computer_ = std::make_unique<TComputerUser>(*game, display_, *controller_, skill_,
                                                seed_ ^ (0x9E3779B97F4A7C15ULL * serial_));
    computer_->setThinkLimits(limits_);
    actTimer_.start(kClickMs);
}

// The user's copy still has messages of the computer to show.
bool TComputerOpponent::userCopyBusy() const {
    const TGame* g = userSession_.core().game();
    return g && (g->processingMessage || !g->incomingMessages.empty());
}

void TComputerOpponent::act() {
    display_.clearRecords();
    if (!computer_ || session_.core().matchSerial() != serial_ || searching_)
        return;
    if (userCopyBusy()) {
        actTimer_.start(kClickMs);
        return;
    }
    if (startSearch())
        return;
    bool acted = false;
    session_.core().withGame([&](TGame&) {
        if (computer_->canAct())
            acted = computer_->act();
    });
    if (acted)
        actTimer_.start(kClickMs);
}

// Starts the search the next click needs, if it needs one; its answer comes back to the event
// thread through searched.
bool TComputerOpponent::startSearch() {
    std::optional<TSearchJob> job;
    session_.core().withGame([&](TGame&) { job = computer_->searchJob(); });
    if (!job)
        return false;
    cancelSearch();
    searching_ = true;
    const std::uint64_t number = ++search_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    running_ = std::make_shared<std::atomic<bool>>(true);
    worker_ =
        std::thread([this, job = std::move(*job), cancel = cancel_, running = running_, number] {
            std::optional<TComputerChoice> choice = searchChoice(job, cancel.get());
            running->store(false);
            if (cancel->load())
                return;
            // Queued to the event thread; dropped there if this object has gone.
            QMetaObject::invokeMethod(
                this, [this, number, choice] { searched(number, choice); }, Qt::QueuedConnection);
        });
    return true;
}

void TComputerOpponent::searched(std::uint64_t number, std::optional<TComputerChoice> choice) {
    if (number != search_ || !searching_)
        return;
    searching_ = false;
    if (worker_.joinable())
        worker_.join();
    if (!computer_)
        return;
    computer_->supply(std::move(choice));
    act();
}

// Tells a search under way to stop, and waits the moment it takes to see it.
void TComputerOpponent::cancelSearch() {
    if (running_ && running_->load())
        ++cancelled_;
    if (cancel_)
        cancel_->store(true);
    if (worker_.joinable())
        worker_.join();
    searching_ = false;
    ++search_;
}

// --- The summary and the rematch --------------------------------------------------------

void TComputerOpponent::showSummary(const TGame&) {
    summaryOpen_ = true;
    actTimer_.stop();
    cancelSearch();
    computer_.reset();
    controller_.reset();
}

// The computer plays again whenever the user asks for it, and never asks itself.
void TComputerOpponent::showRematchState(int state, const std::string&) {
    if (!summaryOpen_)
        return;
    if (state == rematch_states::asked) {
        QTimer::singleShot(kAcceptMs, this, [this] {
            if (summaryOpen_) {
                summaryOpen_ = false;
                session_.core().summaryClosed(dialog_results::yes);
            }
        });
    } else if (state == rematch_states::gone) {
        summaryOpen_ = false;
        session_.core().summaryClosed(dialog_results::abort);
    }
}

void TComputerOpponent::closeSummary(int result) {
    if (!summaryOpen_)
        return;
    summaryOpen_ = false;
    QTimer::singleShot(0, this, [this, result] { session_.core().summaryClosed(result); });
}

// After a match the welcome flow comes back; for a rematch it goes on by itself.
void TComputerOpponent::runWelcome() {
    if (session_.core().connectionMode() == TConnectionMode::joinAgain)
        session_.core().startDialogTimer(1);
}

void TComputerOpponent::autoProceed() {
    if (session_.core().connectionMode() == TConnectionMode::joinAgain)
        connect();
}

// Both copies are this program, so a refusal is a fault to report, not a peer to blame.
void TComputerOpponent::matchRefused(const std::string& text) {
    actTimer_.stop();
    cancelSearch();
    computer_.reset();
    emit failed(text);
}

// On the computer's copy an error is the end of its match (the link to the user's copy is
// gone): a search under way stops at once and the game's computer goes with the game.
void TComputerOpponent::showError(const std::string&, bool) {
    actTimer_.stop();
    cancelSearch();
    computer_.reset();
    controller_.reset();
}

void TComputerOpponent::fatalError(const std::string& text, bool) {
    matchRefused(text);
}

} // namespace sk
