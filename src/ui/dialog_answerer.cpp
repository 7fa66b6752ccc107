/*
 * Drives the program's dialogs from a timer: each look finds the active modal window, recognises
 * it by its object name and clicks the fitting button. What it has seen so far, a connection
 * dialog or a number of summaries, decides when it asks for another match and when it quits. A
 * second, faster timer calls play while no modal window is up. Nothing waits for a click to work,
 * as a dialog still open is simply answered again at the next look.
 */
#include "ui/dialog_answerer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <ostream>

#include "session/settings/connection_flow.h"

namespace sk {

namespace {
constexpr int lookMs = 150;
constexpr int playMs = 5;
} // namespace

TDialogAnswerer::TDialogAnswerer(int games, std::ostream& log, QObject* parent)
    : QObject(parent), log_(log), games_(games) {
    connect(&timer_, &QTimer::timeout, this, &TDialogAnswerer::look);
    timer_.start(lookMs);
    connect(&playTimer_, &QTimer::timeout, this, [this] {
        if (play && !QApplication::activeModalWidget()) {
            play();
        }
    });
    playTimer_.start(playMs);
}

// Returns true only if the button was there, visible and enabled, and so was pressed;
// answerSummary chooses its next step by this.
bool TDialogAnswerer::click(QWidget& dialog, const char* button) {
    auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
    if (!b || !b->isVisible() || !b->isEnabled()) {
        return false;
    }
    b->click();
    return true;
}

void TDialogAnswerer::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
        return;
    }
    // One summary is met by many looks but must count as one match. The flag is cleared only when
    // a different modal window is seen, not while there is none.
    if (modal->objectName() != QLatin1String("SummaryDlg")) {
        summaryCounted_ = false;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        log_ << "box: " << box->text().toStdString() << '\n' << std::flush;
        box->accept();
        return;
    }
    const QString name = modal->objectName();
    // Logs a dialog once, however many looks it stays up. The stored pointer is only compared,
    // never followed, so the dialog may be gone by then.
    if (modal != lastModal_) {
        lastModal_ = modal;
        log_ << "dialog: " << name.toStdString() << '\n' << std::flush;
    }
    if (name == QLatin1String("WelcomeDlg")) {
        // A welcome dialog that goes on by itself is left alone; once a connection has been
        // tried, one that stays is answered with Quit.
        const bool goesOn = connectionMode && connection_flow::autoStep(connectionMode()) !=
                                                  connection_flow::TAutoStep::stay;
        if (!goesOn && (sawConnection_ || summariesSeen_ > 0)) {
            click(*modal, "quitBtn");
        }
    } else if (name == QLatin1String("ConnectionDlg")) {
        sawConnection_ = true;
    } else if (name == QLatin1String("Character2Dlg")) {
        click(*modal, "defaultBtn");
        click(*modal, "okBtn");
    } else if (name == QLatin1String("HostDlg") || name == QLatin1String("Join2Dlg")) {
        auto* field = modal->findChild<QLineEdit*>(QStringLiteral("yourNameField"));
        if (field && field->text().isEmpty()) {
            field->setText(name == QLatin1String("HostDlg") ? QStringLiteral("Host")
                                                            : QStringLiteral("Guest"));
        }
        click(*modal, "okBtn");
    } else if (name == QLatin1String("MoveAlertDlg")) {
        click(*modal, "moveBtn");
    } else if (name == QLatin1String("SummaryDlg")) {
        answerSummary(*modal);
    }
}

void TDialogAnswerer::answerSummary(QWidget& summary) {
    if (!summaryCounted_) {
        summaryCounted_ = true;
        ++summariesSeen_;
        log_ << "summary " << summariesSeen_ << '\n' << std::flush;
    }
    // With two games, the first summary goes on to the rematch and the second disconnects.
    if (summariesSeen_ >= games_) {
        click(summary, "disconnectBtn");
        return;
    }
    // Accepting comes first: the host asks for a rematch only when the play button cannot be
    // pressed.
    if (click(summary, "playBtn")) {
        return;
    }
    if (hosting && hosting()) {
        click(summary, "requestBtn");
    }
}

} // namespace sk
