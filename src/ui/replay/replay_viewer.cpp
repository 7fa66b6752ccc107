/*
 * Turns keys, buttons, the slider and a timer into calls on a TReplayControl and draws what it
 * leaves on the window's display. A step asks control_ first; when that reports success, shown()
 * syncs the window, refreshes the controls window and reports a failure. playTimer_ fires once per
 * start, so playing goes on only because advance() ends in setPlaying(), which arms it again.
 * open() takes over the window's pace and installs an application-wide event filter, and close()
 * gives both back.
 */
#include "ui/replay/replay_viewer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

#include "replay/replay_control.h"
#include "session/replay_store.h"
#include "session/rules_catalogue.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"
#include "ui/window/Main.h"

namespace sk {

TReplayViewer::TReplayViewer(TMainForm& window, TOptions& options, std::ostream& log)
    : window_(window),
      control_(std::make_unique<TReplayControl>(window.display(), window, options)), log_(log) {
    // One timeout runs one advance(), so a step slower than the gap cannot pile up further
    // timeouts behind it.
    playTimer_.setSingleShot(true);
    connect(&playTimer_, &QTimer::timeout, this, &TReplayViewer::advance);
    control_->setTexts(installedRulesTexts());
}

TReplayViewer::~TReplayViewer() {
    qApp->removeEventFilter(this);
    // controls_ is a QPointer: if the main window, its parent, has already deleted the widget,
    // this deletes null.
    delete controls_;
}

TPlayback* TReplayViewer::playback() const {
    return control_->playback();
}

bool TReplayViewer::isOpen() const {
    return control_->isOpen();
}

bool TReplayViewer::open(const std::string& path, std::string& error) {
    // Only a regular file is opened: a named pipe would hold the window in open().
    const TReplayFileText file = loadReplayFile(path);
    if (!file.ok) {
        error = path + ": " + file.error;
        return false;
    }
    if (control_->busy()) {
        error = path + ": a replay is being opened";
        return false;
    }
    // With a replay open the window's pace is already divided by the speed, so the saved one is
    // carried over. At 2x a pace of 1.0 has become 0.5; reading that back would make close()
    // restore 0.5.
    const double pace = isOpen() ? windowPace_ : window_.pace().timeScale;
    std::string why;
    if (!control_->open(file.text, why)) { // the replay open before, if any, goes on
        error = path + ": " + why;
        return false;
    }
    // From here on nothing fails: the checks above leave the viewer's own state as it was when a
    // file is refused.
    windowPace_ = pace;
    applySpeed();
    setPlaying(false);
    // Opening over an open replay installs the filter again; Qt keeps a single entry per filter
    // object, so the one removal in close() is enough.
    qApp->installEventFilter(this);
    buildControls();
    if (bothSides_) {
        // Without the blocker the toggled signal would run showBothSides(), with an extra sync and
        // log line.
        const QSignalBlocker quiet(bothSides_);
        bothSides_->setChecked(false); // a replay opens in the saver's view
    }
    // The window must be drawn first, because showPosition() may photograph it from the screen.
    window_.syncNow();
    showPosition();
    return true;
}

void TReplayViewer::close() {
    // A second call ends here, so onClosed runs once per replay.
    if (!isOpen())
        return;
    setPlaying(false);
    qApp->removeEventFilter(this);
    if (controls_)
        controls_->hide();
    control_->close();
    window_.setPace(TPace{windowPace_});
    log_ << "replay: closed\n" << std::flush;
    // Comes last, so the callback finds the pace given back and control_ already closed.
    if (onClosed)
        onClosed();
}

// Builds the widgets at the first open only; close() merely hides them and later opens show them
// again. The signals are connected after the widgets have their first values, so filling them
// triggers no action.
void TReplayViewer::buildControls() {
    if (controls_) {
        controls_->show();
        placeControls();
        return;
    }
    controls_ = new QWidget(&window_, Qt::Tool);
    controls_->setObjectName(QStringLiteral("ReplayControls"));
    controls_->setWindowTitle(QStringLiteral("Replay"));
    auto* rows = new QVBoxLayout(controls_);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, controls_);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus); // the keys stay the replay's
        buttons->addWidget(b);
        return b;
    };
    QPushButton* back = button("replayBackBtn", tr("< &Back"), tr("Back one action (Left)"));
    playBtn_ = button("replayPlayBtn", tr("&Play"), tr("Play or pause (Space)"));
    QPushButton* step = button("replayStepBtn", tr("&Step >"),
                               tr("One action forward (Right; Shift+Right: one message)"));
    installListBoxReadings();
    speedBox_ = new QComboBox(controls_);
    speedBox_->setObjectName(QStringLiteral("replaySpeedBox"));
    speedBox_->setFocusPolicy(Qt::NoFocus);
    speedBox_->setAccessibleName(QStringLiteral("Speed"));
    speedBox_->view()->setAccessibleName(QStringLiteral("Speeds"));
    // The first addItem() already moves the current index from -1 to 0. As currentIndexChanged is
    // connected further down, that does not change the speed.
    for (double s : TReplayControl::speeds)
        speedBox_->addItem(QString::number(s) + QStringLiteral("x"), s);
    speedBox_->setCurrentIndex(static_cast<int>(control_->speedIndex()));
    buttons->addWidget(speedBox_);
    QPushButton* closeBtn = button("replayCloseBtn", tr("&Close Replay"), tr("End the replay"));
    rows->addLayout(buttons);
    auto* turnRow = new QHBoxLayout;
    turnRow->addWidget(new QLabel(QStringLiteral("Turn"), controls_));
    turnSlider_ = new QSlider(Qt::Horizontal, controls_);
    turnSlider_->setObjectName(QStringLiteral("replayTurnSlider"));
    turnSlider_->setFocusPolicy(Qt::NoFocus);
    turnSlider_->setAccessibleName(QStringLiteral("Turn"));
    turnRow->addWidget(turnSlider_, 1);
    bothSides_ = new QCheckBox(tr("Show &both sides (B)"), controls_);
    bothSides_->setObjectName(QStringLiteral("replayBothSidesCheck"));
    bothSides_->setFocusPolicy(Qt::NoFocus);
    turnRow->addWidget(bothSides_);
    rows->addLayout(turnRow);
    positionLabel_ = new QLabel(controls_);
    positionLabel_->setObjectName(QStringLiteral("replayPositionLabel"));
    positionLabel_->setTextFormat(Qt::PlainText);
    rows->addWidget(positionLabel_);

    connect(back, &QPushButton::clicked, this, &TReplayViewer::stepBack);
    connect(playBtn_, &QPushButton::clicked, this, &TReplayViewer::togglePlay);
    connect(step, &QPushButton::clicked, this, [this] { stepForward(false); });
    connect(closeBtn, &QPushButton::clicked, this, &TReplayViewer::close);
    // A combo box reports -1 for no selection, which as a std::size_t would be a huge index; it is
    // raised to 0 first.
    connect(speedBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setSpeedIndex(static_cast<std::size_t>(std::max(0, i))); });
    // valueChanged also fires when showPosition() moves the slider; filling_ tells that from a
    // move by the user.
    connect(turnSlider_, &QSlider::valueChanged, this, [this](int turn) {
        if (!filling_)
            goToTurn(turn);
    });
    connect(bothSides_, &QCheckBox::toggled, this, &TReplayViewer::showBothSides);
    controls_->resize(window_.width(), controls_->sizeHint().height());
    controls_->show();
    placeControls();
}

