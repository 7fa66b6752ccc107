#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "session/port_mapper.h"

namespace sk {

// Where asking the router for the hosting port stands.
enum class TRouterPhase : std::uint8_t {
    off,    // nothing asked (switched off, not hosting, or the mapping removed)
    asking, // a router is being looked for and asked
    mapped, // the router forwards the port: result holds the address outside
    none,   // no router mapped it: result.reason says why
};

struct TRouterState {
    TRouterPhase phase = TRouterPhase::off;
    std::uint16_t port = 0; // the port asked for
    TMappingResult result;
};

// The line the host dialog shows for the state: the address outside, the question under
// way, or what to do by hand; and where this computer has addresses the internet reaches
// over IPv6 without the router's translation, a line "Over IPv6: [ADDRESS]:PORT".
std::string routerStateText(const TRouterState& state, const QList<QHostAddress>& ipv6 = {});

// The router's address outside, for a lobby's announcement of the game on `port`: only while
// the router forwards that same port to it (the announcement has one port for every address)
// and the address is one the internet reaches; empty otherwise.
std::string announcedRouterAddress(const TRouterState& state, std::uint16_t port);

// Whether the internet reaches `address` itself: a global IPv6 unicast address (not a
// unique-local, link-local, loopback or IPv4 one).
bool reachableOverIpv6(const QHostAddress& address);
// Those of the addresses of the interfaces that are up.
QList<QHostAddress> globalIpv6Addresses();

// Keeps the router forwarding the hosting port for as long as the copy hosts: the mapper's
// calls, which wait on the network, run on a thread of their own, one at a time and in the
// order asked, and their results come back on the event thread (changed). The mapping, and
// the IPv6 pinhole beside it where the router offers one, is renewed at half its lease,
// asked again when a renewal fails, and removed on close or when the object goes.
class TRouterPort : public QObject {
    Q_OBJECT
public:
    using TMakeMapper = std::function<std::unique_ptr<IPortMapper>()>;
    using TIpv6Addresses = std::function<QList<QHostAddress>()>;
    static constexpr int defaultLeaseSec = 3600;

    explicit TRouterPort(QObject* parent = nullptr);
    ~TRouterPort() override;

    // Off, open() asks nothing; switching off removes a mapping.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Before the first open: the mappers to ask (the router's own by default).
    void setMakeMapper(TMakeMapper make) { makeMapper_ = std::move(make); }
    void setLeaseSec(int leaseSec) { leaseSec_ = leaseSec; }
    // Where this computer's global IPv6 addresses come from (its interfaces by default): the
    // first is let in through the router's firewall with the mapping, where it offers that.
    void setIpv6Addresses(TIpv6Addresses find) { ipv6Addresses_ = std::move(find); }

    // Asks for `port` unless it is asked or mapped already (then nothing changes).
    void open(std::uint16_t port);
    // Removes the mapping in the background; the state is off at once.
    void close();
    // Removes the mapping and returns once the router has been asked (the way out).
    void closeNow();
    // Returns once every call asked of the router so far has been made.
    void flush();

    const TRouterState& state() const { return state_; }
    int renewals() const { return renewals_; }

signals:
    void changed();

private:
    void post(std::function<void(IPortMapper&)> job);
    void answered(std::uint64_t serial, const TMappingResult& result, bool renewal);
    void renew();
    void pinholeAnswered(std::uint64_t serial, const std::string& address, int leaseSec);
    std::string firstIpv6() const;

    bool enabled_ = false;
    int leaseSec_ = defaultLeaseSec;
    TMakeMapper makeMapper_;
    TIpv6Addresses ipv6Addresses_;
    TRouterState state_;
    std::uint64_t serial_ = 0; // tells the answer to an older request apart
    int renewals_ = 0;
    QTimer renewTimer_;
    // Made at the first request; the mapper lives and is called on the worker thread only.
    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr;
    std::shared_ptr<std::unique_ptr<IPortMapper>> mapper_;
    std::shared_ptr<std::string> pinhole_; // the address the mapper lets in, worker side
};

} // namespace sk
