/*
 * Plays matches headless by standing in for the dialogs that the session would show: it answers
 * their callbacks itself, with timers in place of a user. start sets the mode, proceed confirms
 * the dialogs and begins connecting, and a connection dialog closed with yes leads to beginMatch.
 * From there act makes one move at a time and arms the next, until showSummary counts the match
 * and decideSummary asks for a rematch, accepts one or leaves. runWelcome then either goes round
 * again or ends the run. finished_ is shared by all these steps: once finish has set it, late
 * timers and callbacks do nothing.
 */
#include "bot/headless_peer.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bot/summary_text.h"
#include "computer/computer_user.h"
#include "computer/virtual_user.h"
#include "game/controller.h"
#include "game/game.h"
#include "game/player.h"
#include "session/settings/options.h"
#include "session/settings/settings_location.h"

namespace sk {

namespace {

constexpr std::uint16_t defaultHostPort = 2222;
// A sound that the window would wait for lasts about this long.
constexpr int waitedSoundMs = 500;
// What a user takes to press a button of the summary, at pace 1.
constexpr int summaryThinkMs = 1000;

TSettingsStore storeFor(const TBotOptions& options) {
    return options.settingsFile ? TSettingsStore(*options.settingsFile) : TSettingsStore();
}

std::uint64_t seedFor(const TBotOptions& options) {
    if (options.seed) {
        return *options.seed;
    }
    // The device gives 32 bits a draw, so two draws fill the seed. The first is widened before the
    // shift, since shifting a 32-bit value by 32 is undefined.
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

// Turns carriage returns into line feeds for the console, in a copy. Each one is replaced on its
// own, so a "\r\n" pair would come out as two line breaks.
std::string lines(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        if (c == '\r') {
            c = '\n';
        }
    }
    return shown;
}

std::unique_ptr<TskDataModule> makeSession(const TPeerKnobs& knobs, TSessionServices services) {
    return knobs.makeSession ? knobs.makeSession(services)
                             : std::make_unique<TskDataModule>(services);
}

bool wantsAgain(TConnectionMode mode) {
    return mode == TConnectionMode::hostAgain || mode == TConnectionMode::joinAgain;
}

} // namespace

// seed_ is drawn once, and both the dice and each match's virtual user derive from it. Members are
// initialised in the order the class declares them, so seed_ must stand before dice_, and knobs_,
// display_, dice_ and options_ before ownSession_, which is built from them.
THeadlessPeer::THeadlessPeer(const TBotOptions& options, std::ostream& out, std::ostream& err,
                             TPeerKnobs knobs, QObject* parent)
    : QObject(parent), out_(out), err_(err), knobs_(knobs), seed_(seedFor(options)),
      settingsFile_(options.settingsFile), settings_(storeFor(options)),
      display_([this](const std::string& line) { print(line); }), dice_(seed_),
      ownSession_(makeSession(
          knobs_, TSessionServices{display_, display_, knobs_.dice ? *knobs_.dice : dice_, options_,
                                   TSessionDialogs{*this, *this, *this, *this}})),
      session_(*ownSession_), skill_(options.computer) {
    resolve(options);
    if (!options.language.empty() && options.language != "en") {
        texts_ = std::make_unique<TQtCatalogue>(QString::fromStdString(options.language));
        session_.core().setTexts(*texts_);
    }
    // Each start must fire once: act arms its own next turn with a new wait, and armAct takes an
    // active timer to mean that a turn is already due.
    for (QTimer* t : {&actTimer_, &decisionTimer_, &connectDeadline_}) {
        t->setSingleShot(true);
    }
    connect(&actTimer_, &QTimer::timeout, this, &THeadlessPeer::act);
    connect(&decisionTimer_, &QTimer::timeout, this, &THeadlessPeer::decideSummary);
    connect(&connectDeadline_, &QTimer::timeout, this, &THeadlessPeer::connectDeadlinePassed);
    connect(&session_, &TskDataModule::messageApplied, this, &THeadlessPeer::messageApplied);
    // Said once, whatever port was asked for: scripts wait for this line to join.
    connect(&session_, &TskDataModule::listening, this, [this](std::uint16_t port) {
        if (!portAnnounced_) {
            portAnnounced_ = true;
            request_.port = port; // a rematch listens on it again
            print("Listening on port " + std::to_string(port));
        }
    });
}

THeadlessPeer::~THeadlessPeer() = default;

// Command line first, then the settings file, then the defaults.
void THeadlessPeer::resolve(const TBotOptions& options) {
    hosting_ = options.hosting;
    pace_ = options.pace;
    games_ = options.games;
    connectTimeoutSec_ = options.connectTimeoutSec;
    const std::string storedName = loadYourName(settings_);
    // A name on the command line is used even when it is empty; an empty stored name counts as
    // none and gives "Bot".
    request_.playerName = options.name         ? *options.name
                          : storedName.empty() ? std::string("Bot")
                                               : storedName;
    request_.address = options.address;
    // Presence decides, not value: an explicit 0 is kept and does not fall back to the stored
    // port. The stored port is the host's own, so joining without a port takes 2222 instead.
    request_.port = options.port ? *options.port
                    : hosting_   ? static_cast<std::uint16_t>(loadHostPort(settings_))
                                 : static_cast<std::uint16_t>(defaultHostPort);
    const TCharacterRows stored = loadCharacterRows(settings_);
    if (options.rows) {
        request_.rows = *options.rows;
    } else if (anyCharacterChosen(stored)) {
        request_.rows = stored;
    } else {
        setDefaultRows(request_.rows);
    }
    savedRows_ = request_.rows;
    fillEmptyNames(request_.rows); // the names sent; the file keeps the rows as they were
    options_ = loadOptions(settings_);

    TSessionTimings timings;
    // The drain interval is taken as given, while the three waits below follow the pace and become
    // 0 at pace 0.
    timings.queueMs = options.tickMs;
    timings.summaryMs = scaled(timings.summaryMs);
    timings.dialogMs = scaled(timings.dialogMs);
    timings.rematchPauseMs = scaled(timings.rematchPauseMs);
    timings.keepAlive = keepAliveWithin(options.keepAliveSec);
    // Timings from the knobs replace the whole set, the tick and the keep-alive included.
    session_.setTimings(knobs_.timings.value_or(timings));
    if (options.replayFolder) {
        session_.core().setReplayFolder(*options.replayFolder);
    }
    session_.core().setResumeEnabled(options.resume);
    session_.core().setResumeDeadline(options.resumeWithinSec);
    TRouterPort& router = session_.routerPort();
    router.setEnabled(hosting_ && options.openRouterPort);
    router.setLeaseSec(options.routerLeaseSec);
    // The lambda keeps its own count of renewals. A changed count is reported as a renewal and
    // nothing else, so the port's state is not printed again each time; a phase of off stays
    // silent.
    connect(&router, &TRouterPort::changed, this, [this, renewed = 0]() mutable {
        const TRouterPort& port = session_.routerPort();
        if (port.renewals() != renewed) {
            renewed = port.renewals();
            print("The router renewed the mapping (" + std::to_string(renewed) + ").");
        } else if (port.state().phase != TRouterPhase::off) {
            const std::string text = routerStateText(port.state(), globalIpv6Addresses());
            note("router: " + text);
            print(text);
        }
    });
}

// Rounds to the nearest millisecond, halves away from zero: 333 ms at pace 0.5 is 166.5 and gives
// 167.
int THeadlessPeer::scaled(int ms) const {
    return static_cast<int>(std::lround(ms * pace_));
}

void THeadlessPeer::start() {
    if (settingsFile_ && settingsFileReadOnly(*settingsFile_)) {
        printError(std::string(readOnlySettingsWarning));
    }
    // The mode is set before proceed, which reads it back from the core to choose what to save and
    // whether a deadline applies.
    session_.core().setConnectionMode(hosting_ ? TConnectionMode::host : TConnectionMode::join);
    proceed();
}

// The welcome dialog's Host or Join, and every dialog on the way confirmed.
void THeadlessPeer::proceed() {
    const TConnectionMode mode = session_.core().connectionMode();
    confirmDialogs(mode);
    // Marks the connection attempt as open. closeConnectionDialog and connectDeadlinePassed do
    // nothing without it, so it is set before the session is set going.
    connectionVisible_ = true;
    note("connection dialog shown");
    // A host waits for its first opponent without a limit. Joining has a deadline, and so has a
    // host waiting for the same opponent to return for a rematch.
    const bool waitsForJoiner = mode == TConnectionMode::hostAgain;
    if (!hosting_ || waitsForJoiner) {
        connectDeadline_.start(connectTimeoutSec_ * 1000);
    }
    session_.core().startDialogTimer(2);
}

void THeadlessPeer::confirmDialogs(TConnectionMode mode) {
    // Saves the rows as they were before fillEmptyNames, so names filled in for sending do not end
    // up in the file. This happens before a rematch too.
    saveCharacterRows(settings_, savedRows_);
    if (wantsAgain(mode)) {
        return; // a rematch keeps the host or join settings
    }
    if (hosting_) {
        // The file keeps only a port the host dialog can show; others are for this run.
        const bool storable = request_.port >= minHostPort && request_.port <= maxHostPort;
        // For a port outside the range, the stored port is read and written back, so the name is
        // saved and the port in the file stays.
        saveHostSettings(settings_, request_.playerName,
                         storable ? request_.port : loadHostPort(settings_));
        if (!storable) {
            print("Port " + std::to_string(request_.port) +
                  " is not remembered: the host's port is kept from " +
                  std::to_string(minHostPort) + " to " + std::to_string(maxHostPort) + ".");
        }
        return;
    }
    hosts_ = THostTable();
    hosts_.loadHosts(settings_);
    hosts_.addPlaceholderHost(mode, "");
    // Starts from the last entry, where the placeholder is expected, and looks for a known host
    // among those before it. With three known hosts and the placeholder, line starts at 3 and the
    // loop tries 0 to 2; the first match on both address and port wins, so a known host is reused
    // and not listed twice. The table must not be empty here, or the subtraction would wrap.
    std::size_t line = hosts_.entries().size() - 1;
    for (std::size_t i = 0; i + 1 < hosts_.entries().size(); ++i) {
        const THostEntry& host = hosts_.entries()[i];
        if (host.address == request_.address && host.port == request_.port) {
            line = i;
            break;
        }
    }
    hosts_.select(line);
    hosts_.setSelectedAddress(request_.address);
    hosts_.setSelectedPort(request_.port);
    // A list that could not be saved is reported, and connecting goes on.
    if (!hosts_.saveHosts(settings_, request_.playerName)) {
        print(std::string(hostListFullText));
    }
}

void THeadlessPeer::autoProceed() {
    if (!finished_ && wantsAgain(session_.core().connectionMode())) {
        proceed();
    }
}

// The point between matches, and the end of the run. The timers of the last match are stopped
// first, so no move or decision of it fires later.
void THeadlessPeer::runWelcome() {
    const TConnectionMode mode = session_.core().connectionMode();
    note("welcome: mode " + std::to_string(static_cast<int>(mode)));
    actTimer_.stop();
    decisionTimer_.stop();
    if (finished_) {
        return;
    }
    if (wantsAgain(mode) && matchesPlayed_ < games_) {
        session_.core().startDialogTimer(1);
        return;
    }
    // A status planned by leaveSummary comes first. Otherwise the count decides: with games at 3
    // and one match played, a return without a rematch ends in noMatch.
    finish(plannedExit_.value_or(matchesPlayed_ >= games_ ? bot_exit::done : bot_exit::noMatch));
}

// --- The connection dialog -------------------------------------------------------------

void THeadlessPeer::setConnectionCaption(const std::string& caption) {
    note("caption: " + caption);
}

void THeadlessPeer::setConnectionStatus(const std::string& text) {
    note("status: " + text);
    print(text);
}

void THeadlessPeer::setConnectionProgress(int percent) {
    note("progress: " + std::to_string(percent));
}

void THeadlessPeer::closeConnectionDialog(int result) {
    // A second close is ignored, so one connection cannot start two matches or finish twice.
    if (!connectionVisible_) {
        return;
    }
    connectionVisible_ = false;
    connectDeadline_.stop();
    note("connection dialog closed: " + std::to_string(result));
    if (result == dialog_results::yes) {
        // The welcome dialog closes after the connection dialog: play starts from the loop.
        QTimer::singleShot(0, this, &THeadlessPeer::beginMatch);
    } else {
        finish(bot_exit::noMatch);
    }
}

// Reports the timeout and asks the session to cancel; the run is not finished here. When hosting,
// the deadline is started for a rematch alone, hence the wording of the first message.
void THeadlessPeer::connectDeadlinePassed() {
    if (!connectionVisible_ || finished_) {
        return;
    }
    printError(hosting_ ? "The opponent did not come back for the rematch within " +
                              std::to_string(connectTimeoutSec_) + " seconds."
                        : "Could not connect to " + request_.address + " port " +
                              std::to_string(request_.port) + " within " +
                              std::to_string(connectTimeoutSec_) + " seconds.");
    session_.core().cancelConnection();
}

// The reconnecting status, once a second while a lost match is resumed.
void THeadlessPeer::showReconnecting(const std::string& text) {
    // The flag keeps the note to one for each outage, while the text is printed at every call. It
    // also tells reconnectEnded whether the loss was shown.
    if (!reconnecting_) {
        reconnecting_ = true;
        note("reconnecting");
    }
    print(text);
}

// Restored: said only where the loss was told; the virtual user plays on either way.
void THeadlessPeer::reconnectEnded() {
    if (std::exchange(reconnecting_, false)) {
        note("reconnect ended");
        print("Connection to " + session_.core().opponentName() + " restored. Play goes on.");
    }
    // Restarts the chain of moves, which may have stopped while no move was possible. A turn
    // already pending is left as it is.
    armAct(0);
}

// Ends the outage without claiming that the connection came back, and without arming a move.
void THeadlessPeer::hideReconnecting() {
    if (std::exchange(reconnecting_, false)) {
        note("reconnect ended");
    }
}

// Only a joiner keeps the name the host replied with; it goes with the table that confirmDialogs
// filled.
void THeadlessPeer::hostNameReplied(const std::string& hostName) {
    if (!hosting_) {
        storeRepliedHostName(settings_, hosts_, hostName);
    }
}

// --- Play -------------------------------------------------------------------------------

void THeadlessPeer::beginMatch() {
    if (finished_) {
        return;
    }
    session_.core().startPlay();
    TGame* game = session_.core().game();
    if (!game) {
        return; // the connection went meanwhile
    }
    // act compares this serial with the core's, so a timer left from one match cannot move in
    // another.
    serial_ = session_.core().matchSerial();
    // Both users were built on the old controller, so they are destroyed before it is replaced.
    user_.reset();
    computer_.reset();
    controller_ = std::make_unique<TController>(*game);
    // Gives each match its own repeatable seed. The multiplier is odd, so different serials give
    // different products modulo 2^64; serial 0 would leave seed_ unchanged.
    const std::uint64_t seed = seed_ ^ (0x9E3779B97F4A7C15ULL * serial_);
    user_ = std::make_unique<TVirtualUser>(*game, display_, *controller_, seed);
    // The computer plays in place of the virtual user, but user_ is created all the same, since
    // act requires it.
    if (skill_) {
        computer_ = std::make_unique<TComputerUser>(*game, display_, *controller_, *skill_, seed);
    }
    display_.clearRecords();
    armAct(0);
}

// A pending wait is never shortened: armAct(0) during a 500 ms wait changes nothing. This lets
// several callers arm freely without doubling the moves.
void THeadlessPeer::armAct(int ms) {
    if (knobs_.play && !finished_ && !actTimer_.isActive()) {
        actTimer_.start(ms);
    }
}

void THeadlessPeer::act() {
    bool acted = false;
    bool stuck = false;
    // The checks and the move run inside withGame, and the next turn is armed after it. When no
    // move is allowed, both flags stay false and the chain stops until messageApplied or
    // reconnectEnded arms it again.
    session_.core().withGame([&](TGame&) {
        const bool canAct = computer_ ? computer_->canAct() : user_ && user_->canAct();
        if (finished_ || !user_ || session_.core().matchSerial() != serial_ || !canAct) {
            return;
        }
        acted = computer_ ? computer_->act() : user_->act();
        stuck = !acted;
    });
    if (acted) {
        armAct(pacedWaitMs());
    } else if (stuck) {
        armAct(100); // nothing to click yet; look again shortly
    }
}

void THeadlessPeer::messageApplied() {
    // Taken once and kept, because pacedWaitMs clears the records it adds up.
    const int wait = pacedWaitMs();
    if (wait > 0) {
        session_.holdQueue(wait); // what the window would spend in sounds and pauses
    }
    armAct(0);
}

// The waits the window would have made since the last look, scaled by the pace. The
// records are cleared, so that they do not grow through a long run.
int THeadlessPeer::pacedWaitMs() {
    long total = 0;
    for (std::uint32_t ms : display_.waits) {
        total += static_cast<long>(ms);
    }
    for (const THeadlessDisplay::TSound& sound : display_.sounds) {
        total += sound.wait ? waitedSoundMs : 0;
    }
    display_.clearRecords();
    // Waits of 200 and 300 ms with one waited sound make 1000, which is 500 at pace 0.5. The sum
    // is capped at 3600000 ms before scaling, which also keeps the cast to int in range.
    return scaled(static_cast<int>(std::min(total, 3600000L)));
}

// --- The summary ------------------------------------------------------------------------

void THeadlessPeer::showSummary(const TGame& game) {
    // A match counts once its summary is shown; one that ends without a summary is not counted.
    // decideSummary and runWelcome both compare this count with games_.
    ++matchesPlayed_;
    summaryOpen_ = true;
    rematchState_ = rematch_states::offer;
    opponent_ = game.remotePlayer ? game.remotePlayer->name : std::string();
    note("summary shown");
    print("Game Summary (match " + std::to_string(matchesPlayed_) + " of " +
          std::to_string(games_) + ")");
    for (const std::string& line : summaryLines(game)) {
        print(line);
    }
    print(digestLine(game));
    print("Play another game against " + opponent_ + " now?");
    // One line that two plays of the same match share, resumed or not.
    print("Match digest: " + session_.core().matchDigest());
    // A think time from the knobs is used as it is, not scaled by the pace.
    decisionTimer_.start(knobs_.summaryThinkMs.value_or(scaled(summaryThinkMs)));
}

void THeadlessPeer::showRematchState(int state, const std::string& opponent) {
    rematchState_ = state;
    note("rematch state: " + std::to_string(state));
    if (state == rematch_states::asked) {
        print(opponent + " requests a rematch now");
    } else if (state == rematch_states::gone) {
        print(opponent + " has disconnected");
    }
    // The opponent's request or departure calls for a new decision. Starting the timer again also
    // restarts one still running, so the full think time counts from the latest news.
    if (summaryOpen_ && (state == rematch_states::asked || state == rematch_states::gone)) {
        decisionTimer_.start(knobs_.summaryThinkMs.value_or(scaled(summaryThinkMs)));
    }
}

void THeadlessPeer::decideSummary() {
    if (!summaryOpen_ || finished_) {
        return;
    }
    // The order matters: a departed opponent is dealt with first, then a full count of matches,
    // and only then a rematch. In the requested state nothing matches, and the bot waits for
    // showRematchState to start the timer again.
    if (rematchState_ == rematch_states::gone) {
        leaveSummary(matchesPlayed_ >= games_ ? bot_exit::done : bot_exit::noMatch);
    } else if (matchesPlayed_ >= games_) {
        leaveSummary(bot_exit::done);
    } else if (rematchState_ == rematch_states::asked) {
        // Cleared before the core is told, so that a closeSummary arriving during the call finds
        // nothing open.
        summaryOpen_ = false;
        note("play rematch");
        session_.core().summaryClosed(dialog_results::yes);
    } else if (rematchState_ == rematch_states::offer) {
        // Set before the request goes out, so that a state reported during the call is not
        // overwritten.
        rematchState_ = rematch_states::requested;
        note("request rematch");
        session_.core().requestRematch();
        print("Waiting for " + opponent_ + " to respond...");
    }
}

// The summary's Disconnect.
void THeadlessPeer::leaveSummary(int exitStatus) {
    // Kept for runWelcome, which would otherwise work out the status from the count alone.
    plannedExit_ = exitStatus;
    summaryOpen_ = false;
    note("disconnect");
    setSummaryChat(false);
    session_.core().summaryClosed(dialog_results::abort);
}

void THeadlessPeer::setSummaryChat(bool enabled) {
    note(enabled ? "summary chat: on" : "summary chat: off");
}

void THeadlessPeer::showSummaryChat(const std::string& from, const std::string& text) {
    print(from + ": " + text);
}

void THeadlessPeer::resetSummaryChat() {
    note("summary chat: reset");
}

void THeadlessPeer::closeSummary(int result) {
    if (!summaryOpen_) {
        return;
    }
    summaryOpen_ = false;
    decisionTimer_.stop();
    note("summary closed: " + std::to_string(result));
    // The result goes back to the core from the event loop, not from within the call that closed
    // the summary.
    QTimer::singleShot(0, this, [this, result] { session_.core().summaryClosed(result); });
}

// --- Errors and the end -----------------------------------------------------------------

void THeadlessPeer::showError(const std::string& text, bool) {
    // An error is shown and the run goes on; matchRefused and fatalError print theirs and then
    // finish with the refused status.
    note("error: " + text);
    printError(text);
}

void THeadlessPeer::matchRefused(const std::string& text) {
    note("refused: " + text);
    printError(text);
    finish(bot_exit::refused);
}

void THeadlessPeer::fatalError(const std::string& text, bool) {
    note("fatal: " + text);
    printError(text);
    finish(bot_exit::refused);
}

void THeadlessPeer::quit() {
    if (finished_) {
        return;
    }
    note("quit");
    // The match is left before finish ends the session. Quitting counts as done even in the middle
    // of a match.
    session_.core().leaveMatch();
    finish(bot_exit::done);
}

// The first status wins, and later calls change nothing. finished_ is set before endSession, so
// callbacks made while the session closes cannot start a new step. onFinished comes last, when the
// timers are stopped and the status is stored.
void THeadlessPeer::finish(int status) {
    if (finished_) {
        return;
    }
    finished_ = true;
    exitStatus_ = status;
    actTimer_.stop();
    decisionTimer_.stop();
    connectDeadline_.stop();
    session_.core().endSession(true);
    if (onFinished) {
        onFinished(status);
    }
}

void THeadlessPeer::print(const std::string& line) {
    // Flushed at each line, so that a script reading through a pipe sees it at once.
    out_ << line << '\n' << std::flush;
}

void THeadlessPeer::printError(const std::string& text) {
    err_ << lines(text) << '\n' << std::flush;
}

} // namespace sk
