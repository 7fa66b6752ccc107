/*
 * Makes the program's dialogs at their first use, gives them their callbacks, and runs the way
 * from the welcome dialog to a started match. runWelcome queues showWelcome, whose exec lasts
 * while the user's choice goes through chooseAndConnect: characters, then host or join settings,
 * then the connection dialog. The session given to attach holds the connection mode that picks the
 * path, and computerMatch_ marks a match against the computer until endComputerSeries clears it.
 * The summary has no loop of its own: its result comes back to the session through a queued
 * signal.
 */
#include "ui/dialogs/window_dialogs.h"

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
#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/connectionStatus.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/host.h"
#include "ui/dialogs/join2.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/summary.h"
#include "ui/dialogs/welcome.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"

namespace sk {

namespace flow = connection_flow;

namespace {
// The wait between two looks at the override cursor. A pause that ends 120 ms after the first look
// is noticed at 150 ms, on the third retry.
constexpr int idleRetryMs = 50;
} // namespace

TWindowDialogs::TWindowDialogs(TSettingsStore& settings, QWidget* mainWindow)
    : settings_(settings), mainWindow_(mainWindow) {
    // useSettings calls ringBell without testing it, so a replacement must be callable too; an
    // empty std::function throws when called.
    ringBell = [] { QApplication::beep(); };
}

// A Qt parent deletes its children, so a dialog destroyed first would take the help window with
// it, and help_ would then delete it a second time.
TWindowDialogs::~TWindowDialogs() {
    // The help window may live inside a dialog for the moment: it goes first.
    help_.reset();
}

// Dialogs made before the session came are wired here; later ones are wired by their own getter.
// Both ways use wireSession, which does nothing without a session, so attach may come before or
// after a dialog's first use.
void TWindowDialogs::attach(TSessionCore& session) {
    session_ = &session;
    if (welcome_) {
        wireSession(*welcome_);
    }
    if (characters_) {
        wireSession(*characters_);
    }
    if (join_) {
        wireSession(*join_);
    }
    if (connection_) {
        wireSession(*connection_);
    }
    if (summary_) {
        wireSession(*summary_);
    }
}

// --- The windows, each made at its first use --------------------------------------------

ThelpWindow& TWindowDialogs::help() const {
    // The getters are const although they make the window, so that const methods such as
    // connectionRequest can use them. The first call constructs the window and later calls return
    // the same one.
    if (!help_) {
        help_ = std::make_unique<ThelpWindow>(mainWindow_);
    }
    return *help_;
}

Tjoin2Dlg& TWindowDialogs::join() const {
    if (!join_) {
        join_ = std::make_unique<Tjoin2Dlg>(settings_);
        join_->hide();
        join_->mainWindow = mainWindow_;
        // help() runs when tips are asked for, not now, so making this dialog does not make the
        // help window.
        join_->onTips = [this] { help().showPage("connectTabSheet"); };
        wireSession(*join_);
    }
    return *join_;
}

TCharacter2Dlg& TWindowDialogs::characters() const {
    if (!characters_) {
        characters_ = std::make_unique<TCharacter2Dlg>(settings_);
        characters_->hide();
        characters_->mainWindow = mainWindow_;
        characters_->onTips = [this] { help().showPage("charTabSheet"); };
        // In a const method this points to a const object, on which fatalError could not be
        // called.
        auto* self = const_cast<TWindowDialogs*>(this); // a fatal error ends the program
        characters_->onFatal = [self](const std::string& text) { self->fatalError(text, false); };
        wireSession(*characters_);
    }
    return *characters_;
}

TWelcomeDlg& TWindowDialogs::welcome() const {
    if (!welcome_) {
        welcome_ = std::make_unique<TWelcomeDlg>();
        welcome_->hide();
        welcome_->mainWindow = mainWindow_;
        auto* self = const_cast<TWindowDialogs*>(this); // its choices start the flow
        welcome_->onHelp = [this] { help().showPage("introTabSheet"); };
        welcome_->onComputer = [self] { self->computerChosen(); };
        welcome_->onHost = [self] { self->hostChosen(); };
        welcome_->onJoin = [self] { self->joinChosen(); };
        // The file dialog has the welcome dialog as its parent and so opens over it. The folder is
        // read at each click; a cancelled choice comes from Qt as a null string.
        welcome_->onOpenReplay = [self] {
            return fromQt(QFileDialog::getOpenFileName(self->welcome_.get(), tr("Open Replay"),
                                                       toQt(self->replayFolder),
                                                       tr("Replays (*.replay);;All files (*)")));
        };
        welcome_->onLobby = [self] {
            if (self->openLobby) {
                self->openLobby();
            }
        };
        welcome_->onSkillChosen = [self](const std::string& skill) {
            self->computerSkill_ = skill;
            if (self->skillChosen) {
                self->skillChosen(skill);
            }
        };
        // A skill set before the dialog existed is applied now. While none was set, the dialog
        // keeps its own starting value, "Average".
        if (!computerSkill_.empty()) {
            welcome_->setComputerSkill(computerSkill_);
        }
        wireSession(*welcome_);
    }
    return *welcome_;
}

THostDlg& TWindowDialogs::host() const {
    if (!host_) {
        host_ = std::make_unique<THostDlg>(settings_);
        host_->hide();
        host_->mainWindow = mainWindow_;
        // The port is handed over only here, so routerPort needs its value before the first call
        // of host().
        host_->setRouterPort(routerPort);
        host_->onTips = [this] { help().showPage("connectTabSheet"); };
    }
    return *host_;
}

TconsoleWindow& TWindowDialogs::console() const {
    if (!console_) {
        console_ = std::make_unique<TconsoleWindow>();
        // session_ is looked up at each call, so the console may be made before attach and shows
        // an empty replay text until then. That is why it needs no wireSession.
        console_->replayText = [this] { return session_ ? session_->replayText() : std::string(); };
        console_->onHidden = [this] {
            if (consoleHidden) {
                consoleHidden();
            }
        };
    }
    return *console_;
}

TsummaryDlg& TWindowDialogs::summary() const {
    if (!summary_) {
        summary_ = std::make_unique<TsummaryDlg>();
        summary_->mainWindow = mainWindow_;
        // Unlike the welcome and connection dialogs, the summary starts no dialog timer when it is
        // shown.
        summary_->onShown = [] {};
        summary_->playSound = [this](const std::string& name) {
            if (playSound) {
                playSound(name);
            }
        };
        // showSummary uses show(), which does not make a dialog modal as exec() does, so the
        // modality is set here.
        summary_->setWindowModality(Qt::ApplicationModal);
        // The result reaches the session from the event loop, never from inside the call
        // that closed the dialog.
        connect(summary_.get(), &QDialog::finished, this, &TWindowDialogs::summaryFinished,
                Qt::QueuedConnection);
        wireSession(*summary_);
    }
    return *summary_;
}

TconnectionDlg& TWindowDialogs::connection() const {
    if (!connection_) {
        connection_ = std::make_unique<TconnectionDlg>();
        connection_->mainWindow = mainWindow_;
        wireSession(*connection_);
    }
    return *connection_;
}

TmoveAlertDlg& TWindowDialogs::moveAlert() const {
    if (!moveAlert_) {
        moveAlert_ = std::make_unique<TmoveAlertDlg>();
        moveAlert_->onConfirmMovesChanged = [this](bool on) {
            if (confirmMovesChanged) {
                confirmMovesChanged(on);
            }
        };
    }
    return *moveAlert_;
}

// Keeps the skill for a welcome dialog made later and passes it on only to one that exists, so
// that setting it does not construct the dialog.
void TWindowDialogs::setComputerSkill(const std::string& skill) {
    computerSkill_ = skill;
    if (welcome_) {
        welcome_->setComputerSkill(skill);
    }
}

void TWindowDialogs::wireSession(TWelcomeDlg& welcome) const {
    if (session_) {
        welcome.onShown = [this] { session_->startDialogTimer(1); };
    }
}

void TWindowDialogs::wireSession(TCharacter2Dlg& characters) const {
    if (session_) {
        characters.connectionMode = [this] { return session_->connectionMode(); };
        characters.setConnectionMode = [this](TConnectionMode mode) {
            session_->setConnectionMode(mode);
        };
    }
}

// The dialog gets functions instead of values, so it reads the session's mode, address and port as
// they are at the moment it asks.
void TWindowDialogs::wireSession(Tjoin2Dlg& join) const {
    if (session_) {
        join.connectionMode = [this] { return session_->connectionMode(); };
        join.messengerAddress = [this] { return session_->messengerAddress; };
        join.messengerPort = [this] { return session_->messengerPort; };
    }
}

void TWindowDialogs::wireSession(TconnectionDlg& connection) const {
    if (session_) {
        // The connection dialog's timer has tag 2, where the welcome dialog's has tag 1.
        connection.onShown = [this] { session_->startDialogTimer(2); };
        connection.onCancel = [this] { session_->cancelConnection(); };
    }
}

void TWindowDialogs::wireSession(TsummaryDlg& summary) const {
    if (session_) {
        summary.onSendChat = [this](const std::string& text) { session_->sendChat(text); };
        summary.onRequestRematch = [this] { session_->requestRematch(); };
    }
}

// --- The welcome flow ------------------------------------------------------------------

void TWindowDialogs::runWelcome() {
    // Called from inside socket and timer events: the dialog opens from the event loop.
    if (welcomeQueued_ || welcomeOpen_) {
        // Several requests before the event loop turns still open one dialog, and a request while
        // it is open is dropped.
        return;
    }
    welcomeQueued_ = true;
    QTimer::singleShot(0, this, &TWindowDialogs::openWelcomeWhenIdle);
}

// A pause of the game (the hourglass) runs a loop of its own; the welcome dialog waits for
// it to end, so that it opens from the program's own loop and not inside the pause.
void TWindowDialogs::openWelcomeWhenIdle() {
    if (QApplication::overrideCursor() != nullptr) {
        // welcomeQueued_ stays true through the retries, so runWelcome cannot start a second chain
        // of timers.
        QTimer::singleShot(idleRetryMs, this, &TWindowDialogs::openWelcomeWhenIdle);
        return;
    }
    // Cleared before showWelcome, which does not return until the dialog closes; from there
    // welcomeOpen_ keeps further requests out.
    welcomeQueued_ = false;
    showWelcome();
}

void TWindowDialogs::showWelcome() {
    if (welcomeOpen_ || !session_) {
        return;
    }
    // With hostAgain computerMatch_ is kept, so a rematch against the computer takes the
    // computer's branch in chooseAndConnect again, without a host dialog.
    if (session_->connectionMode() != TConnectionMode::hostAgain) {
        endComputerSeries(); // back from a match against the computer, not for a rematch
    }
    welcomeOpen_ = true;
    welcome().resetResult();
    const int result = welcome().exec();
    // Cleared before the result is acted on, so that the callbacks and startPlay below can ask for
    // the welcome dialog again through runWelcome.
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
    case dialog_results::yes:
        session_->startPlay();
        // startPlay may leave the session without a game; onPlayStarted is told only when there is
        // one.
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
        // Tested when the timer fires, since the user may have closed the dialog after the step
        // was queued.
        if (!welcome_ || !welcome_->isVisible() || !session_) {
            return;
        }
        switch (flow::autoStep(session_->connectionMode())) {
        case flow::TAutoStep::host:
            welcome().hostBtnClick();
            break;
        case flow::TAutoStep::join:
            welcome().joinBtnClick();
            break;
        case flow::TAutoStep::stay:
            break;
        }
    });
}

