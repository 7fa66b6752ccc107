#pragma once

#include <cstdint>
#include <string>

#include "game/types.h"

namespace sk {

// What the rules play, wait for and ask, beside the window state of TDisplay: sounds,
// waits, the flight animation, the event pump, the console, pictures, the movement alert
// and the fatal box. The Qt window and the headless display implement it.
class TEffects {
public:
    virtual ~TEffects() = default;

    // Sound, time and animation.
    virtual void playSound(const std::string& name, bool wait) = 0;
    virtual void waitMs(std::uint32_t ms) = 0;
    virtual int calibrateFlight() = 0;
    virtual void animateFlight(int x0, int y0, int x1, int y1, const TPicture& left,
                               const TPicture& right, const TPicture& up, const TPicture& down) = 0;
    virtual void processEvents() = 0; // lets pending window events run

    // The console window's three panes.
    virtual void logDebug(const std::string& line) = 0;
    virtual void logSent(const std::string& text) = 0;
    virtual void logReceived(const std::string& text) = 0;

    // Pictures by file name from the graphics folder.
    virtual TPicture loadPicture(const std::string& fileName) = 0;
    // The movement alert: true when the user chose to move.
    virtual bool confirmMultipleMove() = 0;
    // The message box shown before the program ends on a fatal error.
    virtual void showFatalError(const std::string& text, bool beep) = 0;
};

} // namespace sk
