#include "ui/autoplay/autoplay.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <chrono>

#include "computer/virtual_user.h"
#include "game/action_scope.h"
#include "game/game.h"
#include "game/player.h"
#include "game/spell_menus.h"
#include "session/session_core.h"
#include "session/settings/connection_flow.h"
#include "ui/autoplay/click_place.h"
#include "view/window_model.h"

namespace sk {

namespace {

constexpr int thinkAtPaceOne = 600;   // ms between two clicks of a player in a game
constexpr int readAtPaceOne = 900;    // ms to read a dialog before answering it
constexpr int autoProceedWait = 1500; // ms the welcome dialog may take to go on by itself
// In a mode that goes on by itself (a rematch, "/SERVER", "/CLIENT") a busy machine may take
// longer; only after this long is the series taken as ended.
constexpr int autoProceedPatience = 30000;

void postMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    const QPointF global(widget.mapToGlobal(at));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        &widget, new QMouseEvent(type, local, global, Qt::LeftButton, held, modifiers));
}

// A left click: the button pressed and released over the point.
void click(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    postMouse(widget, QEvent::MouseButtonPress, at, modifiers);
    postMouse(widget, QEvent::MouseButtonRelease, at, modifiers);
}

void click(QWidget& widget) {
    click(widget, widget.rect().center());
}

void key(QWidget& widget, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
         const QString& text = {}) {
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, code, modifiers, text));
    QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyRelease, code, modifiers, text));
}

// Replaces a field's text as a user does: select all, then type.
void type(QWidget& field, const QString& text) {
    key(field, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        key(field, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, Qt::NoModifier,
            QString(c));
}

bool shownAndEnabled(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->isEnabled();
}

} // namespace

TAutoplay::TAutoplay(QMainWindow& window, const TWindowModel& model, const TSessionCore& session,
                     TAutoplayOptions options, std::ostream& log)
    : window_(window), model_(model), session_(session), options_(std::move(options)), log_(log) {
    timer_.setInterval(std::clamp(static_cast<int>(40 * options_.pace), 5, 40));
    connect(&timer_, &QTimer::timeout, this, &TAutoplay::tick);
    if (!options_.seed)
        options_.seed =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

TAutoplay::~TAutoplay() = default;

void TAutoplay::start() {
    if (!options_.shotsFolder.empty())
        QDir().mkpath(QString::fromStdString(options_.shotsFolder));
    idle_.start();
    shown_.start();
    timer_.start();
}

int TAutoplay::exitStatus() const {
    return completed_ && !failed_ ? 0 : 1;
}

// Before the connection only the connection mode tells the roles apart.
bool TAutoplay::hosting() const {
    return session_.isHost() || connection_flow::hostingMode(session_.connectionMode());
}

int TAutoplay::thinkMs() const {
    return static_cast<int>(thinkAtPaceOne * options_.pace);
}

QWidget* TAutoplay::control(const QString& name) const {
    if (dialog_ != nullptr)
        if (auto* w = dialog_->findChild<QWidget*>(name))
            return w;
    return window_.findChild<QWidget*>(name);
}

void TAutoplay::tick() {
    // A dialog or a message box is answered even inside a pause of the game (a box can be
    // shown from one); a click on the board waits for the pause to end, as a player would.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        answerDialog(*modal);
        return;
    }
    dialog_ = nullptr;
    steps_.clear();
    if (QApplication::overrideCursor() != nullptr)
        return;
    if (answerMenu())
        return;
    play();
}

// The spell button's menu is open: choose the entry, or close a menu opened by mistake.
bool TAutoplay::answerMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return false;
    if (idle_.elapsed() < thinkMs() / 2)
        return true;
    const TSpellMenuEntry* entry =
        pendingSpellTag_ ? spellMenuEntry(model_.spellButtonMenu, *pendingSpellTag_) : nullptr;
    QAction* item = entry != nullptr ? menu->findChild<QAction*>(entry->component) : nullptr;
    pendingSpellTag_.reset();
    if (item == nullptr) {
        key(*menu, Qt::Key_Escape);
    } else {
        click(*menu, menu->actionGeometry(item).center());
        log_ << "autoplay: spell " << entry->caption << "\n" << std::flush;
    }
    idle_.restart();
    return true;
}

void TAutoplay::answerDialog(QWidget& dialog) {
    if (dialog_ != &dialog) {
        dialog_ = &dialog;
        steps_.clear();
        idle_.restart();
        shown_.restart();
        planDialog(dialog);
        return;
    }
    if (steps_.empty() || idle_.elapsed() < static_cast<qint64>(readAtPaceOne * options_.pace))
        return;
    if (steps_.front()())
        steps_.pop_front();
    idle_.restart();
}