void TWindowDialogs::centreMainOverWelcome() {
    if (!mainWindow_) {
        return;
    }
    const QRect w = welcome().frameGeometry();
    const QSize m = mainWindow_->frameGeometry().size();
    // With the welcome dialog at left 500 and 400 wide, a main window 800 wide goes to 500 + 200 -
    // 400 = 300. At left 100 the sum is -100, and the limit of 0 keeps the window's left and top
    // edges on the positive side.
    mainWindow_->move(std::max(0, w.left() + w.width() / 2 - m.width() / 2),
                      std::max(0, w.top() + w.height() / 2 - m.height() / 2));
}

// Play Against The Computer: the character dialog, then straight to the match; the
// session hosts and the computer's copy joins it in this process.
void TWindowDialogs::computerChosen() {
    centreMainOverWelcome();
    // Set before chooseAndConnect, which skips the host dialog by it, and before
    // connectionRequest, which takes the player's name by it.
    computerMatch_ = true;
    session_->setConnectionMode(TConnectionMode::host);
    chooseAndConnect(true);
}

void TWindowDialogs::endComputerSeries() {
    // The exchange clears the flag and tells whether it was set, so endComputerMatch runs once for
    // a series however many paths call this. It stands first so that the flag is cleared even
    // without a callback.
    if (std::exchange(computerMatch_, false) && endComputerMatch) {
        endComputerMatch();
    }
}

