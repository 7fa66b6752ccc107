/*
 * Runs the router's port mapping from the event thread while the slow calls happen on a worker
 * thread. A request sets the state at once, posts a job to the worker, and the job queues its
 * result back to the event thread, which updates the state, starts the renewal timer and emits
 * `changed`. Each `open` and `close` raises a serial number, and an answer that carries an older
 * one is dropped. Apart from the class, there are helpers that turn the state into text and pick
 * out the addresses reachable from outside.
 */
#include "session/router_port.h"

#include <algorithm>

#include <QNetworkInterface>

#include "session/shown_text.h"

namespace sk {

namespace {

// A renewal comes at half the lease, and never sooner than this.
constexpr int shortestRenewalMs = 500;

// Keeps the pinhole beside a renewed mapping: renewed, or opened again where the router
// forgot it (a renewal that had to map the port afresh). A router that offered none when
// the port was mapped is not asked again at every renewal.
void renewPinhole(IPortMapper& mapper, const std::string& address, int leaseSec,
                  TMappingResult& result, bool renewed, bool held) {
    // Nothing to do without a mapping or an IPv6 address, or when the mapping was merely renewed
    // and no pinhole was held. After a fresh mapping the pinhole is tried even if none was held
    // before.
    if (!result.mapped || address.empty() || (renewed && !held)) {
        return;
    }
    // A plain renewal is tried only if the mapping itself was renewed; if that fails, or the
    // mapping is new, the pinhole is opened again.
    if ((renewed && mapper.renewPinhole(leaseSec)) || mapper.openPinhole(address, leaseSec)) {
        result.pinholeAddress = address;
        result.pinholeLeaseSec = pinholeLeaseSec(leaseSec);
    }
}

// How long until the mapping or its pinhole, whichever goes sooner, must be renewed; 0: never.
int shortestLeaseSec(const TMappingResult& result) {
    // A lease of 0 on the mapping means it does not run out, so it must not win the minimum: 0
    // with a pinhole of 1800 s gives 1800, while 3600 with 1800 also gives 1800.
    if (result.pinholeAddress.empty()) {
        return result.leaseSec;
    }
    return result.leaseSec > 0 ? std::min(result.leaseSec, result.pinholeLeaseSec)
                               : result.pinholeLeaseSec;
}

} // namespace

namespace {

// The `none` phase leaves the switch and gets the text with the reason, below it.
std::string ipv4Text(const TRouterState& state) {
    const std::string port = std::to_string(state.port);
    switch (state.phase) {
    case TRouterPhase::off:
        return shownText(QT_TRANSLATE_NOOP("TSessionCore", "Your address on the internet: not "
                                                           "asked (Open the port on my router is "
                                                           "off)."));
    case TRouterPhase::asking:
        return shownText(QT_TRANSLATE_NOOP("TSessionCore", "Your address on the internet: asking "
                                                           "your router to open port %1..."),
                         {port});
    case TRouterPhase::mapped:
        return shownText(QT_TRANSLATE_NOOP("TSessionCore", "Your address on the internet: %1:%2"),
                         {state.result.externalAddress, std::to_string(state.result.externalPort)});
    case TRouterPhase::none:
        break;
    }
    // The reason is the router library's own English words.
    return shownText(QT_TRANSLATE_NOOP("TSessionCore", "Ports cannot be opened automatically "
                                                       "(%1). Forward port %2 by hand, or let the "
                                                       "other player host."),
                     {state.result.reason, port});
}

} // namespace

std::string routerStateText(const TRouterState& state, const QList<QHostAddress>& ipv6) {
    std::string text = ipv4Text(state);
    if (!ipv6.isEmpty() && state.port != 0) {
        // One address is enough to join by; the first the system lists.
        text +=
            "\n" + shownText(QT_TRANSLATE_NOOP("TSessionCore", "Over IPv6: [%1]:%2"),
                             {ipv6.front().toString().toStdString(), std::to_string(state.port)});
    }
    return text;
}

std::string announcedRouterAddress(const TRouterState& state, std::uint16_t port) {
    const TMappingResult& r = state.result;
    // The outside port must equal the inside one: if port 7000 is mapped to 7001 outside, the
    // result is empty, since players would be sent to 7000. Comparing `state.port` also rejects a
    // mapping made for another game port.
    const bool forwarded = state.phase == TRouterPhase::mapped && r.mapped && port != 0 &&
                           state.port == port && r.externalPort == port;
    return forwarded && externalAddressProblem(r.externalAddress).empty() ? r.externalAddress
                                                                          : std::string();
}

bool reachableOverIpv6(const QHostAddress& address) {
    bool mappedIpv4 = false; // ::ffff:a.b.c.d is an IPv4 address in IPv6 clothes
    address.toIPv4Address(&mappedIpv4);
    // `isGlobal` alone is not enough: Qt counts unique-local addresses such as fd00::1 as global,
    // and IPv4 addresses too.
    return !mappedIpv4 && address.protocol() == QAbstractSocket::IPv6Protocol &&
           address.isGlobal() && !address.isUniqueLocalUnicast() && !address.isLinkLocal() &&
           !address.isLoopback() && !address.isMulticast();
}

QList<QHostAddress> globalIpv6Addresses() {
    QList<QHostAddress> found;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        if (!nic.flags().testFlag(QNetworkInterface::IsUp)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QHostAddress ip(entry.ip().toIPv6Address()); // without its scope
            // Without the scope, the same address seen on two interfaces compares equal and is
            // listed once. The system's order is kept, which matters because callers take the
            // first.
            if (reachableOverIpv6(entry.ip()) && !found.contains(ip)) {
                found << ip;
            }
        }
    }
    return found;
}

