// The lobby from the welcome dialog: "Lobby..." (its button or L) opens the account dialog
// first when not signed in, a window shown beside the modal welcome dialog takes the keys,
// and the lobby's Join over the welcome dialog goes on to its join flow with the host's
// address and port.
#include <QLineEdit>
#include <QTest>

#include "game/dice.h"
#include "lobby/lobby_list.h"
#include "session/data_module.h"
#include "session/session_core.h"
#include "session/settings/options.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/lobby/lobby_window.h"
#include "ui/program/lobby_wiring.h"
#include "ui/support/dialog_support.h"
#include "ui/window/Main.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

struct TProgram {
    TSettingsFolder settings;
    TOptions options;
    TSeededDice dice{5};
    TMainForm window{options};
    TStepCountingDialogs dialogs{settings.store, &window};
    TskDataModule session{
        TSessionServices{window.display(), window, dice, options, dialogsOf(dialogs)}};
    TLobbyWiring lobby{window, dialogs, session, settings.store};
    TProgram() {
        dialogs.attach(session.core());
        window.setSettings(&settings.store);
        window.setSession(&session);
        dialogs.openLobby = [this] { lobby.openLobby(); };
    }
    ~TProgram() {
        dialogs.openLobby = nullptr;
        dialogs.quitProgram = nullptr;
    }
};

TLobbyWindow* lobbyWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<TLobbyWindow*>(w)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

class LobbyWiringTest : public QObject {
    Q_OBJECT
private slots:
    void theWelcomeDialogOpensTheAccountDialogFirst() {
        for (const bool byKey : {true, false}) {
            TProgram program;
            int accountDialogs = 0;
            bool overWelcome = false;
            TModalPoller poller;
            poller.on("onlineAccountDialog", [&](QWidget& account) {
                ++accountDialogs;
                overWelcome = program.dialogs.welcome().isVisible();
                clickButton(account, "accountCancel");
            });
            // Each dialog answered makes the welcome dialog new to the poller again.
            poller.on("WelcomeDlg", [&](QWidget& welcome) {
                if (accountDialogs == 0) {
                    // From the event loop: the poller answers the account dialog it opens.
                    QTimer::singleShot(0, [&welcome, byKey] {
                        if (byKey) {
                            QTest::keyClick(&welcome, Qt::Key_L);
                        } else {
                            clickButton(welcome, "lobbyBtn");
                        }
                    });
                } else {
                    clickButton(welcome, "quitBtn");
                }
            });
            int quits = 0;
            program.dialogs.quitProgram = [&quits] { ++quits; };
            program.dialogs.showWelcome();
            QCOMPARE(quits, 1);
            QCOMPARE(accountDialogs, 1);
            QVERIFY(overWelcome);
            QVERIFY(lobbyWindow() != nullptr);
            QVERIFY(!lobbyWindow()->isVisible()); // not signed in: no lobby to show
        }
    }

    // Without the link to the modal dialog, the keys never reach the window; with it, they do.
    void aWindowBesideTheModalDialogTakesKeys() {
        for (const bool beside : {false, true}) {
            QWidget window;
            auto* field = new QLineEdit(&window);
            QDialog modal;
            QString typed;
            QTimer::singleShot(0, [&] {
                QVERIFY(waitForDialog(QString(), 3000) == &modal);
                if (beside) {
                    showBesideModal(window);
                } else {
                    window.show();
                }
                QVERIFY(QTest::qWaitForWindowExposed(&window));
                field->setFocus();
                for (const char key : {'a', 'n', 'n'}) // as the window system delivers keys
                    QTest::keyClick(window.windowHandle(), key);
                QApplication::processEvents();
                typed = field->text();
                modal.reject();
            });
            modal.exec();
            QCOMPARE(typed, beside ? QStringLiteral("ann") : QString());
            QVERIFY(window.windowHandle()->transientParent() == nullptr); // gone with the dialog
        }
    }

    // The lobby's Join while the welcome dialog is open goes on to the character dialog, to
    // join the game's address and port as a messenger's launch would.
    void joinOverTheWelcomeDialogGoesOnToJoin() {
        TProgram program;
        TSessionCore& core = program.session.core();
        int stage = 0;
        std::string address;
        std::uint16_t port = 0;
        TConnectionMode mode = TConnectionMode::none;
        TModalPoller poller;
        poller.on("onlineAccountDialog",
                  [](QWidget& account) { clickButton(account, "accountCancel"); });
        poller.on("Character2Dlg", [&](QWidget& chars) {
            stage = 3;
            mode = core.connectionMode();
            address = core.messengerAddress;
            port = core.messengerPort;
            clickButton(chars, "cancelBtn");
        });
        poller.on("WelcomeDlg", [&](QWidget& welcome) {
            if (stage == 0) {
                stage = 1;
                // Makes the lobby's window; the account dialog is cancelled.
                QTimer::singleShot(0, [&welcome] { clickButton(welcome, "lobbyBtn"); });
            } else if (stage == 1) {
                stage = 2;
                QTimer::singleShot(0, [&] {
                    // Long after the welcome dialog's own step, as a player would.
                    QVERIFY(QTest::qWaitFor([&] { return program.dialogs.autoSteps > 0; }));
                    lobby::TOpenGame game;
                    game.offer = {"1.0.2", {"203.0.113.5"}, 40000, 3};
                    lobbyWindow()->onJoin(game);
                    // Without a character dialog soon, the test ends and fails below.
                    QTimer::singleShot(5000, &welcome, [&] {
                        if (stage == 2) {
                            clickButton(welcome, "quitBtn");
                        }
                    });
                });
            } else if (stage == 3) {
                clickButton(welcome, "quitBtn");
            }
        });
        int quits = 0;
        program.dialogs.quitProgram = [&quits] { ++quits; };
        program.dialogs.showWelcome();
        QCOMPARE(quits, 1);
        QCOMPARE(stage, 3);
        QCOMPARE(static_cast<int>(mode), static_cast<int>(TConnectionMode::joinFromMessenger));
        QCOMPARE(address, std::string("203.0.113.5"));
        QCOMPARE(port, std::uint16_t{40000});
    }
};

QTEST_MAIN(LobbyWiringTest)
#include "lobby_wiring_test.moc"
