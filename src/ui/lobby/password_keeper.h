#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <string>

namespace QKeychain {
class Job;
}

namespace sk {

// The account's password in the desktop's keyring (QtKeychain, the Secret Service on Linux),
// never in a file of the game's: without a keyring nothing is kept, and the password is
// asked each time. Every call answers later, from the event loop: a keyring may take a while.
class TPasswordKeeper : public QObject {
public:
    explicit TPasswordKeeper(QObject* parent = nullptr) : QObject(parent) {}

    // The kept password of `jid`, or none (no keyring, nothing kept, an error).
    void read(const std::string& jid, std::function<void(std::optional<std::string>)> found);
    // Keeps it; `done` says whether a keyring took it.
    void keep(const std::string& jid, const std::string& password,
              std::function<void(bool)> done = {});
    void forget(const std::string& jid);

    // Each job, as it is about to start: where a keyring runs or not, tests see that none
    // may fall back to QtKeychain's plain file.
    std::function<void(const QKeychain::Job&)> onJob;

private:
    template <class Job> Job* job(const std::string& jid);
};

} // namespace sk
