// Not a test: shows each of the program's dialogs and windows (the main window aside) filled
// as a player would see them and saves a picture of each into a folder, for the docs.
//
//   dialog-screenshots FOLDER [LANGUAGE]    (under a real X server or the offscreen platform;
//                                            LANGUAGE "de" or "fr" from the built catalogues)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <string>

#include "game/dice.h"
#include "session/data_module.h"
#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/connectionStatus.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/host.h"
#include "ui/dialogs/join2.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/summary.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/support/translations.h"
#include "view/headless_display.h"

using namespace sk;

namespace {

// Leaves the window hidden again, so that one picture's window does not lie over the next.
void save(QWidget& w, const QString& folder, const QString& name) {
    w.show();
    w.raise();
    // The program never enters an event loop of its own, so layout and painting happen only when
    // events are processed here. One round can queue further events, hence the repeats.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
    }
    w.grab().save(folder + "/" + name + ".png");
    w.hide();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    TTranslations translations({SKIRMARK_TRANSLATIONS_BUILT});
    // Loaded before the dialogs are built, so their texts are translated from the start. An empty
    // result means that no catalogue was found, and the program stops before it takes a picture in
    // the wrong language.
    if (argc > 2 && translations.load(argv[2], gameCatalogueNames()).empty()) {
        qWarning("no catalogue for %s", argv[2]);
        return 1;
    }
    TSettingsStore settings;
    settings.writeString("General", "YourName", "Ann");
    settings.writeString("Host 1", "Name", "Bob");
    settings.writeString("Host 1", "IpAddress", "192.168.1.20");
    settings.writeInt("Host 1", "Port", 2222);
    settings.writeString("Host 2", "Name", "Cleo");
    settings.writeString("Host 2", "IpAddress", "cleo.example.org");
    settings.writeInt("Host 2", "Port", 2345);
    // LastHost counts from 0 while the sections count from 1, so 1 selects "Host 2", Cleo.
    settings.writeInt("General", "LastHost", 1);
    THeadlessDisplay display;
    // A fixed seed gives the same dice in each run.
    TSeededDice dice(1);
    TOptions options;
    // The dialogs and the session need each other: the session takes the dialogs as one of its
    // services, and attach gives them its core afterwards, when it exists. All of this must come
    // before the first dialog is asked for.
    TWindowDialogs dialogs(settings, nullptr);
    TskDataModule session(TSessionServices{display, display, dice, options, dialogsOf(dialogs)});
    dialogs.attach(session.core());
    session.core().setConnectionMode(TConnectionMode::host);

    save(dialogs.welcome(), folder, "welcome");
    TCharacter2Dlg& chars = dialogs.characters();
    // Shown before it is filled. The show inside save then finds a visible window, for which Qt
    // sends no new show event, so the values entered here stay.
    chars.show();
    chars.defaultBtnClick();
    auto* combo = chars.findChild<QComboBox*>("class3Combo");
    combo->setCurrentIndex(1);
    // Called by hand for row 3, after the combo has its new index. The name follows last, so that
    // the change of class cannot replace it.
    chars.classComboChange(3);
    chars.findChild<QLineEdit*>("name3Field")->setText("Sir Ulf");
    save(chars, folder, "character-settings");
    save(dialogs.host(), folder, "host");
    // The mode is changed before the join dialog is shown, as the dialogs above were pictured for
    // a host.
    session.core().setConnectionMode(TConnectionMode::join);
    Tjoin2Dlg& join = dialogs.join();
    join.show();
    join.showDetails();
    save(join, folder, "join");
    TconnectionDlg& connection = dialogs.connection();
    connection.setWindowTitle(
        QCoreApplication::translate("TSessionCore", "Connecting To The Host Game"));
    // Cleared before the dialog is shown, so that whatever was hooked to its appearance does not
    // run for a picture.
    connection.onShown = nullptr;
    connection.show();
    connection.setConnectionStatus(
        QCoreApplication::translate("TSessionCore", "Connected successfully to host")
            .toStdString());
    connection.setConnectionProgress(50);
    save(connection, folder, "connection");
    connection.hide();
    // The same dialog while a match lost in play is resumed, with the longest name.
    connection.showReconnecting(
        QCoreApplication::translate("TSessionCore", "Connection to %1 lost. Reconnecting... %2 s")
            .arg(QStringLiteral("Bartholomew Quillfeath"), QStringLiteral("42"))
            .toStdString());
    save(connection, folder, "reconnecting");
    // Ends the reconnecting state once it is pictured, so that it does not last while the other
    // windows are shown.
    connection.endReconnecting();

    TSummaryFacts facts;
    // The averages are whole numbers rounded down: 23 points in 5 attacks are 4.6 and show as 4,
    // 11 in 3 show as 3. The sides have two characters and one, so the picture shows an uneven
    // match.
    facts.sides[0] = {"Ann",
                      {{"Knight", "Knight", 14, "5 attacks\nTotal pts. = 23\nAvg. pts. = 4",
                        "2 attacks\nTotal pts. = 6\nAvg. pts. = 3", "-", "KnightPurple2.bmp"},
                       {"Cleric", "Cleric", 14, "1 attacks\nTotal pts. = 2\nAvg. pts. = 2", "-",
                        "3 attacks\nTotal pts. = 11\nAvg. pts. = 3", "ClericPurple3.bmp"}}};
    facts.sides[1] = {"Bob",
                      {{"Shade", "Assassin", 9, "4 attacks\nTotal pts. = 15\nAvg. pts. = 3",
                        "0 attacks", "-", "AssassinBlue2.bmp"}}};
    TsummaryDlg& summary = dialogs.summary();
    // The facts go in before the window is shown; the chat line and the rematch state are added to
    // the open window, as they would arrive after a match.
    summary.prepare(facts);
    summary.show();
    summary.showSummaryChat("Bob", "Well played - again?");
    summary.showRematchState(2, "Bob");
    save(summary, folder, "summary");

    save(dialogs.moveAlert(), folder, "movement-alert");
    ThelpWindow& help = dialogs.help();
    help.showPage("charTabSheet");
    save(help, folder, "help");
    TconsoleWindow& console = dialogs.console();
    // Received, sent and debug lines are mixed so that the picture shows how the console presents
    // each kind.
    console.logReceived("sp~0~^");
    console.logReceived("gn~~^");
    console.logSent("cv~SK~1.0.2~^");
    console.logSent("rc~Bob~2~Shade~0~none~0~none~0~none~^");
    console.logDebug("flightFrameTime = 17");
    save(console, folder, "console");
    return 0;
}
