// The lobby's windows: the open games as plain text and in bounded number, Join only on a
// click for a game of our release, the invitation's Join and Decline, the account dialog,
// and every control named for screen readers, reachable by Tab, with texts that fit.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <optional>

#include "lobby/lobby_list.h"
#include "ui/lobby/account_dialog.h"
#include "ui/lobby/lobby_window.h"
#include "ui/lobby/password_keeper.h"
#include "ui/test_language.h"

#include <qt6keychain/keychain.h>

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace sk;

namespace {

// Only the release and the address vary between tests. The release comes out in the table's third
// column and the fixed "3" in its second, so changing either here means changing the texts
// compared below.
lobby::TRawOffer offer(std::string version, std::string address = "203.0.113.5") {
    return {std::move(version), "2222", "3", {std::move(address)}, 200};
}

// The widgets Tab reaches from `first`, once round.
std::vector<QWidget*> tabChain(QWidget* first) {
    std::vector<QWidget*> chain;
    // Qt links the focus chain as a ring, so coming back to `first` ends the walk; the test for an
    // empty chain is what lets it start on `first` itself.
    for (QWidget* w = first; w && (chain.empty() || w != first); w = w->nextInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            chain.push_back(w);
        }
        // Gives up at 101 collected widgets, so a ring that keeps yielding widgets without leading
        // back to `first` still ends.
        if (chain.size() > 100) {
            break;
        }
    }
    return chain;
}

// Call this only once the window is shown: tabChain leaves out invisible widgets, and button
// widths are final only after layout. A failing check marks the running test as failed but returns
// from this helper alone, so the caller's next lines still run.
void checkNamedAndReachable(QWidget& window, const QStringList& names) {
    const std::vector<QWidget*> chain = tabChain(&window);
    for (const QString& name : names) {
        auto* w = window.findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name));
        // An ampersand marks the shortcut letter in a button's text; in an accessible name it
        // would reach the screen reader as a stray character.
        QVERIFY2(!w->accessibleName().contains(QLatin1Char('&')), qPrintable(name));
        // Tab skips a disabled control and tabChain does too, so such a control needs a name but
        // no place in the chain.
        if (w->isEnabled()) {
            QVERIFY2(std::find(chain.begin(), chain.end(), w) != chain.end(), qPrintable(name));
        }
    }
    for (auto* button : window.findChildren<QPushButton*>()) {
        const QString text = button->text().remove(QLatin1Char('&'));
        // The shortcut marker is not drawn, so it is taken out before measuring. The 8 pixels
        // leave room around the text: a 60 pixel text needs a button at least 68 wide. Every push
        // button under the window is measured, not just those in `names`.
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(text) + 8 <= button->width(),
                 qPrintable(text));
    }
}

// Saves a picture for a person to look at, and only when the environment variable names a folder;
// no check depends on it.
void shoot(QWidget& w, const char* name) {
    const QByteArray folder = qgetenv("SKIRMARK_LOBBY_SHOTS");
    if (!folder.isEmpty()) {
        w.grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
    }
}

} // namespace