TReplayPlaces placeReplayControls(const QRect& window, const QSize& controls, const QRect& screen) {
    // QRect::bottom() is the last row inside the rectangle, so the first free row is one further.
    // This placement also stands when there is no valid screen.
    TReplayPlaces places{window.topLeft(), QPoint(window.left(), window.bottom() + 1)};
    if (!screen.isValid())
        return places;
    const int height = window.height() + controls.height();
    // std::clamp needs an upper bound no lower than the lower one. Controls wider than the screen
    // would break that, so std::max makes both bounds the screen's left edge.
    const int left = std::clamp(window.left(), screen.left(),
                                std::max(screen.left(), screen.right() + 1 - controls.width()));
    if (height <= screen.height()) { // the window goes up as far as the controls need
        // Screen rows 0 to 1079, a window 700 high at row 300 and controls 120 high: together 820,
        // so top is at most 1080 - 820 = 260. The window moves up to 260 and the controls fill
        // rows 960 to 1079. The height test above keeps the bounds in order.
        const int top = std::clamp(window.top(), screen.top(), screen.bottom() + 1 - height);
        places.window.setY(top);
        places.controls = QPoint(left, top + window.height());
        return places;
    }
    const int top = std::clamp(window.top(), screen.top(),
                               std::max(screen.top(), screen.bottom() + 1 - controls.height()));
    // Controls on the right end at column window.right() + controls.width(). With right() at 799
    // and a width of 400 they take 800 to 1199, which fits if screen.right() is at least 1199. The
    // left side is tried only after this.
    if (window.right() + controls.width() <= screen.right())
        places.controls = QPoint(window.right() + 1, top);
    else if (window.left() - controls.width() >= screen.left())
        places.controls = QPoint(window.left() - controls.width(), top);
    return places; // no room anywhere: below, as near as can be
}