void TAutoplay::planDialog(QWidget& dialog) {
    const QString name = dialog.objectName();
    auto clickOn = [this](const char* control) {
        return [this, control] {
            if (QWidget* w = this->control(QString::fromLatin1(control)); shownAndEnabled(w))
                click(*w);
            return true;
        };
    };
    auto typeInto = [this](const char* control, QString text, bool enter) {
        return [this, control, text, enter] {
            if (QWidget* w = this->control(QString::fromLatin1(control))) {
                type(*w, text);
                if (enter)
                    key(*w, Qt::Key_Return);
            }
            return true;
        };
    };
    const QString side = hosting() ? QStringLiteral("Ann") : QStringLiteral("Bob");
    const auto* yourName = dialog.findChild<QLineEdit*>(QStringLiteral("yourNameField"));
    const bool needName = yourName != nullptr && yourName->text().isEmpty();
    const QString port = options_.port ? QString::number(*options_.port) : QString();

    if (name == QLatin1String("WelcomeDlg")) {
        dialog.repaint();
        shoot(QStringLiteral("welcome"), &dialog);
        // With "/SERVER", "/CLIENT" or a rematch the dialog goes on by itself once its timer
        // fires, which a busy machine may delay; shown again after a failed connection, it
        // stays.
        const bool freshlyShown = session_.autoProceedPending();
        steps_.push_back([this, freshlyShown] {
            const TConnectionMode mode = session_.connectionMode();
            const bool goesOnMode =
                mode == TConnectionMode::hostFromMessenger || mode == TConnectionMode::hostAgain ||
                mode == TConnectionMode::joinFromMessenger || mode == TConnectionMode::joinAgain;
            const bool goesOn = session_.autoProceedPending() || (freshlyShown && goesOnMode);
            // The clock of the dialog, not of the step: every step restarts the latter.
            if (!quitting_ && shown_.elapsed() < (goesOn ? autoProceedPatience : autoProceedWait))
                return false;
            const bool firstStart = gamesPlayed_ == 0 && serial_ == 0;
            if (!quitting_ && firstStart && session_.connectionMode() == TConnectionMode::none) {
                if (QWidget* host = control(QStringLiteral("hostBtn")))
                    click(*host);
                return true;
            }
            if (!quitting_)
                finish(false, goesOn ? "the welcome dialog did not go on by itself"
                                     : "back at the welcome dialog");
            if (QWidget* quit = control(QStringLiteral("quitBtn")))
                click(*quit);
            return true;
        });
    } else if (name == QLatin1String("Character2Dlg")) {
        steps_ = {clickOn("defaultBtn"), clickOn("okBtn")};
    } else if (name == QLatin1String("HostDlg")) {
        if (needName)
            steps_.push_back(typeInto("yourNameField", side, false));
        if (!port.isEmpty())
            steps_.push_back(typeInto("portField", port, false));
        steps_.push_back(clickOn("okBtn"));
    } else if (name == QLatin1String("Join2Dlg")) {
        if (needName)
            steps_.push_back(typeInto("yourNameField", side, false));
        if (!port.isEmpty()) {
            steps_.push_back(clickOn("moreBtn"));
            steps_.push_back(typeInto("portField", port, true)); // Enter connects
        }
        steps_.push_back(clickOn("okBtn"));
    } else if (name == QLatin1String("SummaryDlg")) {
        planSummary(dialog);
    } else if (name == QLatin1String("MoveAlertDlg")) {
        steps_.push_back(clickOn(confirmMove_ ? "moveBtn" : "cancelBtn"));
    } else if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        const std::string text = box->text().toStdString();
        log_ << "autoplay: message box: " << text << "\n" << std::flush;
        if (text.find("read-only disk") == std::string::npos)
            failed_ = true;
        steps_.push_back([this] {
            if (auto* b = qobject_cast<QMessageBox*>(dialog_.data()))
                key(*b, Qt::Key_Return);
            return true;
        });
    } else if (name != QLatin1String("ConnectionDlg")) {
        log_ << "autoplay: closing an unexpected dialog " << name.toStdString() << "\n"
             << std::flush;
        steps_.push_back([&dialog] {
            key(dialog, Qt::Key_Escape);
            return true;
        });
    }
}

