#pragma once

#include <QEventLoop>

#include <functional>

namespace sk {

// Pauses of the game that keep the window alive. A wait handles every window event meanwhile
// (so a click can arrive in the middle of an action); a block handles only painting, timers
// and the window manager, and keeps user input and socket reads for after it. Both sleep on
// a timer in a local event loop and show the busy cursor.
class TWaiter {
public:
    // Window events are handled while it waits.
    void wait(int ms);
    // Nothing the user does and nothing from the network is handled until it ends.
    void block(int ms);
    // Handles window events until `deadline` on the monotonic clock (milliseconds).
    void waitUntil(qint64 deadline);
    bool blocking() const { return blocking_ > 0; }
    // Called when a block begins, with its length (the session holds its queue).
    std::function<void(int ms)> onBlock;
    static qint64 now();

private:
    void run(int ms, QEventLoop::ProcessEventsFlags flags);
    int blocking_ = 0;
};

} // namespace sk