// Where placeReplayControls says, the frames counted: a frame the window manager has not
// drawn yet is taken to be as wide as the main window's.
void TReplayViewer::placeControls() {
    const QRect frame = window_.frameGeometry();
    const QRect inner = window_.geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    QSize controls = controls_->frameGeometry().size();
    if (controls == controls_->size())
        controls = controls.grownBy(margins);
    const QScreen* screen = window_.screen();
    const TReplayPlaces places =
        placeReplayControls(frame, controls, screen ? screen->availableGeometry() : QRect());
    // move() places a top-level window by its frame, so the frame coordinates go in unchanged.
    if (places.window != frame.topLeft())
        window_.move(places.window);
    controls_->move(places.controls);
}

// Divides the saved pace, never the current one, so changes of speed do not add up: 1.0 at 4x
// gives 0.25, and then at 2x gives 0.5.
void TReplayViewer::applySpeed() {
    window_.setPace(TPace{windowPace_ / control_->speed()});
}

void TReplayViewer::setSpeedIndex(std::size_t index) {
    control_->setSpeedIndex(index);
    applySpeed();
    // The box follows the index control_ ends up with, since the + key asks for one more without
    // checking a limit here. setCurrentIndex() calls back into this method, where the indexes now
    // agree and the recursion stops.
    if (speedBox_ && speedBox_->currentIndex() != static_cast<int>(control_->speedIndex()))
        speedBox_->setCurrentIndex(static_cast<int>(control_->speedIndex()));
}

// The argument is only a request: button and timer follow what control_->playing() says
// afterwards. Starting a timer that already runs begins its gap anew.
void TReplayViewer::setPlaying(bool playing) {
    control_->setPlaying(playing);
    // Null at the first open(), which calls this before buildControls().
    if (playBtn_)
        playBtn_->setText(control_->playing() ? tr("&Pause") : tr("&Play"));
    if (control_->playing())
        playTimer_.start(control_->gapMs());
    else
        playTimer_.stop();
}

void TReplayViewer::togglePlay() {
    setPlaying(!control_->playing());
    log_ << "replay: " << (control_->playing() ? "playing" : "paused") << "\n" << std::flush;
}

void TReplayViewer::advance() {
    if (control_->advance())
        shown();
    // Read again after shown(), because a refusal there has paused the replay; otherwise this arms
    // the next gap.
    setPlaying(control_->playing());
}

// Does not pause by itself, unlike stepBack() and goToTurn(); the Right key pauses before it calls
// this.
void TReplayViewer::stepForward(bool oneMessage) {
    if (control_->stepForward(oneMessage))
        shown();
}

