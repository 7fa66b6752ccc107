#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "session/wire/replay_file.h"

namespace sk {

class TDisplay;
class TEffects;
class TPlayback;
class ICatalogue;
struct TOptions;

// What the replay's controls do, on any display: the window only hands keys and buttons to
// it and draws what it leaves on the display. Forward is applied with the match's sounds and
// flights; going back (an action, or to a turn) is a fresh playback run quietly from the
// start. While one operation lets events run (a sound, a flight), any other is ignored.
class TReplayControl {
public:
    TReplayControl(TDisplay& display, TEffects& effects, TOptions& options);
    // The reader's language of the replays opened from now on (English until set).
    void setTexts(const ICatalogue& texts) { texts_ = &texts; }
    ~TReplayControl();
    TReplayControl(const TReplayControl&) = delete;
    TReplayControl& operator=(const TReplayControl&) = delete;

    // Reads a replay file's text and sets the match at its start (with the match's opening
    // sound); false with "line N: reason" and nothing changed when it cannot be read.
    bool open(const std::string& text, std::string& error);
    void close();
    bool isOpen() const { return playback_ != nullptr; }

    // Each answers false when nothing was done (none open, busy, or nothing that way); a
    // message that does not apply stops the replay there (failed(), error()).
    bool stepForward(bool oneMessage); // to the next action, or one message
    bool stepBack();                   // to the action before this position
    bool goToTurn(int turn);           // where turn `turn` (from 1) begins
    // Playing: one message every gapMs(); playing stops at the end and on a refusal.
    void setPlaying(bool playing);
    bool playing() const { return playing_; }
    bool advance();
    void showBothSides(bool both);
    bool bothSides() const { return bothSides_; }

    static constexpr std::array<double, 5> speeds{0.5, 1, 2, 4, 8};
    static constexpr int gapAtOneMs = 150; // between two messages while playing, at 1x
    std::size_t speedIndex() const { return speed_; }
    void setSpeedIndex(std::size_t index); // kept within speeds
    double speed() const { return speeds[speed_]; }
    int gapMs() const { return static_cast<int>(gapAtOneMs / speed()); }

    bool busy() const { return busy_; }
    bool failed() const;
    std::string error() const; // "line N: reason", or empty
    std::size_t position() const;
    int turn() const;
    int turns() const;
    // "message P of N, turn T, NAME" with NAME the player whose turn it is, or "message 0 of
    // N, before the first turn".
    std::string positionLine() const;
    // "Saved by ANN. Turn T, NAME; message P of N" for the controls' status line, or "Saved
    // by ANN. Before the first turn; message 0 of N".
    std::string statusLine() const;
    // "Replay: ANN against DEE".
    std::string title() const;
    TPlayback* playback() const { return playback_.get(); }

private:
    std::unique_ptr<TPlayback> fresh(bool quiet) const;
    std::string turnText(bool capital) const;
    bool goTo(std::size_t position, bool shown);

    TDisplay& display_;
    TEffects& effects_;
    TOptions& options_;
    const ICatalogue* texts_ = nullptr;
    TReplay replay_;
    int firstLine_ = 0;
    std::unique_ptr<TPlayback> playback_;
    std::size_t speed_ = 1;
    bool playing_ = false;
    bool bothSides_ = false;
    bool busy_ = false;
};

} // namespace sk
