#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "game/services.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QWidget;

namespace sk {

class TMainForm;
class TPlayback;
class TReplayControl;

// Where the main window's frame and the Replay window's go (their top-left corners), given
// the main window's frame, the Replay window's frame size and the screen's free area: the
// Replay window just below the main window, which moves up when the screen has no room
// below it; on a screen too short for both, beside the main window. Neither covers the other.
struct TReplayPlaces {
    QPoint window;
    QPoint controls;
};
TReplayPlaces placeReplayControls(const QRect& window, const QSize& controls, const QRect& screen);

// A saved match played in the main window (skirmark --replay FILE, or "Open Replay..."), from
// the view of the player who saved it, with its sounds and flights. A small "Replay" window
// beside it holds the controls, and the keys work in either window:
//   Space        play or pause
//   Right        one action forward (Shift+Right: one message)
//   Left         back one action (the match played again quietly from its start)
//   + and -      faster and slower
//   B            Show both sides, or the saver's view again
// a speed of 0.5x to 8x, a turn slider and "Show both sides". What each does is
// TReplayControl's; this only hands it the keys and buttons and draws what it leaves on the
// window's display. The controls of the match itself do nothing meanwhile: the window has no
// match to hand them to. Each new position is logged as "replay: message P of N, turn T,
// NAME" on `log`, and each Play or Pause as "replay: playing" or "replay: paused".
class TReplayViewer : public QObject {
    Q_OBJECT
public:
    TReplayViewer(TMainForm& window, TOptions& options, std::ostream& log);
    ~TReplayViewer() override;

    // Opens the file at its start; false with "FILE: line N: reason" when it cannot be read.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const;
    // Ends the playback; onClosed runs (the welcome dialog comes back).
    void close();
    std::function<void()> onClosed;

    void togglePlay();
    void stepForward(bool oneMessage);
    void stepBack();
    void goToTurn(int turn);
    void setSpeedIndex(std::size_t index); // of TReplayControl::speeds
    void showBothSides(bool both);
    TPlayback* playback() const;
    const TReplayControl& control() const { return *control_; }
    // For tests (SKIRMARK_REPLAY_SHOTS): the board and panels as the screen shows them at
    // each position, saved as FOLDER/replay-at-P.png.
    std::string shotsFolder;
    QWidget* controls() const { return controls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void placeControls();
    void advance();
    void setPlaying(bool playing);
    void applySpeed();
    void shown();
    void showPosition();
    void refused();
    void shoot();

    TMainForm& window_;
    std::unique_ptr<TReplayControl> control_;
    std::ostream& log_;
    QPointer<QWidget> controls_;
    QPushButton* playBtn_ = nullptr;
    QComboBox* speedBox_ = nullptr;
    QSlider* turnSlider_ = nullptr;
    QCheckBox* bothSides_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QTimer playTimer_;
    double windowPace_ = 1.0; // the window's pace before the replay, given back at the end
    bool filling_ = false;    // the controls are being set from the position
};

} // namespace sk