void TReplayViewer::stepBack() {
    if (control_->stepBack()) {
        setPlaying(false);
        shown();
    }
}

void TReplayViewer::goToTurn(int turn) {
    if (control_->goToTurn(turn)) {
        setPlaying(false);
        shown();
    }
}

void TReplayViewer::showBothSides(bool both) {
    if (!isOpen() || control_->busy()) {
        if (bothSides_) { // ignored while a step runs: the box shows what is drawn
            // The click has already changed the box. Setting it back unblocked would emit toggled
            // and come in here again.
            const QSignalBlocker quiet(bothSides_);
            bothSides_->setChecked(control_->bothSides());
        }
        return;
    }
    control_->showBothSides(both);
    window_.syncNow();
    log_ << "replay: both sides " << (both ? "shown" : "hidden") << "\n" << std::flush;
}

// After an operation: the window drawn from the display, the position told, a refusal shown.
void TReplayViewer::shown() {
    window_.syncNow();
    showPosition();
    if (control_->failed())
        refused();
}

void TReplayViewer::refused() {
    // Paused before the message box, whose own event loop would otherwise let playTimer_ go on
    // stepping.
    setPlaying(false);
    log_ << "replay: " << control_->error() << "\n" << std::flush;
    QMessageBox::warning(&window_, QStringLiteral("Skirmark"),
                         tr("The replay cannot go on past %1").arg(toQt(control_->error())));
}

void TReplayViewer::showPosition() {
    shoot();
    log_ << "replay: " << control_->positionLine() << "\n" << std::flush;
    if (!controls_)
        return;
    // Covers both calls, since setRange() can also change the value when the old one falls
    // outside. Otherwise the slider would answer with goToTurn() and move the replay.
    filling_ = true;
    turnSlider_->setRange(1, std::max(1, control_->turns()));
    turnSlider_->setValue(std::max(1, control_->turn()));
    filling_ = false;
    positionLabel_->setText(toQt(control_->statusLine()));
    controls_->setWindowTitle(toQt(control_->title()));
}

// As the autoplay takes its screenshots: what the screen shows of the window's client area.
void TReplayViewer::shoot() {
    QWidget* area = window_.centralWidget();
    QScreen* screen = window_.screen();
    if (shotsFolder.empty() || area == nullptr || screen == nullptr)
        return;
    QDir().mkpath(toQt(shotsFolder));
    // Paints at once instead of at the next pass of the event loop, because the grab below reads
    // what is on the screen.
    window_.repaint();
    const QPoint at = area->mapToGlobal(QPoint(0, 0));
    screen->grabWindow(0, at.x(), at.y(), area->width(), area->height())
        .save(toQt(shotsFolder + "/replay-at-" + std::to_string(control_->position()) + ".png"));
}

// Space, Left, Right, B, + and - are the replay's while it is open, in the main window and in its
// controls; the rest goes on to the windows as usual.
bool TReplayViewer::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application, the filter sees the events of its other objects too. While a
    // modal dialog is up, such as the refusal message, the keys stay with the dialog.
    if (event->type() != QEvent::KeyPress || !isOpen() || QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Space:
        // A held key is swallowed but not acted on; otherwise it would flip between play and pause
        // at the repeat rate.
        if (!key->isAutoRepeat())
            togglePlay();
        return true;
    case Qt::Key_Right:
        setPlaying(false);
        stepForward((key->modifiers() & Qt::ShiftModifier) != 0);
        return true;
    case Qt::Key_Left:
        stepBack();
        return true;
    case Qt::Key_B:
        // Goes through the box, whose toggled signal calls showBothSides(), so the mark and the
        // view change together.
        if (bothSides_)
            bothSides_->toggle();
        return true;
    case Qt::Key_Plus:
        setSpeedIndex(control_->speedIndex() + 1);
        return true;
    case Qt::Key_Minus:
        // The index is passed as a std::size_t, so one below 0 would wrap round to a huge number.
        if (control_->speedIndex() > 0)
            setSpeedIndex(control_->speedIndex() - 1);
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace sk
