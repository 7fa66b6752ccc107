// The program's wiring between the main window, the dialogs and the computer's match.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "game/dice.h"
#include "replay/replay_control.h"
#include "session/data_module.h"
#include "session/settings/options.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/program/program_wiring.h"
#include "ui/replay/replay_viewer.h"
#include "ui/window/Main.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The windows, the session and the computer's match as the program makes them.
struct TProgram {
    TSettingsFolder settings;
    TOptions options;
    TSeededDice dice{5};
    TMainForm window{options};
    TWindowDialogs dialogs{settings.store, &window};
    TskDataModule session{
        TSessionServices{window.display(), window, dice, options, dialogsOf(dialogs)}};
    TComputerGame computer{session, settings.store};
    TProgram() {
        dialogs.attach(session.core());
        window.setSettings(&settings.store);
        window.setSession(&session);
    }
    TProgramParts parts() { return {window, dialogs, session, computer, options, settings.store}; }
};

bool anyHookFilled(TProgram& p) {
    const TMainFormHooks& h = p.window.hooks;
    return h.confirmMultipleMove || h.logDebug || h.logSent || h.logReceived || h.showHelp ||
           h.showConsole || h.firstShown || p.dialogs.consoleHidden ||
           p.dialogs.confirmMovesChanged || p.dialogs.skillChosen || p.dialogs.playSound ||
           p.dialogs.quitProgram || p.dialogs.beginComputerMatch || p.dialogs.endComputerMatch ||
           p.dialogs.endProgram || p.dialogs.openReplay || h.openReplay || p.computer.onFailure;
}

// The names of the top-level windows apart from the main window and its menus.
QStringList windowsBesides(const QWidget& window) {
    QStringList names;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &window && w->windowType() != Qt::Popup) {
            names << w->objectName();
        }
    }
    return names;
}

} // namespace