// The mapper sits in a shared box that is empty until the first job fills it. Jobs hold a share of
// the box and so need not reach into this object for it.
TRouterPort::TRouterPort(QObject* parent)
    : QObject(parent), makeMapper_(makeRouterMapper), ipv6Addresses_(globalIpv6Addresses),
      mapper_(std::make_shared<std::unique_ptr<IPortMapper>>()),
      pinhole_(std::make_shared<std::string>()) {
    renewTimer_.setSingleShot(true);
    connect(&renewTimer_, &QTimer::timeout, this, &TRouterPort::renew);
}

TRouterPort::~TRouterPort() {
    // Waits until the jobs posted so far have run. They use `this` to post their answers, so the
    // object must outlive them.
    closeNow();
    if (thread_) {
        // The mapper goes on its own thread, after every job before it.
        QMetaObject::invokeMethod(
            worker_, [mapper = mapper_] { mapper->reset(); }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        // Deleted only after the thread has ended, so no event can still be running on it.
        delete worker_;
    }
}

void TRouterPort::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        close();
    }
}

// Queues a job for the worker thread, which is started by the first call. Jobs run one after
// another in the order posted, so a `close` posted after an `open` finds the mapping that `open`
// made.
void TRouterPort::post(std::function<void(IPortMapper&)> job) {
    if (!thread_) {
        thread_ = std::make_unique<QThread>();
        worker_ = new QObject;
        worker_->moveToThread(thread_.get());
        thread_->start();
    }
    QMetaObject::invokeMethod(
        worker_,
        [mapper = mapper_, make = makeMapper_, job = std::move(job)] {
            // Made inside the job so that the mapper is created on the thread that uses it. Once
            // the box is filled, a later change of `makeMapper_` has no effect.
            if (!*mapper) {
                *mapper = make();
            }
            job(**mapper);
        },
        Qt::QueuedConnection);
}

void TRouterPort::open(std::uint16_t port) {
    // In the `none` phase the same port may be asked for again, so a failed attempt can be
    // repeated.
    if (!enabled_ || (state_.port == port && (state_.phase == TRouterPhase::asking ||
                                              state_.phase == TRouterPhase::mapped))) {
        return;
    }
    renewTimer_.stop();
    const std::uint64_t serial = ++serial_;
    state_ = TRouterState{TRouterPhase::asking, port, {}};
    emit changed();
    // The lease and the address are read here, on the event thread, and copied into the job, which
    // does not touch the members from the worker.
    const int lease = leaseSec_;
    const std::string ipv6 = firstIpv6();
    post([this, serial, port, lease, ipv6, pinhole = pinhole_](IPortMapper& mapper) {
        pinhole->clear();
        const TMappingResult result = mapper.open(port, lease);
        QMetaObject::invokeMethod(
            this, [this, serial, result] { answered(serial, result, false); },
            Qt::QueuedConnection);
        // After the mapping is shown: finding the router's IPv6 side takes a while.
        if (result.mapped && !ipv6.empty()) {
            const std::string held = mapper.openPinhole(ipv6, lease) ? ipv6 : std::string{};
            *pinhole = held;
            // Posted after the mapping's answer to the same object, so it also arrives after it
            // and finds the phase already `mapped`.
            QMetaObject::invokeMethod(
                this, [this, serial, held, lease] { pinholeAnswered(serial, held, lease); },
                Qt::QueuedConnection);
        }
    });
}

