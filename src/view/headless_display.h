#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/effects.h"
#include "view/model_display.h"

namespace sk {

// A display without a window: it keeps every control in its model, records every sound,
// wait, flight and console line, and never waits. Tests read it; the headless peer plays
// from it. A change to be drawn at once lets events run, as the window does.
class THeadlessDisplay : public TModelDisplay, public TEffects, private TModelObserver {
public:
    THeadlessDisplay() { setObserver(this); }
    THeadlessDisplay(const THeadlessDisplay&) = delete;
    THeadlessDisplay& operator=(const THeadlessDisplay&) = delete;

    struct TSound {
        std::string name;
        bool wait;
        friend bool operator==(const TSound&, const TSound&) = default;
    };
    struct TFlight {
        int x0, y0, x1, y1;
        std::string picture; // the picture the window would fly, by the main direction
    };

    void playSound(const std::string& name, bool wait) override;
    void waitMs(std::uint32_t ms) override;
    int calibrateFlight() override;
    void animateFlight(int x0, int y0, int x1, int y1, const TPicture& left, const TPicture& right,
                       const TPicture& up, const TPicture& down) override;
    void processEvents() override;
    void logDebug(const std::string& line) override;
    void logSent(const std::string& text) override;
    void logReceived(const std::string& text) override;
    TPicture loadPicture(const std::string& fileName) override;
    bool confirmMultipleMove() override;
    void setPrompt(const std::string& text, TPromptColour colour) override;
    void showFatalError(const std::string& text, bool beep) override;

    // Answers of the movement alert, oldest first; when none is queued the user moves.
    std::deque<bool> moveAnswers;
    int moveAlertsShown = 0;
    // Called at every event pump, so a test or a harness can deliver messages there.
    std::function<void()> onProcessEvents;

    std::vector<TSound> sounds;
    std::vector<std::uint32_t> waits;
    std::vector<TFlight> flights;
    std::vector<std::string> debugLines;
    std::vector<std::string> sentLines;
    std::vector<std::string> receivedLines;
    std::vector<std::string> fatalErrors;
    // Every status line shown, once keepPrompts is set (a whole match's worth is long).
    bool keepPrompts = false;
    std::vector<std::string> prompts;

    // Names of the sounds played so far, in order.
    std::vector<std::string> soundNames() const;
    void clearRecords();

private:
    void modelChanged(TRedraw when) override;
    bool inPump_ = false;
};

} // namespace sk
