/*
 * Reads, writes and deletes a password through QtKeychain jobs, one job for each call, all set up
 * by job() and then started by the caller.
 */
#include "ui/lobby/password_keeper.h"

#include <qt6keychain/keychain.h>

namespace sk {
namespace {

// Entries are found by this name together with the address; changing it would leave passwords kept
// earlier out of reach.
const QString service = QStringLiteral("Skirmark XMPP account");

} // namespace

template <class Job> Job* TPasswordKeeper::job(const std::string& jid) {
    auto* j = new Job(service, this);
    // The job deletes itself after finishing, so its result has to be read inside the finished
    // handler.
    j->setAutoDelete(true);
    j->setInsecureFallback(false); // never a plain file in place of a keyring
    j->setKey(QString::fromStdString(jid));
    if (onJob) {
        onJob(*j);
    }
    return j;
}

void TPasswordKeeper::read(const std::string& jid,
                           std::function<void(std::optional<std::string>)> found) {
    auto* j = job<QKeychain::ReadPasswordJob>(jid);
    // With `this` as context, no answer arrives once the keeper is destroyed. `found` must hold a
    // function, whereas keep() accepts an empty `done`.
    connect(j, &QKeychain::Job::finished, this, [j, found = std::move(found)] {
        found(j->error() == QKeychain::NoError
                  ? std::optional<std::string>(j->textData().toStdString())
                  : std::nullopt);
    });
    j->start();
}

void TPasswordKeeper::keep(const std::string& jid, const std::string& password,
                           std::function<void(bool)> done) {
    auto* j = job<QKeychain::WritePasswordJob>(jid);
    j->setTextData(QString::fromStdString(password));
    connect(j, &QKeychain::Job::finished, this, [j, done = std::move(done)] {
        if (done) {
            done(j->error() == QKeychain::NoError);
        }
    });
    j->start();
}

// Nothing listens for the result, so a failed deletion goes unreported.
void TPasswordKeeper::forget(const std::string& jid) {
    job<QKeychain::DeletePasswordJob>(jid)->start();
}

} // namespace sk
