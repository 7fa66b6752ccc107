/*
 * Leads the player from the welcome dialog to a running match and passes the session's news to the
 * dialogs. attach must come before a welcome can open, since it sets session_ and creates the
 * connection and summary dialogs. runWelcome queues the welcome; its buttons run chooseAndConnect
 * inside its loop, and its result tells showWelcome whether to start play, open a replay or quit.
 * computerMatch_ is shared by these steps and marks a series against the computer. The summary has
 * no loop of its own and reports through a queued signal.
 */
#include "ui/window_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "session/session_core.h"
#include "session/settings/connection_flow.h"
#include "session/settings/host_table.h"
#include "session/settings/options.h"
#include "ui/Char2Dlg.h"
#include "ui/connectionStatus.h"
#include "ui/console.h"
#include "ui/dialog_support.h"
#include "ui/help.h"
#include "ui/host.h"
#include "ui/join2.h"
#include "ui/moveAlert.h"
#include "ui/plain_text.h"
#include "ui/summary.h"
#include "ui/welcome.h"

namespace sk {

namespace flow = connection_flow;

namespace {
constexpr int idleRetryMs = 50;
} // namespace

TWindowDialogs::TWindowDialogs(TSettingsStore& settings, QWidget* mainWindow)
    : settings_(settings), mainWindow_(mainWindow) {
    // A default is needed because useSettings rings the bell without checking that one is set.
    ringBell = [] { QApplication::beep(); };
    help_ = std::make_unique<ThelpWindow>(mainWindow);
    join_ = std::make_unique<Tjoin2Dlg>(settings);
    characters_ = std::make_unique<TCharacter2Dlg>(settings);
    welcome_ = std::make_unique<TWelcomeDlg>();
    host_ = std::make_unique<THostDlg>(settings);
    for (QWidget* w : std::initializer_list<QWidget*>{join_.get(), characters_.get(),
                                                      welcome_.get(), host_.get()}) {
        w->hide();
    }
    welcome_->mainWindow = mainWindow;
    characters_->mainWindow = mainWindow;
    host_->mainWindow = mainWindow;
    join_->mainWindow = mainWindow;
    welcome_->onHelp = [this] { help_->showPage("introTabSheet"); };
    welcome_->onComputer = [this] { computerChosen(); };
    welcome_->onHost = [this] { hostChosen(); };
    welcome_->onJoin = [this] { joinChosen(); };
    welcome_->onOpenReplay = [this] {
        return fromQt(QFileDialog::getOpenFileName(
            welcome_.get(), QStringLiteral("Open Replay"), toQt(replayFolder),
            QStringLiteral("Replays (*.replay);;All files (*)")));
    };
    characters_->onTips = [this] { help_->showPage("charTabSheet"); };
    host_->onTips = [this] { help_->showPage("connectTabSheet"); };
    join_->onTips = [this] { help_->showPage("connectTabSheet"); };
    characters_->onFatal = [this](const std::string& text) { fatalError(text, false); };
}

TWindowDialogs::~TWindowDialogs() {
    // The help window may live inside a dialog for the moment: it goes first.
    help_.reset();
}

// The callbacks capture this and read session_ when they run, so they follow the pointer and not
// the session passed here. The session must outlive their use.
void TWindowDialogs::attach(TSessionCore& session) {
    session_ = &session;
    console_ = std::make_unique<TconsoleWindow>();
    summary_ = std::make_unique<TsummaryDlg>();
    connection_ = std::make_unique<TconnectionDlg>();
    moveAlert_ = std::make_unique<TmoveAlertDlg>();
    summary_->mainWindow = mainWindow_;
    connection_->mainWindow = mainWindow_;

    welcome_->onShown = [this] { session_->startDialogTimer(1); };
    characters_->connectionMode = [this] { return session_->connectionMode(); };
    characters_->setConnectionMode = [this](TConnectionMode mode) {
        session_->setConnectionMode(mode);
    };
    join_->connectionMode = [this] { return session_->connectionMode(); };
    join_->messengerAddress = [this] { return session_->messengerAddress; };
    connection_->onShown = [this] { session_->startDialogTimer(2); };
    connection_->onCancel = [this] { session_->cancelConnection(); };
    summary_->onShown = [] {};
    summary_->onSendChat = [this](const std::string& text) { session_->sendChat(text); };
    summary_->onRequestRematch = [this] { session_->requestRematch(); };
    summary_->playSound = [this](const std::string& name) {
        // Checked at the time of the call, so the sound handler may be set after attach.
        if (playSound) {
            playSound(name);
        }
    };
    // Set before any show(): it keeps input from the other windows although showSummary returns at
    // once.
    summary_->setWindowModality(Qt::ApplicationModal);
    // The result reaches the session from the event loop, never from inside the call that
    // closed the dialog.
    connect(summary_.get(), &QDialog::finished, this, &TWindowDialogs::summaryFinished,
            Qt::QueuedConnection);
}

// --- The welcome flow ------------------------------------------------------------------

void TWindowDialogs::runWelcome() {
    // Called from inside socket and timer events: the dialog opens from the event loop.
    if (welcomeQueued_ || welcomeOpen_) {
        // Several requests in a row give one dialog: the first either still waits in the event
        // loop or is already on screen.
        return;
    }
    // Stays set through every retry of openWelcomeWhenIdle and is cleared just before the dialog
    // opens.
    welcomeQueued_ = true;
    QTimer::singleShot(0, this, &TWindowDialogs::openWelcomeWhenIdle);
}

// A pause of the game (the hourglass) runs a loop of its own; the welcome dialog waits for
// it to end, so that it opens from the program's own loop and not inside the pause.
void TWindowDialogs::openWelcomeWhenIdle() {
    // An override cursor is the sign of a running pause, as TWaiter::run sets one for its whole
    // length. While it is there the check is repeated every 50 ms.
    if (QApplication::overrideCursor() != nullptr) {
        QTimer::singleShot(idleRetryMs, this, &TWindowDialogs::openWelcomeWhenIdle);
        return;
    }
    welcomeQueued_ = false;
    showWelcome();
}

void TWindowDialogs::showWelcome() {
    // Checked again here because time has passed since the request was queued.
    if (welcomeOpen_ || !session_) {
        return;
    }
    // In hostAgain mode the series goes on, so computerMatch_ survives and chooseAndConnect sets
    // up the next match against the computer.
    if (session_->connectionMode() != TConnectionMode::hostAgain) {
        endComputerSeries(); // back from a match against the computer, not for a rematch
    }
    // True for just as long as exec runs. It is cleared before the result is handled, so that a
    // callback below can ask for a new welcome through runWelcome.
    welcomeOpen_ = true;
    welcome_->resetResult();
    const int result = welcome_->exec();
    welcomeOpen_ = false;
    switch (result) {
    case dialog_results::cancel:
    case dialog_results::abort:
        if (quitProgram) {
            quitProgram();
        }
        return;
    case TWelcomeDlg::openReplayResult:
        if (openReplay) {
            openReplay(welcome_->chosenReplay());
        }
        return;
    // This result comes from chooseAndConnect, after the connection dialog has ended with Yes.
    case dialog_results::yes:
        session_->startPlay();
        // startPlay may leave the session without a game; onPlayStarted is called only when there
        // is one.
        if (session_->game() && onPlayStarted) {
            onPlayStarted();
        }
        return;
    default:
        fatalError(std::string(flow::unexpectedWelcomeResultText) + std::to_string(result), false);
    }
}

void TWindowDialogs::autoProceed() {
    // From the dialog timer: the chain of dialogs runs from the welcome dialog's own loop.
    QTimer::singleShot(0, this, [this] {
        // The welcome dialog may have closed between the timer event and this call; a click on it
        // then would start a chain of dialogs with no welcome loop beneath it.
        if (!welcome_->isVisible() || !session_) {
            return;
        }
        switch (flow::autoStep(session_->connectionMode())) {
        case flow::TAutoStep::host:
            welcome_->hostBtnClick();
            break;
        case flow::TAutoStep::join:
            welcome_->joinBtnClick();
            break;
        case flow::TAutoStep::stay:
            break;
        }
    });
}

// Puts the middle of the main window on the middle of the welcome dialog, but never left of or
// above 0. With the dialog at left 100 and 400 wide, a main window 800 wide would go to 100 + 200
// - 400 = -100, so it is placed at 0.
void TWindowDialogs::centreMainOverWelcome() {
    if (!mainWindow_) {
        return;
    }
    const QRect w = welcome_->frameGeometry();
    const QSize m = mainWindow_->frameGeometry().size();
    mainWindow_->move(std::max(0, w.left() + w.width() / 2 - m.width() / 2),
                      std::max(0, w.top() + w.height() / 2 - m.height() / 2));
}

// Play Against The Computer: the character dialog, then straight to the match; the
// session hosts and the computer's copy joins it in this process.
void TWindowDialogs::computerChosen() {
    centreMainOverWelcome();
    // Must be set before chooseAndConnect, which reads it to leave out the host dialog and to
    // begin the computer's match.
    computerMatch_ = true;
    session_->setConnectionMode(TConnectionMode::host);
    chooseAndConnect(true);
}

// Can be called at any time: the flag is cleared before the callback runs, so a series is ended
// once and further calls do nothing.
void TWindowDialogs::endComputerSeries() {
    if (std::exchange(computerMatch_, false) && endComputerMatch) {
        endComputerMatch();
    }
}

void TWindowDialogs::hostChosen() {
    centreMainOverWelcome();
    // computerMatch_ is left as it is. When a series goes on in hostAgain mode, this path
    // therefore leads to another match against the computer.
    session_->setConnectionMode(flow::afterHostChosen(session_->connectionMode()));
    chooseAndConnect(true);
}

void TWindowDialogs::joinChosen() {
    centreMainOverWelcome();
    session_->setConnectionMode(flow::afterJoinChosen(session_->connectionMode()));
    chooseAndConnect(false);
}

// The character dialog, the host or join dialog unless this is a rematch, then the
// connection dialog; a Yes from it closes the welcome dialog with Yes.
void TWindowDialogs::chooseAndConnect(bool hosting) {
    characters_->setResult(0);
    // Leaving the character dialog returns to the welcome dialog, which is still open beneath, so
    // another choice can be made there.
    if (characters_->exec() != dialog_results::ok) {
        endComputerSeries();
        return;
    }
    // The series flag is tested before the mode: a computer match is hosted too, but needs no port
    // or address from the player.
    if (computerMatch_) {
        if (beginComputerMatch) {
            beginComputerMatch(characters_->rows());
        }
    } else if (!flow::skipsHostOrJoinDialog(session_->connectionMode())) {
        QDialog& settingsDialog = hosting ? static_cast<QDialog&>(*host_) : *join_;
        settingsDialog.setResult(0);
        if (settingsDialog.exec() != dialog_results::ok) {
            // No series has to be ended here, since this branch is taken only when computerMatch_
            // is false.
            return;
        }
    }
    connection_->setResult(0);
    if (connection_->exec() == dialog_results::yes) {
        // Ends the exec in showWelcome, which then starts play. With any other result the welcome
        // dialog stays open.
        welcome_->done(dialog_results::yes);
    } else {
        endComputerSeries();
    }
}

// --- The connection dialog -------------------------------------------------------------

TConnectionRequest TWindowDialogs::connectionRequest() const {
    TConnectionRequest request;
    const bool hosting = flow::hostingMode(session_->connectionMode());
    request.playerName = hosting ? host_->playerName() : join_->playerName();
    if (computerMatch_) {
        // No host dialog on the way: the name it would show.
        const std::string stored = loadYourName(settings_);
        // An empty stored name would leave the player nameless, so "Player" takes its place.
        request.playerName = stored.empty() ? std::string("Player") : stored;
    }
    request.port = hosting ? host_->port() : join_->port();
    // A host waits for the other side and has no address to call, so the field stays empty.
    request.address = hosting ? std::string() : join_->address();
    request.rows = characters_->rows();
    characters_->resetRows(); // the session has taken the characters
    return request;
}

void TWindowDialogs::setConnectionCaption(const std::string& caption) {
    connection_->setWindowTitle(QString::fromStdString(caption));
}

void TWindowDialogs::setConnectionStatus(const std::string& text) {
    connection_->setConnectionStatus(text);
}

void TWindowDialogs::setConnectionProgress(int percent) {
    connection_->setConnectionProgress(percent);
}

// The pointer is tested first because the dialog does not exist until attach has run.
bool TWindowDialogs::connectionDialogVisible() const {
    return connection_ && connection_->isVisible();
}

void TWindowDialogs::closeConnectionDialog(int result) {
    // Does nothing when the dialog is already closed. Otherwise the result becomes the return
    // value of the exec in chooseAndConnect, where only Yes leads on to play.
    if (connectionDialogVisible()) {
        connection_->done(result);
    }
}

void TWindowDialogs::hostNameReplied(const std::string& hostName) {
    // Only the joining side has a host list to update; when hosting, the reply is ignored.
    if (!flow::hostingMode(session_->connectionMode())) {
        storeRepliedHostName(settings_, join_->hosts(), hostName);
    }
}

// --- Boxes -----------------------------------------------------------------------------

void TWindowDialogs::useSettings(const TSettingsLocation& location,
                                 const TWritableCheck& writable) {
    settings_ = TSettingsStore(location.file, writable);
    if (location.warnReadOnly) {
        ringBell();
        QMessageBox::warning(boxParent(), QStringLiteral("Skirmark"),
                             boxText(std::string(readOnlySettingsWarning)));
        return; // the user knows: later writes are lost without another word
    }
    // Set after the assignment above, so that it belongs to the store now in use.
    settings_.onFirstSaveFailure = [this](const std::string& why) {
        QMessageBox::warning(boxParent(), QStringLiteral("Skirmark"),
                             boxText(why + "\rThe settings you change now last until the game "
                                           "ends."));
    };
}

// Picks the modal dialog on top, if there is one, so that a message box opens over it and not
// behind it, where the box would hold all input while out of sight.
QWidget* TWindowDialogs::boxParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return mainWindow_;
}

