// What a screen reader finds in the main window during a match against the computer: every
// control that takes a click has a name, and the tips come as plain descriptions.
#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "game/dice.h"
#include "session/data_module.h"
#include "ui/Main.h"
#include "ui/computer_game.h"
#include "ui/dialog_test_support.h"
#include "ui/sound_player.h"
#include "ui/welcome.h"
#include "ui/window_dialogs.h"
#include "window_fixture.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

struct TProgram {
    TSettingsFolder settings{"[General]\nComputerSkill=novice\nYourName=Ann\n"};
    sk::test::TDrawnPictures pictures;
    TOptions options;
    TMainForm window{options};
    TSeededDice dice{5};
    TWindowDialogs dialogs{settings.store, nullptr};
    TskDataModule session{TSessionServices{window.display(), window, dice, options, dialogs}};
    TComputerGame computer{session, settings.store};
    TProgram() {
        window.setAssetSources(sk::test::drawnSources(pictures));
        window.setPace({0.0});
        window.soundPlayer().setDeviceOverride(false);
        window.setSession(&session);
        dialogs.attach(session.core());
        dialogs.beginComputerMatch = [this](const TCharacterRows& rows) { computer.begin(rows); };
        dialogs.endComputerMatch = [this] { computer.end(); };
    }
    void startMatch() {
        TModalPoller poller;
        poller.on("Character2Dlg", [&](QWidget& chars) {
            clickButton(chars, "defaultBtn");
            clickButton(chars, "okBtn");
        });
        QTimer::singleShot(200, [&] { dialogs.welcome().computerBtnClick(); });
        dialogs.showWelcome();
    }
};

// The objects of the accessible tree below `node` that take a click: every button, enabled
// or not, and the click areas over the board while they are enabled (a parked one is off).
void clickable(QAccessibleInterface* node, QStringList& unnamed, QStringList& named) {
    if (node == nullptr)
        return;
    const QAccessible::State state = node->state();
    // A disabled button offers no press action, so buttons are known by their class.
    const bool takesClicks = node->object() && node->object()->inherits("QAbstractButton");
    const bool glass = node->object() && node->object()->inherits("sk::TGlassArea");
    if (!state.invisible && (takesClicks || (glass && !state.disabled))) {
        const QString name = node->text(QAccessible::Name);
        (name.isEmpty() ? unnamed : named)
            << (name.isEmpty() ? node->object()->objectName() : name);
    }
    for (int i = 0; i < node->childCount(); ++i)
        clickable(node->child(i), unnamed, named);
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyClickableControlHasAName() {
        TProgram program;
        program.window.show();
        program.startMatch();
        QVERIFY(program.session.core().matchUnderWay());
        QTRY_VERIFY(program.window.findChild<QWidget*>("p0c0Image")->isEnabled() ||
                    program.window.findChild<QWidget*>("weaponBtn")->isEnabled());
        QStringList unnamed;
        QStringList named;
        clickable(QAccessible::queryAccessibleInterface(&program.window), unnamed, named);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        QVERIFY2(!named.isEmpty(), "no clickable control found");
        // A glyph on the board reads as name, class and side.
        auto* glyph = program.window.findChild<QWidget*>("p0c0Image");
        QVERIFY(glyph->accessibleName().contains(", Purple"));
        QVERIFY(glyph->accessibleName().startsWith("Knight"));
        // Descriptions are the tips as plain text.
        auto* send = program.window.findChild<QWidget*>("SendBtn");
        QCOMPARE(send->accessibleName(), QStringLiteral("Send"));
        QCOMPARE(send->accessibleDescription(),
                 QStringLiteral("Send your message (or press Enter)"));
        QVERIFY(!program.window.findChild<QWidget*>("weaponBtn")->accessibleName().isEmpty());
        program.computer.end();
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
