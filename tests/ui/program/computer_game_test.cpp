// Play Against The Computer through the program's own dialogs: the welcome dialog's button,
// the character dialog, and the match against the computer's copy in this process.
#include <QPushButton>
#include <QTest>

#include "game/dice.h"
#include "game/game.h"
#include "game/player.h"
#include "session/data_module.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "view/headless_display.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The windows, the session and the computer as the program builds them, on a headless
// display.
struct TProgram {
    TSettingsFolder settings{"[General]\nComputerSkill=expert\nYourName=Ann\n"};
    THeadlessDisplay display;
    TSeededDice dice{3};
    TOptions options;
    TStepCountingDialogs dialogs{settings.store, nullptr};
    TskDataModule session{TSessionServices{display, display, dice, options, dialogsOf(dialogs)}};
    TComputerGame computer{session, settings.store};
    TProgram() {
        dialogs.attach(session.core());
        dialogs.beginComputerMatch = [this](const TCharacterRows& rows) { computer.begin(rows); };
        dialogs.endComputerMatch = [this] { computer.end(); };
    }
};

} // namespace

class ComputerGameTest : public QObject {
    Q_OBJECT
private slots:
    void theButtonLeadsThroughTheCharactersToAMatchAgainstTheComputer() {
        TProgram program;
        QCOMPARE(QString::fromStdString(program.computer.skill()), QString("Expert"));
        TModalPoller poller;
        poller.on("Character2Dlg", [&](QWidget& chars) {
            clickButton(chars, "defaultBtn");
            clickButton(chars, "okBtn");
        });
        // Once the welcome dialog's timer has taken its step (it stays: no connection mode).
        bool chosen = false;
        poller.on("WelcomeDlg", [&](QWidget&) {
            poller.forget();
            if (program.dialogs.autoSteps > 0 && !chosen) {
                chosen = true;
                QTimer::singleShot(0, [&] { program.dialogs.welcome().computerBtnClick(); });
            }
        });
        program.dialogs.showWelcome(); // returns when play has started
        const TGame* game = program.session.core().game();
        QVERIFY(game);
        QVERIFY(program.computer.playing());
        QVERIFY(dynamic_cast<const TComputerPlayer*>(game->remotePlayer));
        QCOMPARE(QString::fromStdString(game->localPlayer->name), QString("Ann"));
        QCOMPARE(QString::fromStdString(game->remotePlayer->name), QString("Computer"));
        QCOMPARE(game->remotePlayer->characters.size(), game->localPlayer->characters.size());
        QCOMPARE(program.session.listeningPort(), std::uint16_t{0}); // no network
        // Whoever begins, the turn comes to this side once the computer has played its own.
        QTRY_VERIFY_WITH_TIMEOUT(game->localTurn() && game->turnNumber >= 1, 20000);
        program.computer.end();
        QVERIFY(!program.session.pairedInProcess());
    }
};

QTEST_MAIN(ComputerGameTest)
#include "computer_game_test.moc"