// One match is over. The host asks for the rematch, the joiner accepts it (or asks itself
// when no request comes); after the last match, or when the other side has gone, disconnect.
void TAutoplay::planSummary(QWidget& dialog) {
    ++gamesPlayed_;
    if (const auto* outcome = dialog.findChild<QLabel*>(QStringLiteral("outcomeLabel")))
        log_ << "autoplay: match " << gamesPlayed_ << ": " << outcome->text().toStdString() << "\n"
             << std::flush;
    dialog.repaint();
    shoot(QStringLiteral("summary"), &dialog);
    const bool last = gamesPlayed_ >= options_.games;
    steps_.push_back([this, last, waited = 0]() mutable {
        QWidget* play = control(QStringLiteral("playBtn"));
        QWidget* request = control(QStringLiteral("requestBtn"));
        QWidget* disconnect = control(QStringLiteral("disconnectBtn"));
        // Gone when the summary says so; a busy machine's slow answer is no departure.
        const auto* action = qobject_cast<QLabel*>(control(QStringLiteral("actionLabel")));
        const bool gone = (action != nullptr && action->text().endsWith(" has disconnected")) ||
                          shown_.elapsed() > autoProceedPatience;
        if (last || gone) {
            if (!last && action != nullptr)
                log_ << "autoplay: the summary says: " << action->text().toStdString() << "\n";
            // The last match was played through, whoever leaves first.
            finish(last, action != nullptr && action->text().endsWith(" has disconnected")
                             ? "the opponent left the summary"
                             : "no answer to the rematch");
            if (disconnect != nullptr)
                click(*disconnect);
            return true;
        }
        if (shownAndEnabled(play)) {
            click(*play);
            return true;
        }
        if (shownAndEnabled(request) && (hosting() || ++waited > 3)) {
            click(*request);
            waited = 0;
        }
        ++waited;
        return false;
    });
}

void TAutoplay::finish(bool completed, const char* why) {
    if (!quitting_) {
        quitting_ = true;
        completed_ = completed;
        log_ << "autoplay: " << (completed ? "done after " : "stopping after ") << gamesPlayed_
             << " matches";
        if (!completed)
            log_ << " (" << why << ")";
        log_ << "\n" << std::flush;
    }
}

// This side has just ended its turn and nothing of the other side's has come yet: the
// window shows the position after this side's "gn", which a replay test finds again.
bool TAutoplay::turnJustPassed(const TGame& game) const {
    const auto& entries = session_.journal().entries();
    return quiet(game) && !entries.empty() && entries.back().way == TJournalWay::sent &&
           entries.back().text == "gn~~";
}

// No action, message or session event is halfway through and every message come so far is
// applied: the window shows what the journal holds.
bool TAutoplay::quiet(const TGame& game) const {
    return TActionScope::isFree(game) && game.incomingMessages.empty() && !session_.busy();
}

void TAutoplay::play() {
    const TGame* game = session_.game();
    if (game == nullptr || game->localPlayer == nullptr)
        return;
    if (session_.matchSerial() != serial_) {
        serial_ = session_.matchSerial();
        user_ = std::make_unique<TVirtualUser>(*game, model_, *options_.seed + serial_);
        placeWindow();
    }
    logTurn(model_.endTurnButton.enabled);
    if (!model_.endTurnButton.enabled) {
        // The other side's turn, between two of its messages (this side's own turn has its
        // End Turn disabled too while an action runs).
        if (!model_.turnValue.empty() && game->currentPlayer != nullptr &&
            game->currentPlayer != game->localPlayer && quiet(*game))
            shoot(QStringLiteral("opponent-turn"), window_.centralWidget());
        if (game->turnNumber >= lateTurn && turnJustPassed(*game))
            shoot(QStringLiteral("late-opponent-turn"), window_.centralWidget());
        return; // the other side's turn, or this side's not yet begun
    }
    shoot(QStringLiteral("first-turn"), window_.centralWidget());
    // A spell waiting for its target shows it in yellow: glyph frames or square bevels.
    const bool aiming =
        std::any_of(model_.squareTargets.begin(), model_.squareTargets.end(),
                    [](const TSquareTarget& t) { return t.enabled; }) ||
        std::any_of(model_.glyphs.begin(), model_.glyphs.end(), [](const auto& side) {
            return std::any_of(side.begin(), side.end(), [](const TGlyph& g) {
                return g.visible && !g.parked() && g.frame == colours::yellow;
            });
        });
    if (aiming)
        shoot(QStringLiteral("spell-target"), window_.centralWidget());
    if (idle_.elapsed() < thinkMs())
        return;
    if (const std::optional<TUserClick> choice = user_->choose()) {
        perform(*choice);
        idle_.restart();
    }
}