// Qt Test calls initTestCase before the other slots and runs none of them if it fails. The
// translations are a member so that they outlive every test that compares texts.
class LobbyWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTranslations> translations_;
private slots:
    void initTestCase() {
        translations_ = testing_support::speakTestLanguage();
        QVERIFY(translations_);
    }
    void gamesAreShownAsPlainTextAndJoinedOnlyOnAClick() {
        TLobbyWindow window("1.0.2");
        std::optional<lobby::TOpenGame> joined;
        window.onJoin = [&](const lobby::TOpenGame& game) { joined = game; };
        lobby::TLobbyList list;
        // The name carries markup and a right-to-left override character. The table is expected to
        // drop the override and show the tags as typed.
        list.available("<b>Ann</b>\u202E", offer("1.0.2"), 100);
        list.available("Bo", offer("2.0.0", "2001:db8::9"), 40);
        // Ann's offer dates from 100, so at 160 it is 60 seconds old, which the last column gives
        // as "1 min". The checks below count on Ann in row 0 and Bo in row 1.
        window.showGames(list, 160);
        window.showState("Signed in as dee@example.org.");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = window.findChild<QTableWidget*>("lobbyGames");
        auto* join = window.findChild<QPushButton*>("lobbyJoin");
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("<b>Ann</b>")); // never markup
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("1.0.2"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1 min"));
        QVERIFY(!join->isEnabled()); // nothing picked, nothing joined
        QVERIFY(!joined);

        table->selectRow(1); // another release
        QVERIFY(!join->isEnabled());
        // A disabled button ignores the click, so `joined` must still be empty: the row can be
        // picked, but release 2.0.0 does not match this window's 1.0.2.
        QTest::mouseClick(join, Qt::LeftButton);
        QVERIFY(!joined);
        table->selectRow(0);
        QVERIFY(join->isEnabled());
        QTest::mouseClick(join, Qt::LeftButton);
        QVERIFY(joined);
        // The handler gets the offer belonging to the picked row: this is the default address of
        // offer(), while Bo's differs.
        QCOMPARE(joined->offer.addresses.front(), std::string("203.0.113.5"));
        window.addChat("Bo", "Anyone for a match with four a side?");
        window.addChat("<b>Ann</b>", "Join mine, it is open.");
        shoot(window, "lobby-window");

        // A game that starts leaves the list, and the selection with it.
        list.available("<b>Ann</b>\u202E", std::nullopt, 170);
        // An offer of nullopt withdraws the game. It is sent under the same raw name the game was
        // listed with, override character included, and leaves only Bo's row.
        window.showGames(list, 170);
        QCOMPARE(table->rowCount(), 1);
        QVERIFY(!join->isEnabled());
    }

    void aFloodStaysBoundedOnScreen() {
        TLobbyWindow window("1.0.2");
        lobby::TLobbyList list;
        for (int k = 0; k < 1000; ++k) {
            list.available("Host " + std::to_string(k), offer("1.0.2"), k);
        }
        window.showGames(list, 1000);
        // The bound is read from the list itself, so a changed limit needs no edit here as long as
        // it stays at or below the 1000 hosts offered.
        QCOMPARE(window.findChild<QTableWidget*>("lobbyGames")->rowCount(),
                 static_cast<int>(list.limits().maxGames));
        for (int k = 0; k < 2000; ++k) {
            window.addChat("Eve", "line " + std::to_string(k));
        }
        auto* chat = window.findChild<QPlainTextEdit*>("lobbyChat");
        // Each chat line is one text block, so 2000 lines must have pushed the oldest ones out.
        QCOMPARE(chat->blockCount(), static_cast<int>(TLobbyWindow::maxChatLines));
        // The line break in the name and the escape character in the text must vanish, since a
        // kept line break would split one entry over two lines. The tags stay as plain characters.
        window.addChat("Eve\n", "<a href='x'>click</a>\x1b");
        QVERIFY(chat->toPlainText().endsWith(QStringLiteral("Eve: <a href='x'>click</a>")));
    }

    void everyControlIsNamedReachableAndFits() {
        TLobbyWindow window("1.0.2");
        lobby::TLobbyList list;
        list.available("Ann", offer("1.0.2"), 0);
        window.showGames(list, 5);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Filled in before the check, because reachability is tested only for controls enabled at
        // that moment.
        window.findChild<QLineEdit*>("lobbyInviteAddress")->setText("friend@example.org");
        checkNamedAndReachable(window,
                               {"lobbyGames", "lobbyJoin", "lobbyInviteAddress", "lobbyInvite",
                                "lobbyChat", "lobbyChatField", "lobbySend", "lobbyClose"});
        auto* table = window.findChild<QTableWidget*>("lobbyGames");
        // Column 0 is left out; only the headings of columns 1 to 3 are held to their column's
        // width.
        for (int column = 1; column < 4; ++column) {
            const QString heading = table->horizontalHeaderItem(column)->text();
            QVERIFY2(QFontMetrics(table->font()).horizontalAdvance(heading) <=
                         table->columnWidth(column),
                     qPrintable(heading));
        }
        shoot(window, "lobby");

        TOnlineAccountDialog account;
        account.show();
        QVERIFY(QTest::qWaitForWindowExposed(&account));
        auto* signIn = account.findChild<QPushButton*>("accountSignIn");
        QVERIFY(!signIn->isEnabled());
        account.findChild<QLineEdit*>("accountAddress")->setText("dee@example.org");
        QVERIFY(!signIn->isEnabled()); // no password yet
        auto* password = account.findChild<QLineEdit*>("accountPassword");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        password->setText("secret");
        QVERIFY(signIn->isEnabled());
        checkNamedAndReachable(account, {"accountAddress", "accountPassword", "accountRoom",
                                         "accountKeep", "accountSignIn", "accountCancel"});
        // Nothing was typed into the room field, yet the room carries example.org, the domain of
        // the address entered above.
        QCOMPARE(account.room("Dee").room, std::string("skirmark@conference.example.org"));
        QCOMPARE(account.account().password, std::string("secret"));
        shoot(account, "online-account");
    }

    // The client's English state lines read the same in English and in the reader's language
    // in German; a line of no known shape, and an address holding "%2", stay as received.
    void theStateLinesAreSaidInTheReadersLanguage() {
        // The first loop expects each line back exactly as received, which holds only while
        // English is spoken.
        if (testing_support::testLanguage() != "en") {
            QSKIP("compares English and German lines");
        }
        TLobbyWindow window("1.0.2");
        auto* status = window.findChild<QLabel*>("lobbyStatus");
        struct TCase {
            const char* received;
            const char* german;
        };
        const TCase cases[] = {
            {"Signed in as a%2b@example.org, but the lobby room r@example.org refused us.",
             "Angemeldet als a%2b@example.org, aber der Lobby-Raum r@example.org hat uns "
             "abgewiesen."},
            {"Signing in did not succeed: trying again in 8 s.",
             "Die Anmeldung ist nicht gelungen: neuer Versuch in 8 s."},
            {"The server's certificate is not trusted (self-signed): not signed in.",
             "Dem Zertifikat des Servers wird nicht vertraut (self-signed): nicht angemeldet."},
            {"Signed out", "Signed out"}, // no shape: shown as received
        };
        for (const TCase& c : cases) {
            window.showState(c.received);
            QCOMPARE(status->text(), QString::fromUtf8(c.received));
        }
        // Loaded only after the English loop. The same window is used again, which shows that each
        // showState call looks up the language anew.
        TTranslations german({SKIRMARK_TRANSLATIONS_BUILT});
        QVERIFY(!german.load("de", gameCatalogueNames()).empty());
        for (const TCase& c : cases) {
            window.showState(c.received);
            QCOMPARE(status->text(), QString::fromUtf8(c.german));
        }
    }

    // QtKeychain falls back to a plain file only on some desktops (without the Secret Service,
    // with KWallet's D-Bus gone), which this machine may not be: every job the keeper makes is
    // looked at instead, whatever keyring runs.
    void noJobMayFallBackToAPlainFile() {
        TPasswordKeeper keeper;
        std::vector<std::string> jobs;
        keeper.onJob = [&jobs](const QKeychain::Job& job) {
            jobs.push_back(job.metaObject()->className());
            QVERIFY2(!job.insecureFallback(), job.metaObject()->className());
            QCOMPARE(job.key(), QStringLiteral("dee@example.org"));
        };
        bool read = false;
        std::optional<bool> kept;
        keeper.keep("dee@example.org", "s3cret-word", [&](bool ok) { kept = ok; });
        keeper.read("dee@example.org", [&](std::optional<std::string>) { read = true; });
        keeper.forget("dee@example.org");
        // Compared before any event is processed, so the keeper must report each job during the
        // call itself, in this order.
        QCOMPARE(jobs, (std::vector<std::string>{"QKeychain::WritePasswordJob",
                                                 "QKeychain::ReadPasswordJob",
                                                 "QKeychain::DeletePasswordJob"}));
        // The callbacks write to locals of this test, so it waits for both answers before those go
        // out of scope.
        QTRY_VERIFY_WITH_TIMEOUT(kept.has_value() && read, 30000); // answered, either way
    }

    // Here no keyring runs (no session bus): the keeper says so, and no file of any kind
    // takes the password in its place.
    void withoutAKeyringThePasswordIsKeptNowhere() {
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("a session bus runs here: a keyring may answer");
        }
        QTemporaryDir home;
        // The home and the configuration and data folders all point into the temporary folder
        // before the keeper is made, so a file written under any of them is found by the search
        // below.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
        TPasswordKeeper keeper;
        std::optional<bool> kept;
        keeper.keep("dee@example.org", "s3cret-word", [&](bool ok) { kept = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(kept.has_value(), 30000);
        QVERIFY(!*kept);
        bool answered = false;
        // Starts with a value, so that finding it empty later proves the callback delivered
        // nullopt.
        std::optional<std::string> found("unset");
        keeper.read("dee@example.org", [&](std::optional<std::string> password) {
            answered = true;
            found = password;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 30000);
        QVERIFY(!found);
        // Hidden files are included because settings often live under names with a leading dot,
        // which the iterator would otherwise pass over.
        QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("s3cret-word"), qPrintable(file.fileName()));
        }
    }

    void anInvitationIsJoinedOnlyThroughJoin() {
        // askInvitation returns only once the box is answered, so the answer must be queued before
        // the call; the timer then fires inside the box's own event loop. The captures are copies
        // because this lambda has returned by that time. A null `button` means pressing Escape.
        const auto answer = [](const char* button, bool shot) {
            QTimer::singleShot(0, [button, shot] {
                QWidget* box = QApplication::activeModalWidget();
                // The timer may fire before the box is active; qWait keeps events running until it
                // is.
                while (!box) {
                    QTest::qWait(10);
                    box = QApplication::activeModalWidget();
                }
                QVERIFY(box->objectName() == "invitationBox");
                if (shot) {
                    shoot(*box, "invitation");
                }
                if (button) {
                    QTest::mouseClick(box->findChild<QPushButton*>(button), Qt::LeftButton);
                } else {
                    QTest::keyClick(box, Qt::Key_Escape);
                }
            });
        };
        answer("invitationJoin", true);
        QVERIFY(askInvitation(nullptr, "ann@example.org"));
        answer("invitationDecline", false);
        QVERIFY(!askInvitation(nullptr, "ann@example.org"));
        answer(nullptr, false); // Escape declines
        QVERIFY(!askInvitation(nullptr, "ann@example.org"));
    }
};

// Supplies main with the QApplication that widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(LobbyWindowTest)
#include "lobby_window_test.moc"