void TWindowDialogs::showError(const std::string& text, bool beep) {
    if (beep) {
        QApplication::beep();
    }
    QMessageBox::critical(boxParent(), QStringLiteral("Skirmark"), boxText(text));
}

void TWindowDialogs::matchRefused(const std::string& text) {
    // Read before the box opens: showError runs an event loop in which the connection dialog may
    // close, and the test below needs the state at the time of the refusal.
    const bool connecting = connectionDialogVisible();
    if (summary_->isVisible()) {
        // Must come before done(), as it silences the finished signal that done() queues.
        // summaryFinished then sets the flag back for the next summary.
        summaryReports_ = false; // the session has ended already
        summary_->done(dialog_results::abort);
    }
    showError(text, true);
    if (!connecting) {
        runWelcome(); // the connection dialog, when open, is closed as cancelled instead
    }
}

void TWindowDialogs::fatalError(const std::string& text, bool beep) {
    if (beep) {
        QApplication::beep();
    }
    QMessageBox::critical(boxParent(), QStringLiteral("Skirmark"), boxText(text));
    // endProgram may return, and then so does this method; callers must not count on it to stop
    // them. Without a handler the process exits here.
    if (endProgram) {
        endProgram(EXIT_FAILURE);
    } else {
        std::exit(EXIT_FAILURE);
    }
}