void TRouterPort::renew() {
    // The serial is not raised: a renewal belongs to the request it renews. A `close` or a new
    // `open` meanwhile raises it, and the answer is then dropped.
    const std::uint64_t serial = serial_;
    const std::uint16_t port = state_.port;
    const int lease = leaseSec_;
    const std::string ipv6 = firstIpv6();
    post([this, serial, port, lease, ipv6, pinhole = pinhole_](IPortMapper& mapper) {
        TMappingResult result = mapper.renew(lease);
        const bool renewed = result.mapped;
        if (!renewed) {
            result = mapper.open(port, lease); // a router that restarted forgot the mapping
        }
        // Whether a pinhole was held is read before the line below replaces the stored address.
        renewPinhole(mapper, ipv6, lease, result, renewed, !pinhole->empty());
        *pinhole = result.pinholeAddress;
        QMetaObject::invokeMethod(
            this, [this, serial, result] { answered(serial, result, true); }, Qt::QueuedConnection);
    });
}

void TRouterPort::answered(std::uint64_t serial, const TMappingResult& result, bool renewal) {
    if (serial != serial_ || state_.phase == TRouterPhase::off) {
        return; // asked for a port since given up
    }
    renewals_ += renewal && result.mapped ? 1 : 0;
    state_.result = result;
    state_.phase = result.mapped ? TRouterPhase::mapped : TRouterPhase::none;
    // The lease is in seconds and the timer in milliseconds, so times 500 is half the lease: 3600
    // s gives 1,800,000 ms, or 30 minutes. The timer fires once, and the answer to each renewal
    // starts it again. With a lease of 0, or no mapping, it stays stopped.
    if (const int lease = shortestLeaseSec(result); result.mapped && lease > 0) {
        renewTimer_.start(std::max(lease * 500, shortestRenewalMs));
    }
    emit changed();
}

void TRouterPort::pinholeAnswered(std::uint64_t serial, const std::string& address, int leaseSec) {
    if (serial != serial_ || state_.phase != TRouterPhase::mapped || address.empty()) {
        return;
    }
    state_.result.pinholeAddress = address;
    state_.result.pinholeLeaseSec = pinholeLeaseSec(leaseSec);
    // A pinhole held for less than the mapping (a day at most) brings the renewal forward.
    if (const int lease = shortestLeaseSec(state_.result); lease != state_.result.leaseSec) {
        // Restarts the timer that `answered` set, or starts it where the mapping has no lease. A
        // mapping of 172800 s with a pinhole of 86400 s is renewed after 43,200,000 ms, twelve
        // hours.
        renewTimer_.start(std::max(lease * 500, shortestRenewalMs));
    }
    emit changed();
}

std::string TRouterPort::firstIpv6() const {
    const QList<QHostAddress> found = ipv6Addresses_ ? ipv6Addresses_() : QList<QHostAddress>{};
    return found.isEmpty() ? std::string{} : found.front().toString().toStdString();
}

void TRouterPort::close() {
    renewTimer_.stop();
    // Raised before the early return, so answers still on their way are dropped in any case.
    ++serial_;
    if (state_.phase == TRouterPhase::off) {
        return;
    }
    // While still `asking`, the removal is posted too: it queues behind the `open` job and undoes
    // a mapping made in the meantime.
    const bool asked = state_.phase != TRouterPhase::none;
    state_ = TRouterState{TRouterPhase::off, state_.port, {}};
    if (asked) {
        post([](IPortMapper& mapper) { mapper.close(); });
    }
    emit changed();
}

void TRouterPort::closeNow() {
    close();
    flush();
}

// Must not be called from the worker thread, which would then wait for itself. Answers the jobs
// have queued for the event thread may still be undelivered when this returns.
void TRouterPort::flush() {
    if (thread_) {
        // Every job posted before has run once this empty one has.
        QMetaObject::invokeMethod(
            worker_, [] {}, Qt::BlockingQueuedConnection);
    }
}

} // namespace sk
