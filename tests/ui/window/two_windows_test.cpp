// Two real main windows in one process, joined by the lockstep link, play whole matches. The
// virtual user's clicks are made as mouse events on the windows' widgets, and after every
// message both copies must agree: the window adds nothing to the rules.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "harness/lockstep.h"
#include "ui/autoplay/click_place.h"
#include "ui/sound/sound_player.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::test;

namespace {

// One copy's window, clicked as a user would click it.
class TClickedWindow : public TCopyWindow {
public:
    TClickedWindow() : window_(options_) {
        window_.setAssetSources(drawnSources(pictures_));
        window_.setPace({0.0});
        window_.soundPlayer().setDeviceOverride(false);
        window_.hooks.fatalError = [this](const std::string& text, bool) {
            errors.push_back(text);
        };
        window_.hooks.confirmMultipleMove = [this] { return answer_; };
        // The Ctrl testing aids count only while the console is shown; the headless copies
        // always honour them.
        window_.findChild<QAction*>("debugWindowItem")->trigger();
        window_.show();
    }

    TDisplay& display() override { return window_.display(); }
    TEffects& effects() override { return window_; }
    const TWindowModel& model() const override { return window_.model(); }
    void attach(TGame& game) override { window_.setGame(&game); }

    void click(const TUserClick& c) override {
        window_.syncNow();
        answer_ = c.confirmMove;
        press(clickPlace(window_, window_.model(), c));
        if (c.control == TUserClick::TControl::spellMenuItem)
            chooseSpell(c.first);
        ++clicks;
        ++kinds[static_cast<int>(c.control)];
    }

    std::vector<std::string> errors;
    int clicks = 0;
    std::map<int, int> kinds; // clicks by control

private:
    // A control the window offers must be there.
    void press(const TClickPlace& place) {
        if (place.name.isEmpty())
            return;
        QVERIFY2(place.widget, qPrintable(place.name));
        clickAt(*place.widget, place.at, place.modifiers);
    }

    // A click at a point of a widget, delivered to the window as the pointer would be:
    // whatever lies on top at that point takes it.
    static void clickAt(QWidget& w, QPoint at, Qt::KeyboardModifiers mods) {
        QWidget* top = w.window();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, mods, w.mapTo(top, at));
    }

    // The spell button opened the caster's menu; the item is clicked in it.
    void chooseSpell(int tag) {
        QMenu* menu = window_.spellMenu(window_.model().spellButtonMenu);
        QVERIFY(menu && menu->isVisible());
        QAction* item = spellMenuAction(*menu, window_.model().spellButtonMenu, tag);
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->isSeparator() && a == item) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        QFAIL("the spell item is not in the open menu");
    }

    TDrawnPictures pictures_;
    TOptions options_;
    TMainForm window_;
    bool answer_ = true;
};

} // namespace

class TwoWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void wholeMatchesStayInStep_data();
    void wholeMatchesStayInStep();
};

void TwoWindowsTest::wholeMatchesStayInStep_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<bool>("aimsAtSquares"); // a Fireball square or a Teleport is clicked
    QTest::newRow("seed 3") << 3ULL << false;
    QTest::newRow("seed 6") << 6ULL << true;
    QTest::newRow("seed 12") << 12ULL << true;
    QTest::newRow("seed 30") << 30ULL << true;
    QTest::newRow("seed 47") << 47ULL << false;
}

void TwoWindowsTest::wholeMatchesStayInStep() {
    QFETCH(quint64, seed);
    QFETCH(bool, aimsAtSquares);
    TMatchSetup setup = randomSetup(seed);
    setup.deliverInEvents = false;
    std::vector<TClickedWindow*> windows;
    setup.window = [&windows](bool) {
        auto made = std::make_unique<TClickedWindow>();
        windows.push_back(made.get());
        return std::unique_ptr<TCopyWindow>(std::move(made));
    };
    TLockstepMatch match(seed, setup);
    const TMatchResult result = match.play();
    QVERIFY2(result.ok, result.failure.c_str());
    QCOMPARE(static_cast<int>(windows.size()), 2);
    for (TClickedWindow* w : windows)
        QVERIFY2(w->errors.empty(), w->errors.empty() ? "" : w->errors.front().c_str());
    QVERIFY(windows[0]->clicks + windows[1]->clicks == result.actions);
    QVERIFY(result.actions > 10);
    int squareClicks = 0;
    for (TClickedWindow* w : windows)
        squareClicks += w->kinds[static_cast<int>(TUserClick::TControl::squareTarget)] +
                        w->kinds[static_cast<int>(TUserClick::TControl::boardOverlay)];
    if (aimsAtSquares)
        QVERIFY(squareClicks > 0);
    // The same match through headless displays ends in the same state.
    TMatchSetup headless = randomSetup(seed);
    headless.deliverInEvents = false;
    headless.clickInActions = false;
    const TMatchResult plain = TLockstepMatch(seed, headless).play();
    QVERIFY(plain.ok);
    QCOMPARE(result.digest, plain.digest);
    QCOMPARE(result.hostSent, plain.hostSent);
}

QTEST_MAIN(TwoWindowsTest)
#include "two_windows_test.moc"
