#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sk {

// What a router answered when asked to forward a port: the address and port the internet
// reaches it by, and how long it holds the mapping; or, when no router did, why not.
struct TMappingResult {
    bool mapped = false;
    std::string externalAddress; // dotted IPv4, checked by externalAddressProblem
    std::uint16_t externalPort = 0;
    int leaseSec = 0;   // 0: held until removed
    std::string method; // "UPnP" or "NAT-PMP"
    std::string reason; // without a mapping: why, in plain words
    // The global IPv6 address the router lets the internet in to on the port (a pinhole in
    // its IPv6 firewall), and for how long; empty where it offers none.
    std::string pinholeAddress;
    int pinholeLeaseSec = 0;
};

// The lease to ask a pinhole for: a router holds one for a day at most and none for good.
int pinholeLeaseSec(int leaseSec);

// One way of asking the local router to forward a TCP port to this computer. Calls come from
// one thread at a time and may block for a couple of seconds at most.
class IPortMapper {
public:
    virtual ~IPortMapper() = default;
    // Asks for `port` outside forwarded to `port` here, held for `leaseSec` (0: for good).
    virtual TMappingResult open(std::uint16_t port, int leaseSec) = 0;
    // Asks again for the mapping open() made, before its lease runs out.
    virtual TMappingResult renew(int leaseSec) = 0;
    // Removes the mapping open() made, if any, and its pinhole; a router that does not
    // answer is left.
    virtual void close() = 0;
    // With a mapping, asks the router to let the internet in over IPv6 to `address` (this
    // computer's global one) on the mapped port; true when it did. Most routers offer none.
    virtual bool openPinhole(const std::string& address, int leaseSec);
    // Asks again for the pinhole openPinhole() made, before its lease runs out.
    virtual bool renewPinhole(int leaseSec);
};

// Why a router's answer for its external address cannot be shown to the other player (empty
// when it can): not a dotted IPv4 address, or one nobody on the internet could reach.
std::string externalAddressProblem(const std::string& text);

// Whether a router's control address ("http://A.B.C.D:PORT/...") lies on the local network
// (a private, shared or link-local IPv4 address): a device that names anything else is not
// the home router, and the game sends it nothing.
bool localNetworkUrl(const std::string& url);

// Whether a router's control address over IPv6 ("http://[ADDRESS]:PORT/...") lies on the
// home network of `own`, this computer's global IPv6 address: link-local, unique-local, or
// in the same /64.
bool homeNetworkUrl6(const std::string& url, const std::string& own);

// Tries its mappers in turn until one maps the port; renew and close go to that one.
class TChainMapper : public IPortMapper {
public:
    explicit TChainMapper(std::vector<std::unique_ptr<IPortMapper>> mappers);
    TMappingResult open(std::uint16_t port, int leaseSec) override;
    TMappingResult renew(int leaseSec) override;
    void close() override;
    bool openPinhole(const std::string& address, int leaseSec) override;
    bool renewPinhole(int leaseSec) override;

private:
    std::vector<std::unique_ptr<IPortMapper>> mappers_;
    IPortMapper* active_ = nullptr;
};

// The game's own mappers: UPnP IGD (libminiupnpc), then NAT-PMP (libnatpmp).
std::unique_ptr<IPortMapper> makeUpnpMapper();
std::unique_ptr<IPortMapper> makeNatPmpMapper();
std::unique_ptr<IPortMapper> makeRouterMapper();

// The plain words for no router having mapped `port`.
std::string noRouterText(std::uint16_t port);

} // namespace sk