void TWindowDialogs::hostChosen() {
    centreMainOverWelcome();
    // The new mode follows from the present one, and must be set before chooseAndConnect, which
    // reads it to decide whether the settings dialog is skipped.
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
    characters().setResult(0);
    // Anything but OK returns to the welcome dialog, which is still open underneath. The series is
    // ended here because computerChosen has already set its flag.
    if (characters().exec() != dialog_results::ok) {
        endComputerSeries();
        return;
    }
    if (computerMatch_) {
        if (beginComputerMatch) {
            // The rows are read before the connection dialog opens, since connectionRequest resets
            // them after taking them.
            beginComputerMatch(characters().rows());
        }
    } else if (!flow::skipsHostOrJoinDialog(session_->connectionMode())) {
        // The cast gives both branches the common base type that the conditional operator needs to
        // yield a reference.
        QDialog& settingsDialog = hosting ? static_cast<QDialog&>(host()) : join();
        settingsDialog.setResult(0);
        if (settingsDialog.exec() != dialog_results::ok) {
            // No series to end here: this branch is reached only when computerMatch_ is false.
            return;
        }
    }
    connection().setResult(0);
    if (connection().exec() == dialog_results::yes) {
        // Ends the exec in showWelcome, which then starts play once this call has returned. With
        // any other result the welcome dialog stays open for a new choice.
        welcome().done(dialog_results::yes);
    } else {
        endComputerSeries();
    }
}

