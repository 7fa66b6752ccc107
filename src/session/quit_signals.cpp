#include "session/quit_signals.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace sk {

namespace {

// The pipe's write end, for the handler: a signal handler can reach nothing else, and an
// atomic int that is always lock-free may be read there.
std::atomic<int> signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Async-signal-safe: one write(2), errno kept.
void writeSignal(int signal) {
    const int savedErrno = errno;
    const int fd = signalPipe.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // A full pipe drops it: the signals already in it ask to quit as well.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TQuitSignals::TQuitSignals(QObject* parent) : QObject(parent) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot make the pipe for the quit signals");
    }
    int none = -1;
    if (!signalPipe.compare_exchange_strong(none, ends[1])) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::logic_error("the quit signals are watched already");
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TQuitSignals::readPipe);

    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // the program's own system calls go on undisturbed
    for (std::size_t i = 0; i < handled.size(); ++i) {
        sigaction(handled[i], nullptr, &before_[i]);
        if (before_[i].sa_handler != SIG_IGN) {
            installed_[i] = sigaction(handled[i], &action, nullptr) == 0;
        }
    }
}

TQuitSignals::~TQuitSignals() {
    for (std::size_t i = 0; i < handled.size(); ++i) {
        if (installed_[i] && received_) {
            std::signal(handled[i], SIG_IGN);
        } else if (installed_[i]) {
            sigaction(handled[i], &before_[i], nullptr);
        }
    }
    signalPipe.store(-1);
    notifier_.reset();
    ::close(readEnd_);
    ::close(writeEnd_);
}

std::string TQuitSignals::nameOf(int signal) {
    switch (signal) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "signal " + std::to_string(signal);
    }
}

// While `onSignal` runs (it may run nested event loops) the notifier rests; what came
// meanwhile is read when it returns.
void TQuitSignals::readPipe() {
    notifier_->setEnabled(false);
    // The pipe does not block: a read finds a byte or ends the loop.
    QFile pipe;
    pipe.open(readEnd_, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    char byte = 0;
    while (pipe.read(&byte, 1) == 1) {
        received_ = true;
        if (onSignal) {
            onSignal(static_cast<unsigned char>(byte));
        }
    }
    notifier_->setEnabled(true);
}

} // namespace sk
