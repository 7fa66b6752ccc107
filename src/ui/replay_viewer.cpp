/*
 * Plays a saved match by feeding its messages to a TPlayback that draws on the main window's
 * display. Once a replay is open, steps and jumps go through goTo(): forward it plays on from the
 * present position, while a move back, or one after a failure, builds a new playback from the kept
 * file text and runs that up to the target. busy_ is set while messages run, and the stepping
 * methods return at once when they find it set. Afterwards the window is synced, the position
 * shown and logged, and a failure reported.
 */
#include "ui/replay_viewer.h"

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
#include <QSlider>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

#include "game/game.h"
#include "game/player.h"
#include "session/wire/playback.h"
#include "session/wire/replay_file.h"
#include "ui/Main.h"
#include "ui/plain_text.h"

namespace sk {

namespace {

constexpr int gapMs = 150; // between two messages while playing, at 1x
// The rows of speedBox_ are made from this array in this order, and a row number is used as an
// index into it.
constexpr double speeds[] = {0.5, 1, 2, 4, 8};

} // namespace

TReplayViewer::TReplayViewer(TMainForm& window, TOptions& options, std::ostream& log)
    : window_(window), options_(options), log_(log) {
    // Each timeout plays one message, and setPlaying() arms the timer again afterwards, so slow
    // messages do not leave timeouts queued.
    playTimer_.setSingleShot(true);
    connect(&playTimer_, &QTimer::timeout, this, &TReplayViewer::advance);
}

TReplayViewer::~TReplayViewer() {
    qApp->removeEventFilter(this);
    delete controls_;
}

// Parses text_ anew each time, because the playback takes the parsed replay by move. read.ok is
// not looked at: open() stores only text that readReplay() has already accepted.
std::unique_ptr<TPlayback> TReplayViewer::fresh(bool quiet) const {
    TReplayRead read = readReplay(text_);
    return std::make_unique<TPlayback>(std::move(read.replay), read.firstMessageLine,
                                       window_.display(), window_, options_, quiet);
}

bool TReplayViewer::open(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as they are in the file, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": the file cannot be opened";
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    // Parsed before anything is changed, so a file that is refused leaves a replay already open as
    // it was.
    const TReplayRead read = readReplay(all.str());
    if (!read.ok) {
        error = path + ": " + read.error;
        return false;
    }
    // Must come before the pace is read below: close() gives the window its own pace back, and
    // without it the pace of the old replay's speed would be saved as the window's.
    if (isOpen())
        close();
    path_ = path;
    // Kept for as long as the replay is open, since going back builds the match again from it.
    text_ = all.str();
    windowPace_ = window_.pace().timeScale;
    // The speed chosen earlier is kept, but has to be applied to the pace just saved.
    setSpeed(speed_);
    qApp->installEventFilter(this);
    buildControls();
    // The stepping methods check busy_, so input handled while the playback is being built starts
    // no move.
    busy_ = true;
    playback_ = fresh(false);
    busy_ = false;
    window_.syncNow();
    showPosition();
    return true;
}

void TReplayViewer::close() {
    if (!isOpen())
        return;
    // Stops the timer before the playback it would step is destroyed.
    setPlaying(false);
    qApp->removeEventFilter(this);
    if (controls_)
        controls_->hide();
    playback_.reset();
    window_.setPace(TPace{windowPace_});
    log_ << "replay: closed\n" << std::flush;
    // Called when the playback is gone and the pace restored, so the callback meets the window as
    // it was before the replay.
    if (onClosed)
        onClosed();
}

// The widgets are made once and only hidden by close(), so a later open finds the same ones and
// connects nothing twice.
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
    QPushButton* back = button("replayBackBtn", QStringLiteral("< &Back"),
                               QStringLiteral("Back one action (Left)"));
    playBtn_ =
        button("replayPlayBtn", QStringLiteral("&Play"), QStringLiteral("Play or pause (Space)"));
    QPushButton* step =
        button("replayStepBtn", QStringLiteral("&Step >"),
               QStringLiteral("One action forward (Right; Shift+Right: one message)"));
    speedBox_ = new QComboBox(controls_);
    speedBox_->setObjectName(QStringLiteral("replaySpeedBox"));
    speedBox_->setFocusPolicy(Qt::NoFocus);
    for (double s : speeds)
        speedBox_->addItem(QString::number(s) + QStringLiteral("x"), s);
    // Row 1 is 1x. The signal is connected further down, so neither this nor the first addItem(),
    // which selects row 0, calls setSpeed().
    speedBox_->setCurrentIndex(1);
    buttons->addWidget(speedBox_);
    QPushButton* closeBtn =
        button("replayCloseBtn", QStringLiteral("&Close Replay"), QStringLiteral("End the replay"));
    rows->addLayout(buttons);
    auto* turnRow = new QHBoxLayout;
    turnRow->addWidget(new QLabel(QStringLiteral("Turn"), controls_));
    turnSlider_ = new QSlider(Qt::Horizontal, controls_);
    turnSlider_->setObjectName(QStringLiteral("replayTurnSlider"));
    turnSlider_->setFocusPolicy(Qt::NoFocus);
    turnRow->addWidget(turnSlider_, 1);
    bothSides_ = new QCheckBox(QStringLiteral("Show both &sides"), controls_);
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
    connect(speedBox_, &QComboBox::currentIndexChanged, this,
            [this](int i) { setSpeed(speeds[static_cast<std::size_t>(i)]); });
    // showPosition() moves the slider too; filling_ keeps that from being taken for a jump to a
    // turn.
    connect(turnSlider_, &QSlider::valueChanged, this, [this](int turn) {
        if (!filling_)
            goToTurn(turn);
    });
    connect(bothSides_, &QCheckBox::toggled, this, &TReplayViewer::showBothSides);
    controls_->resize(window_.width(), controls_->sizeHint().height());
    controls_->show();
    placeControls();
}

