#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <string>

namespace sk {

// SIGTERM (the desktop logging out), SIGINT (Ctrl+C) and SIGHUP (the terminal closed) ask a
// copy to quit as its user would. The handler only writes the signal's number into a pipe; a
// notifier on the event thread reads it and calls `onSignal` from the event loop (a nested one
// too: a wait, a sound, a modal dialog), where the session may be used. A signal that was
// ignored when the program started (SIGHUP under nohup) stays ignored. One exists at a time;
// when it goes, the signals' actions are as they were before it, unless one was received: the
// copy is then leaving as asked, and a second request (the desktop's TERM after the first)
// must not kill it while it closes.
class TQuitSignals : public QObject {
    Q_OBJECT
public:
    explicit TQuitSignals(QObject* parent = nullptr);
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

    // Called once for each signal received, in order; a signal that comes while it runs is
    // reported after it has returned.
    std::function<void(int signal)> onSignal;

    static constexpr std::array<int, 3> handled = {SIGTERM, SIGINT, SIGHUP};
    // "SIGTERM", "SIGINT", "SIGHUP", or "signal N".
    static std::string nameOf(int signal);

private:
    void readPipe();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::array<bool, handled.size()> installed_{};
    std::array<struct sigaction, handled.size()> before_{};
    std::unique_ptr<QSocketNotifier> notifier_;
    bool received_ = false;
};

} // namespace sk