// --- The connection dialog -------------------------------------------------------------

TConnectionRequest TWindowDialogs::connectionRequest() const {
    TConnectionRequest request;
    const bool hosting = flow::hostingMode(session_->connectionMode());
    request.playerName = hosting ? host().playerName() : join().playerName();
    if (computerMatch_) {
        // No host dialog on the way: the name it would show.
        const std::string stored = loadYourName(settings_);
        // The name from the host dialog is replaced for a match against the computer; an empty
        // stored name gives "Player".
        request.playerName = stored.empty() ? std::string("Player") : stored;
    }
    request.port = hosting ? host().port() : join().port();
    request.address = hosting ? std::string() : join().address();
    request.rows = characters().rows();
    // Must follow the reading of the rows above. A second request for the same connection would
    // read them after the reset.
    characters().resetRows(); // the session has taken the characters
    return request;
}

// This and the next two setters make the dialog if need be, so they can be called before it is
// shown.
void TWindowDialogs::setConnectionCaption(const std::string& caption) {
    connection().setWindowTitle(QString::fromStdString(caption));
}

void TWindowDialogs::setConnectionStatus(const std::string& text) {
    connection().setConnectionStatus(text);
}

void TWindowDialogs::setConnectionProgress(int percent) {
    connection().setConnectionProgress(percent);
}

// The same window also shows the reconnecting status, which does not count as the dialog here:
// closeConnectionDialog leaves it alone, and matchRefused goes to the welcome dialog.
bool TWindowDialogs::connectionDialogVisible() const {
    return connection_ && connection_->isVisible() && !connection_->reconnecting();
}

void TWindowDialogs::showReconnecting(const std::string& text) {
    connection_->showReconnecting(text);
}

// The window tells nothing of a restored connection but the status closing.
void TWindowDialogs::reconnectEnded() {
    hideReconnecting();
}