// --- The summary -----------------------------------------------------------------------

void TWindowDialogs::showSummary(const TGame& game) {
    summary_->prepare(summaryFacts(game));
    // Set for each new summary, so that its result is reported whatever happened to the one
    // before.
    summaryReports_ = true;
    summary_->show(); // modal, without a loop of its own: the result comes through finished
}

void TWindowDialogs::summaryFinished(int result) {
    // Reads the flag and sets it to true in one step: a silenced close is swallowed once, and the
    // next one reaches the session.
    if (std::exchange(summaryReports_, true) && session_) {
        session_->summaryClosed(result);
    }
}

void TWindowDialogs::showRematchState(int state, const std::string& opponent) {
    summary_->showRematchState(state, opponent);
}

void TWindowDialogs::setSummaryChat(bool enabled) {
    summary_->setSummaryChat(enabled);
}

void TWindowDialogs::showSummaryChat(const std::string& from, const std::string& text) {
    summary_->showSummaryChat(from, text);
}

void TWindowDialogs::resetSummaryChat() {
    summary_->resetChat();
}

void TWindowDialogs::closeSummary(int result) {
    // done() emits finished even for a hidden dialog, so without this test the session would hear
    // of a second close.
    if (summary_->isVisible()) {
        summary_->done(result);
    }
}

} // namespace sk