// Whose turn it is, when it changes, with the wall clock: lets a measurement tell the time
// a window waits for the other from the time it plays.
void TAutoplay::logTurn(bool mine) {
    if (mine == mineShown_)
        return;
    mineShown_ = mine;
    log_ << "autoplay: " << QDateTime::currentMSecsSinceEpoch()
         << (mine ? " ms: this side's turn\n" : " ms: the other side's turn\n") << std::flush;
}

void TAutoplay::perform(const TUserClick& choice) {
    if (choice.control == TUserClick::TControl::moveButton)
        confirmMove_ = choice.confirmMove;
    if (choice.control == TUserClick::TControl::spellMenuItem)
        pendingSpellTag_ = choice.first; // chosen in the menu the spell button opens
    const TClickPlace place = clickPlace(window_, model_, choice);
    if (place.widget == nullptr) {
        log_ << "autoplay: no control " << place.name.toStdString() << "\n" << std::flush;
        return;
    }
    click(*place.widget, place.at, place.modifiers);
}

// Two copies on one screen stand side by side: the host on the left, the joiner on the right.
void TAutoplay::placeWindow() {
    const QScreen* screen = window_.screen();
    if (screen == nullptr)
        return;
    const QRect free = screen->availableGeometry();
    const QSize frame = window_.frameGeometry().size();
    if (free.width() < 2 * frame.width())
        return;
    const int half = free.width() / 2;
    const int x = free.left() + (hosting() ? 0 : half) + (half - frame.width()) / 2;
    const int y = free.top() + (free.height() - frame.height()) / 2;
    window_.move(x, y);
}

// Saves what the screen shows of `area` (and the whole screen) once per moment.
void TAutoplay::shoot(const QString& moment, QWidget* area) {
    if (options_.shotsFolder.empty() || !shots_.insert(moment).second)
        return;
    QScreen* screen = window_.screen();
    if (screen == nullptr)
        return;
    // Drawn from the model and painted at once rather than by letting events run: a pump here
    // could let a dialog's own timer open a modal dialog under this tick, and this timer would
    // never fire again. Without the drawing, a change still waiting for its redraw would be
    // missing from the picture.
    if (drawNow)
        drawNow();
    window_.repaint();
    if (area != nullptr)
        area->repaint();
    const QString prefix = QString::fromStdString(options_.shotsFolder) + QLatin1Char('/') +
                           (hosting() ? QStringLiteral("host-") : QStringLiteral("join-")) + moment;
    screen->grabWindow(0).save(prefix + QStringLiteral("-screen.png"));
    if (area != nullptr) {
        const QPoint at = area->mapToGlobal(QPoint(0, 0));
        screen->grabWindow(0, at.x(), at.y(), area->width(), area->height())
            .save(prefix + QStringLiteral(".png"));
    }
    // The journal's length tells a replay test where the same moment lies in the match.
    log_ << "autoplay: screenshot " << prefix.toStdString() << ".png at message "
         << session_.journal().entries().size() << "\n"
         << std::flush;
}

void TAutoplay::debugLine(const std::string& line) {
    // "soundMs=" + length + ", flightFrameTime=" ... is logged just before a flight starts.
    if (line.rfind("soundMs=", 0) != 0)
        return;
    watchFlight(std::atoi(line.c_str() + 8));
}

void TAutoplay::watchFlight(int soundMs) {
    flights_.push_back({soundMs, 0});
    const std::size_t index = flights_.size() - 1;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The flight lets window events run at every step, so these timers fire while it flies.
    QTimer::singleShot(std::max(1, static_cast<int>(soundMs * options_.pace / 2)), this,
                       [this] { shoot(QStringLiteral("flight"), window_.centralWidget()); });
    if (!flightShown)
        return;
    auto* poll = new QTimer(this);
    poll->setInterval(1);
    connect(poll, &QTimer::timeout, this, [this, poll, index, started, seen = false]() mutable {
        const bool shown = flightShown();
        seen = seen || shown;
        if ((seen && !shown) || started->elapsed() > 30000) {
            flights_[index].measuredMs = started->elapsed();
            log_ << "autoplay: flight " << flights_[index].measuredMs << " ms, sound "
                 << flights_[index].soundMs << " ms\n"
                 << std::flush;
            poll->deleteLater();
            poll->stop();
        }
    });
    poll->start();
}

} // namespace sk