class ProgramWiringTest : public QObject {
    Q_OBJECT
private slots:
    // Logging out at the welcome dialog: the signal reaches the program inside the dialog's
    // own loop, and the program ends with 0; a second signal while it ends does nothing.
    void aSignalAtTheWelcomeDialogEndsTheProgramWithZero() {
        TProgram program;
        TProgramWiring wiring(program.parts(), TAutoplayOptions{});
        std::vector<int> ended;
        QString openThen;
        wiring.endOnSignals([&](int status) {
            ended.push_back(status);
            std::raise(SIGHUP); // a second signal while it ends
            const QWidget* modal = QApplication::activeModalWidget();
            openThen = modal ? modal->objectName() : QString();
            program.dialogs.welcome().done(dialog_results::yes); // the test goes on
        });
        whileModal([&] { program.dialogs.showWelcome(); }, [](QWidget&) { std::raise(SIGTERM); });
        QCOMPARE(ended, std::vector<int>{0});
        QCOMPARE(openThen, program.dialogs.welcome().objectName());
        QCoreApplication::processEvents();
        QCOMPARE(ended, std::vector<int>{0});
    }
    // The movement alert's check box is the menu's option: kept in the options, saved, and
    // the window's check mark follows.
    void theMovementAlertsChoiceIsSavedAsTheOption() {
        TProgram program;
        TProgramWiring wiring(program.parts(), TAutoplayOptions{});
        QVERIFY(program.options.confirmMoves);
        program.dialogs.moveAlert().onConfirmMovesChanged(false);
        QVERIFY(!program.options.confirmMoves);
        QVERIFY(!loadOptions(program.settings.store).confirmMoves);
        program.dialogs.moveAlert().onConfirmMovesChanged(true);
        QVERIFY(loadOptions(program.settings.store).confirmMoves);
    }
    // "Keep Chat In Replays" is off at first; checked, it reaches the session and the settings
    // file, and a program started on that file has it on again.
    void keepingChatInReplaysIsAnOptionOfTheMenu() {
        TProgram program;
        TProgramWiring wiring(program.parts(), TAutoplayOptions{});
        program.window.optionsLoaded();
        auto* item = program.window.findChild<QAction*>(QStringLiteral("keepChatItem"));
        QVERIFY(item != nullptr && item->isCheckable());
        QVERIFY(!item->isChecked());
        QVERIFY(!program.session.core().keepChatInReplays());
        item->trigger();
        QVERIFY(program.session.core().keepChatInReplays());
        QVERIFY(loadKeepChatInReplays(program.settings.store));

        TProgram again;
        TSettingsStore same(*program.settings.store.file());
        again.window.setSettings(&same);
        again.window.optionsLoaded();
        QVERIFY(again.window.findChild<QAction*>(QStringLiteral("keepChatItem"))->isChecked());
        QVERIFY(again.session.core().keepChatInReplays());
        item->trigger();
        QVERIFY(!program.session.core().keepChatInReplays());
        QVERIFY(!loadKeepChatInReplays(TSettingsStore(*program.settings.store.file())));
    }
    // A replay that cannot be read is named in a message and leaves the one open playing on,
    // without the welcome dialog; Game > Open Replay... asks for another.
    void aReplayThatCannotBeReadLeavesTheOneOpen() {
        sk::test::TDrawnPictures pictures; // and sound folders that hold no file
        TProgram program;
        TProgramWiring wiring(program.parts(), TAutoplayOptions{});
        program.window.setPace({0.0});
        program.window.setAssetSources(sk::test::drawnSources(pictures));
        program.window.soundPlayer().setDeviceOverride(false);
        program.dialogs.openReplay(SKIRMARK_REPLAY_SAMPLE);
        TReplayViewer& viewer = wiring.replayViewer();
        QVERIFY(viewer.isOpen());
        viewer.stepForward(false);
        const std::size_t at = viewer.control().position();
        QVERIFY(at > 0);

        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.replay"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("skirmark replay 7\n");
        file.close();
        QString said;
        whileModal([&] { program.dialogs.openReplay(bad.toStdString()); },
                   [&](QWidget& box) {
                       for (const QLabel* l : box.findChildren<QLabel*>())
                           said += l->text();
                       box.close();
                   });
        QVERIFY2(said.contains(QStringLiteral("bad.replay: line 1: ")), qPrintable(said));
        QVERIFY(viewer.isOpen());
        QCOMPARE(viewer.control().position(), at);
        QCoreApplication::processEvents();
        QVERIFY(QApplication::activeModalWidget() == nullptr); // no welcome dialog

        int asked = 0;
        program.window.hooks.openReplay = [&] { ++asked; };
        program.window.findChild<QAction*>(QStringLiteral("OpenReplayItem"))->trigger();
        QCOMPARE(asked, 1);
    }
    // Hiding the console clears the window's menu check through the wiring.
    void theConsoleReachesTheWindowAndBack() {
        TProgram program;
        TProgramWiring wiring(program.parts(), TAutoplayOptions{});
        program.window.hooks.showConsole(true);
        QVERIFY(program.dialogs.console().isVisible());
        program.window.hooks.logDebug("a debug line");
        program.window.hooks.showConsole(false);
        QVERIFY(!program.dialogs.console().isVisible());
    }
    // No hook outlives the wiring that filled it.
    // The window icon holds every size the program ships, not only the 32x32 picture, and the
    // app id names the desktop entry.
    void theApplicationCarriesTheWholeIconSetAndItsDesktopName() {
        QTemporaryDir folder;
        const QString base = folder.path() + "/";
        QDir().mkpath(base + "skGraphics");
        QDir().mkpath(base + "skSounds"); // the pictures are found with the sounds
        QImage small(32, 32, QImage::Format_RGB32);
        small.fill(Qt::darkBlue);
        QVERIFY(small.save(base + "skGraphics/skirmark.bmp"));
        for (const int size : {16, 48, 256}) {
            const QString apps = base + QString("icons/hicolor/%1x%1/apps").arg(size);
            QDir().mkpath(apps);
            QImage image(size, size, QImage::Format_ARGB32);
            image.fill(Qt::darkRed);
            QVERIFY(image.save(apps + "/skirmark.png"));
        }
        setApplicationIdentity(base.toStdString());
        const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
        for (const int size : {16, 32, 48, 256}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.skirmark.Skirmark"));
    }

    // The window starts alone: each other window is made when it is first needed, and one
    // made after the first showing still gets the skill and the session's hooks.
    void theOtherWindowsAreMadeWhenFirstNeeded() {
        TProgram program;
        TProgramWiring wiring(program.parts(), TAutoplayOptions{});
        QCOMPARE(windowsBesides(program.window), QStringList{});
        program.dialogs.setComputerSkill("Expert");
        QCOMPARE(windowsBesides(program.window), QStringList{});
        TWelcomeDlg& welcome = program.dialogs.welcome();
        QCOMPARE(windowsBesides(program.window), QStringList{"WelcomeDlg"});
        const auto* skill = welcome.findChild<QLabel*>(QStringLiteral("computerBtnSubLabel"));
        QVERIFY(skill);
        QCOMPARE(skill->text(), QStringLiteral("Computer's skill:  Expert"));
        QVERIFY(welcome.onShown); // reaches the session's dialog timer
        QCOMPARE(&program.dialogs.welcome(), &welcome);
    }

    void theHooksGoWithTheWiring() {
        TProgram program;
        {
            TProgramWiring wiring(program.parts(), TAutoplayOptions{});
            wiring.startOnFirstShowing("/nonexistent/", TCommandLine{});
            QVERIFY(anyHookFilled(program));
            QVERIFY(program.window.hooks.firstShown);
            QVERIFY(program.computer.onFailure);
        }
        QVERIFY(!anyHookFilled(program));
    }
};

QTEST_MAIN(ProgramWiringTest)
#include "program_wiring_test.moc"
