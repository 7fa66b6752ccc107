#pragma once

#include <cstdint>

namespace sk {

// What waiting needs from the window system: a millisecond tick, a way to let pending
// events run, and the busy cursor. The window implements it; tests never wait.
class TEventPump {
public:
    virtual ~TEventPump() = default;
    virtual std::uint64_t tickCount() = 0;
    virtual void processPendingEvents() = 0;
    virtual void setBusyCursor(bool busy) = 0;
};

// Keeps handling window events until at least `ms` milliseconds have passed, showing the
// busy cursor meanwhile.
void waitMs(TEventPump& pump, std::uint32_t ms);

} // namespace sk
