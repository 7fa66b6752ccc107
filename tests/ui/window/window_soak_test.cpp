// Two real main windows in one process, joined by the lockstep link, play seeded matches
// while a restless player on each side clicks and types anywhere in its window at any
// moment (window_chaos.h). The virtual users still play the matches through the widgets;
// after every message both copies must agree, and no input that arrives during an action may
// change the game.
//
// SKIRMARK_WINDOW_SOAK_MATCHES (default 3) sets how many matches, SKIRMARK_WINDOW_SOAK_SEED
// (default 1) the first seed; it stops at the first failure with both copies' messages.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/character.h"
#include "game/game.h"
#include "harness/lockstep.h"
#include "ui/autoplay/click_place.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/sound/sound_player.h"
#include "ui/window_chaos.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::test;

namespace {

quint64 fromEnvironment(const char* name, quint64 fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// One copy's window: its virtual user's clicks are made on the widgets, its restless player
// does what it likes, the movement alert is the real dialog and a missing sound shows the
// real box. A click of the user that the restless player made stale is still made.
class TSoakWindow : public TCopyWindow {
public:
    explicit TSoakWindow(std::uint64_t chaosSeed) : window_(options_), chaos_(window_, chaosSeed) {
        // Sounds: now and then a missing folder (its box), else half of them a wave file
        // played (a waited one holds the window's input and hands it on after) or a pause.
        TAssetSources sources = drawnSources(pictures_);
        sources.soundFiles = [this](const std::string&) {
            using TFiles = std::optional<std::vector<std::string>>;
            if (chaos_.soundMissing())
                return TFiles();
            return chaos_.soundPlayed() ? TFiles({wave_}) : TFiles(std::vector<std::string>{});
        };
        window_.setAssetSources(sources);
        window_.setPace({0.0});
        window_.soundPlayer().setDeviceOverride(true);
        window_.hooks.fatalError = [this](const std::string& text, bool) {
            errors.push_back(text);
        };
        window_.hooks.protocolError = [this](const std::string& text) {
            errors.push_back("protocol: " + text);
        };
        window_.hooks.confirmMultipleMove = [this] { return askMovementAlert(); };
        // Quitting ends the series, not the match; the console's Ctrl aids (a character dies
        // on one copy only) are a tester's way out, meant to make the copies differ.
        window_.findChild<QAction*>("ExitItem")->setEnabled(false);
        window_.findChild<QAction*>("debugWindowItem")->setEnabled(false);
        window_.show();
    }
    ~TSoakWindow() override { chaos_.stop(); }

    TDisplay& display() override { return window_.display(); }
    TEffects& effects() override { return window_; }
    const TWindowModel& model() const override { return window_.model(); }
    void attach(TGame& game) override {
        game_ = &game;
        window_.setGame(&game);
        chaos_.attach(game);
    }

    void click(const TUserClick& c) override {
        // Between two actions the restless player has its moment too.
        QCoreApplication::processEvents();
        window_.syncNow();
        const TClickPlace place = clickPlace(window_, window_.model(), c);
        if (!place.name.isEmpty() && place.widget == nullptr)
            errors.push_back("no control " + place.name.toStdString());
        else if (place.widget != nullptr)
            clickAt(*place.widget, place.at, place.modifiers);
        if (c.control == TUserClick::TControl::spellMenuItem)
            chooseSpell(c.first);
    }

    TChaos::TCounts chaosCounts() const { return chaos_.counts; }
    std::vector<std::string> errors;

private:
    static void clickAt(QWidget& w, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* top = w.window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, mods, w.mapTo(top, at));
    }

    // The spell button opened the caster's menu and the item is clicked in it, unless the
    // restless player closed the menu first.
    void chooseSpell(int tag) {
        const TSpellMenu kind = window_.model().spellButtonMenu;
        QMenu* menu = window_.spellMenu(kind);
        if (!menu || !menu->isVisible())
            return;
        if (QAction* a = spellMenuAction(*menu, kind, tag); a && a->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    }

    // The real movement alert, modal; the restless player answers it.
    bool askMovementAlert() {
        TmoveAlertDlg alert(&window_);
        alert.onConfirmMovesChanged = [this](bool confirm) {
            if (game_)
                game_->options().confirmMoves = confirm;
        };
        return alert.confirmMove();
    }

    // A tenth of a second of silence, 8 kHz mono 8-bit.
    static std::string silentWave(const QTemporaryDir& dir) {
        const QString path = dir.filePath("silence.wav");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        const quint32 samples = 800;
        QByteArray bytes;
        auto put32 = [&bytes](quint32 v) {
            for (int i = 0; i < 4; ++i)
                bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        auto put16 = [&bytes](quint16 v) {
            bytes.append(static_cast<char>(v & 0xFF));
            bytes.append(static_cast<char>(v >> 8));
        };
        bytes.append("RIFF");
        put32(36 + samples);
        bytes.append("WAVEfmt ");
        put32(16);
        put16(1);    // PCM
        put16(1);    // mono
        put32(8000); // samples a second
        put32(8000); // bytes a second
        put16(1);    // bytes a frame
        put16(8);    // bits a sample
        bytes.append("data");
        put32(samples);
        bytes.append(QByteArray(samples, static_cast<char>(0x80)));
        file.write(bytes);
        return path.toStdString();
    }

    TDrawnPictures pictures_;
    QTemporaryDir sounds_;
    std::string wave_ = silentWave(sounds_);
    TOptions options_;
    TMainForm window_;
    TChaos chaos_;
    TGame* game_ = nullptr;
};

std::string joined(const std::vector<std::string>& messages) {
    std::string out;
    for (const std::string& m : messages)
        out += m + "\n";
    return out;
}

} // namespace

// The offscreen platform's complaints about window hints drown the test's own lines.
QtMessageHandler qtHandler = nullptr;
void quieterPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith("This plugin does not support") ||
                                 text.contains("occurs outside target window")))
        return;
    qtHandler(type, context, text);
}

class WindowSoakTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qtHandler = qInstallMessageHandler(quieterPlatform); }
    void restlessPlayersCannotSplitTheCopies_data();
    void restlessPlayersCannotSplitTheCopies();
    void endYourTurnWhileTheFirstTurnBegins();
};

// The host starts; F9 is pressed at every point where events run while the game starts (the
// first turn's sound among them). The turn is ended by no one but the user, once it is ready.
void WindowSoakTest::endYourTurnWhileTheFirstTurnBegins() {
    TWindowCopy copy;
    copy.options.autoEndTurn = true;
    copy.put(copy.host(), TClassCode::cleric, "Kay", 1, 1);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
    copy.window.show();
    copy.dice.push(1); // Bob is drawn, so the first turn is Ann's
    int presses = 0;
    QTimer restless;
    QObject::connect(&restless, &QTimer::timeout, [&] {
        ++presses;
        QTest::keyClick(&copy.window, Qt::Key_F9);
    });
    restless.start(0);
    copy.game.startGame();
    restless.stop();
    QVERIFY(presses > 0);
    QCOMPARE(copy.line.codes(), (std::vector<std::string>{"sp", "gn"}));
    QCOMPARE(copy.game.turnNumber, 1);
    QVERIFY(copy.game.localTurn());
}

void WindowSoakTest::restlessPlayersCannotSplitTheCopies_data() {
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("matches");
    QTest::newRow("a stretch of seeds") << fromEnvironment("SKIRMARK_WINDOW_SOAK_SEED", 1)
                                        << fromEnvironment("SKIRMARK_WINDOW_SOAK_MATCHES", 3);
}

void WindowSoakTest::restlessPlayersCannotSplitTheCopies() {
    QFETCH(quint64, first);
    QFETCH(quint64, matches);
    TChaos::TCounts total;
    for (std::uint64_t seed = first; seed < first + matches; ++seed) {
        TMatchSetup setup = randomSetup(seed);
        std::vector<TSoakWindow*> windows;
        setup.window = [&windows, seed](bool hosting) {
            auto w = std::make_unique<TSoakWindow>(seed * 2 + (hosting ? 1 : 2));
            windows.push_back(w.get());
            return std::unique_ptr<TCopyWindow>(std::move(w));
        };
        TLockstepMatch match(seed, setup);
        const TMatchResult result = match.play();
        const std::string where = "seed " + std::to_string(seed) + ": ";
        if (!result.ok) // the whole story, longer than a test message may be
            std::fputs((where + result.failure + "\nhost sent:\n" + joined(result.hostSent) +
                        "joiner sent:\n" + joined(result.joinerSent))
                           .c_str(),
                       stderr);
        QVERIFY2(result.ok, (where + result.failure.substr(0, 200)).c_str());
        QCOMPARE(static_cast<int>(windows.size()), 2);
        for (TSoakWindow* w : windows) {
            QVERIFY2(w->errors.empty(), (where + (w->errors.empty() ? "" : w->errors[0])).c_str());
            const TChaos::TCounts c = w->chaosCounts();
            QVERIFY2(c.faults.empty(), (where + (c.faults.empty() ? "" : c.faults[0])).c_str());
            total.inputs += c.inputs;
            total.midAction += c.midAction;
            total.dialogsAnswered += c.dialogsAnswered;
            total.menuInputs += c.menuInputs;
            total.acted += c.acted;
        }
    }
    qInfo("%llu matches from seed %llu: %d restless inputs, %d during actions, %d on dialogs, "
          "%d on menus, %d that played; no divergence",
          static_cast<unsigned long long>(matches), static_cast<unsigned long long>(first),
          total.inputs, total.midAction, total.dialogsAnswered, total.menuInputs, total.acted);
    // The restless players reached the moments that matter.
    QVERIFY(total.midAction > 0);
    QVERIFY(total.dialogsAnswered > 0);
    QVERIFY(total.menuInputs > 0);
    QVERIFY(total.acted > 0);
}

QTEST_MAIN(WindowSoakTest)
#include "window_soak_test.moc"