// Below the main window, or over its lower edge when the screen has no room.
void TReplayViewer::placeControls() {
    const QRect frame = window_.frameGeometry();
    // QRect::bottom() is the last row inside: a frame at 100 that is 600 high has bottom() 699,
    // and the controls start at 700.
    controls_->move(frame.left(), frame.bottom() + 1);
}

void TReplayViewer::setSpeed(double speed) {
    speed_ = speed;
    // Always worked out from the saved pace, so speeds do not compound: a pace of 1.0 becomes 2 at
    // 0.5x and 0.125 at 8x.
    window_.setPace(TPace{windowPace_ / speed});
}

void TReplayViewer::setPlaying(bool playing) {
    // Playing is refused with no replay open, at the end or after a failure, and the button then
    // says Play. isOpen() has to be tested before playback_ is used.
    playing_ = playing && isOpen() && !playback_->atEnd() && !playback_->failed();
    if (playBtn_)
        playBtn_->setText(playing_ ? QStringLiteral("&Pause") : QStringLiteral("&Play"));
    // The fraction is cut off: 150 ms at 4x is 37.5 and gives 37, while 0.5x gives 300.
    if (playing_)
        playTimer_.start(static_cast<int>(gapMs / speed_));
    else
        playTimer_.stop();
}

void TReplayViewer::togglePlay() {
    setPlaying(!playing_);
}

void TReplayViewer::advance() {
    if (!playing_ || busy_ || !isOpen())
        return;
    goTo(playback_->position() + 1, true);
    // Passing playing_ back arms the timer for the next message, or stops it at the end. If goTo()
    // met a failure, refused() has already made playing_ false.
    setPlaying(playing_);
}

void TReplayViewer::stepForward(bool oneMessage) {
    if (!isOpen() || busy_)
        return;
    const std::size_t at = playback_->position();
    // From position at, one message is simply at + 1, while a whole action may span several and
    // its end comes from the playback.
    goTo(oneMessage ? at + 1 : playback_->nextAction(at), true);
}

void TReplayViewer::stepBack() {
    if (!isOpen() || busy_)
        return;
    setPlaying(false);
    goTo(playback_->previousAction(playback_->position()), false);
}

void TReplayViewer::goToTurn(int turn) {
    if (!isOpen() || busy_)
        return;
    setPlaying(false);
    goTo(playback_->turnStart(turn), false);
}

void TReplayViewer::showBothSides(bool both) {
    if (!isOpen())
        return;
    playback_->showBothSides(both);
    window_.syncNow();
}

