// What a screen reader finds in the main window during a match against the computer: every
// control that takes a click has a name, and the tips come as plain descriptions.
#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include "game/board.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/player.h"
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

// The names below `node` that begin with `prefix`.
void collectNames(QAccessibleInterface* node, const QString& prefix, QStringList& names) {
    if (node == nullptr)
        return;
    if (const QString name = node->text(QAccessible::Name); name.startsWith(prefix))
        names << name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNames(node->child(i), prefix, names);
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

        // An own glyph reads the life its status panel shows; a foe's life is not shown.
        const TGame& game = *program.session.core().game();
        const TCharacter& own = *game.localPlayer->characters[0];
        QCOMPARE(glyph->accessibleName(), QString("%1, Knight, Purple, life %2")
                                              .arg(QString::fromStdString(own.name))
                                              .arg(program.window.model().panels[0].life));
        const QString foe = program.window.findChild<QWidget*>("p1c0Image")->accessibleName();
        QVERIFY2(foe.contains(", Blue") && !foe.contains("life"), qPrintable(foe));

        // Every square is in the tree and reads its column and row and what stands in it.
        QStringList squares;
        collectNames(QAccessible::queryAccessibleInterface(&program.window), "Square column ",
                     squares);
        QCOMPARE(squares.size(), 64);
        QVERIFY(squares.contains("Square column 4, row 4: empty"));
        const int column = own.square->column, row = own.square->row;
        const QString home = QString("Square column %1, row %2: ").arg(column).arg(row);
        QVERIFY2(squares.contains(home + glyph->accessibleName()), qPrintable(squares.join("\n")));
        program.computer.end();
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