void TWindowDialogs::hideReconnecting() {
    if (connection_) {
        connection_->endReconnecting();
    }
}

void TWindowDialogs::closeConnectionDialog(int result) {
    if (connectionDialogVisible()) {
        // Ends the exec in chooseAndConnect with this result: Yes goes on to close the welcome
        // dialog, another one returns to it.
        connection().done(result);
    }
}

void TWindowDialogs::hostNameReplied(const std::string& hostName) {
    // Only the joining side stores the name, in the join dialog's table of hosts; a hosting one
    // ignores it.
    if (!flow::hostingMode(session_->connectionMode())) {
        storeRepliedHostName(settings_, join().hosts(), hostName);
    }
}

// --- Boxes -----------------------------------------------------------------------------

// The settings' warning, marked for the catalogue; the same words as the settings give.
constexpr const char* kReadOnlyWarning =
    QT_TRANSLATE_NOOP("sk::TWindowDialogs", "temporary message - Playing from read-only disk!");
// The translation tools need the literal itself, so the text stands twice; changing one copy alone
// stops the build.
static_assert(std::string_view(kReadOnlyWarning) == readOnlySettingsWarning);

void TWindowDialogs::useSettings(const TSettingsLocation& location,
                                 const TWritableCheck& writable) {
    settings_ = TSettingsStore(location.file, writable);
    if (location.warnReadOnly) {
        ringBell();
        QMessageBox::warning(boxParent(), QStringLiteral("Skirmark"),
                             boxText(fromQt(tr(kReadOnlyWarning))));
        return; // the user knows: later writes are lost without another word
    }
    // Set after the assignment above so that it belongs to the new store.
    settings_.onFirstSaveFailure = [this](const std::string& why) {
        QMessageBox::warning(boxParent(), QStringLiteral("Skirmark"),
                             boxText(why + "\r" +
                                     fromQt(tr("The settings you change now last until the game "
                                               "ends."))));
    };
}

QWidget* TWindowDialogs::boxParent() const {
    // A box over the main window could lie behind an open modal dialog, so that dialog becomes the
    // parent, looked up anew for each box.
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
    // Read before showError, whose box runs an event loop in which the connection dialog may
    // close.
    const bool connecting = connectionDialogVisible();
    if (summary_ && summary_->isVisible()) {
        // Set before done, whose finished signal arrives later from the event loop;
        // summaryFinished then leaves the session untold.
        summaryReports_ = false; // the session has ended already
        summary().done(dialog_results::abort);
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
    // Control returns to the caller if endProgram returns, so a call of fatalError should be the
    // last thing its caller does.
    if (endProgram) {
        endProgram(EXIT_FAILURE);
    } else {
        std::exit(EXIT_FAILURE);
    }
}

// --- The summary -----------------------------------------------------------------------

void TWindowDialogs::showSummary(const TGame& game) {
    summary().prepare(summaryFacts(game));
    summaryReports_ = true;
    summary().show(); // modal, without a loop of its own: the result comes through finished
}

void TWindowDialogs::summaryFinished(int result) {
    // The exchange puts the flag back to true, so one silent close suppresses one report: after
    // matchRefused it yields false and the session is not called, and the next close is reported
    // again.
    if (std::exchange(summaryReports_, true) && session_) {
        session_->summaryClosed(result);
    }
}

void TWindowDialogs::showRematchState(int state, const std::string& opponent) {
    summary().showRematchState(state, opponent);
}

void TWindowDialogs::setSummaryChat(bool enabled) {
    summary().setSummaryChat(enabled);
}

void TWindowDialogs::showSummaryChat(const std::string& from, const std::string& text) {
    summary().showSummaryChat(from, text);
}

void TWindowDialogs::resetSummaryChat() {
    summary().resetChat();
}

void TWindowDialogs::closeSummary(int result) {
    // done would emit finished for a hidden summary too, and the session would get a result for a
    // dialog nobody saw. For a visible one the result reaches summaryClosed as if the user had
    // closed it.
    if (summary_ && summary_->isVisible()) {
        summary().done(result);
    }
}

} // namespace sk