// Moves the replay to position. With shown set the messages are stepped one by one; otherwise
// runTo() does the whole stretch.
void TReplayViewer::goTo(std::size_t position, bool shown) {
    busy_ = true;
    // A playback only runs forward. From message 40, a move to 41 plays one more message, while a
    // move to 25 starts a new playback and plays up to 25. A failed one is replaced as well.
    if (position < playback_->position() || playback_->failed()) {
        // The old playback goes before the new one is made, so two never share the window's
        // display.
        playback_.reset();
        playback_ = fresh(true);
        // A new playback has not been told of the choice, so it is taken from the check box again.
        if (bothSides_ && bothSides_->isChecked())
            playback_->showBothSides(true);
    }
    // step() returning false ends the loop too, but only failed() counts as a refusal: a target
    // past the last message just stops at the end.
    const bool ok = shown ? [&] {
        while (playback_->position() < position && playback_->step()) {
        }
        return !playback_->failed();
    }()
                          : playback_->runTo(position, true);
    // Cleared before refused() can open its message box, so busy_ is not held while that waits for
    // the user.
    busy_ = false;
    window_.syncNow();
    showPosition();
    if (!ok)
        refused();
}

void TReplayViewer::refused() {
    // The message box runs an event loop of its own, in which a timer still going would try to
    // step on.
    setPlaying(false);
    log_ << "replay: " << playback_->error() << "\n" << std::flush;
    QMessageBox::warning(&window_, QStringLiteral("Skirmark"),
                         toQt("The replay cannot go on past " + playback_->error()));
}

void TReplayViewer::showPosition() {
    const TGame& g = playback_->game();
    // With no current player the name is left empty.
    const std::string who = g.currentPlayer ? g.currentPlayer->name : std::string();
    const std::string where = "message " + std::to_string(playback_->position()) + " of " +
                              std::to_string(playback_->size()) + ", turn " +
                              std::to_string(g.turnNumber) + ", " + who;
    shoot();
    log_ << "replay: " << where << "\n" << std::flush;
    if (!controls_)
        return;
    // Both slider calls can emit valueChanged, which would otherwise jump to the turn. The lower
    // limit of 1 keeps the range valid when there are no turns yet.
    filling_ = true;
    turnSlider_->setRange(1, std::max(1, playback_->turns()));
    turnSlider_->setValue(std::max(1, g.turnNumber));
    filling_ = false;
    const TPlayer& saver = playback_->saver();
    // Cuts where at its first comma: "message 12 of 340, turn 3, Name" gives "message 12 of 340".
    // A comma in the name does no harm, as it comes later.
    positionLabel_->setText(toQt("Saved by " + saver.name + ". Turn " +
                                 std::to_string(g.turnNumber) + ", " + who + "; " +
                                 where.substr(0, where.find(','))));
    // The opponent is found as 1 minus the saver's number, 0 giving 1 and 1 giving 0, so
    // playerNumber must be 0 or 1.
    controls_->setWindowTitle(
        toQt("Replay: " + saver.name + " against " + g.players[1U - saver.playerNumber]->name));
}

// As the autoplay takes its screenshots: what the screen shows of the window's client area.
void TReplayViewer::shoot() {
    QWidget* area = window_.centralWidget();
    QScreen* screen = window_.screen();
    if (shotsFolder.empty() || area == nullptr || screen == nullptr)
        return;
    QDir().mkpath(toQt(shotsFolder));
    // The grab reads the screen, so the window is painted now rather than when the event loop next
    // runs.
    window_.repaint();
    const QPoint at = area->mapToGlobal(QPoint(0, 0));
    screen->grabWindow(0, at.x(), at.y(), area->width(), area->height())
        .save(toQt(shotsFolder + "/replay-at-" + std::to_string(playback_->position()) + ".png"));
}

// Space, Left and Right are the replay's while it is open, in the main window and in its
// controls; the rest goes on to the windows as usual.
bool TReplayViewer::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application and so meets events for its other windows too; a modal
    // dialog keeps its own keys.
    if (event->type() != QEvent::KeyPress || !isOpen() || QApplication::activeModalWidget())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Space:
        // Repeats of a held Space are swallowed, or playing would flip on and off.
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
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (speedBox_) {
            const int i = speedBox_->currentIndex() + (key->key() == Qt::Key_Plus ? 1 : -1);
            // The speed changes through the box's signal. At the last of five rows, + gives 5,
            // clamped back to 4; the index stays the same, so no signal is sent.
            speedBox_->setCurrentIndex(std::clamp(i, 0, speedBox_->count() - 1));
        }
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace sk
