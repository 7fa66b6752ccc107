// Port mapping through a UPnP Internet Gateway Device, with libminiupnpc.
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "session/port_mapper.h"

namespace sk {

namespace {

// How long the discovery waits for routers to answer on the local network.
constexpr int discoveryMs = 1500;
// The lease a router answers cannot be longer than a week (the IGD's own limit).
constexpr int longestLeaseSec = 604800;

// A text the library filled, cut at its buffer's end whatever the router sent.
std::string bounded(const char* text, std::size_t size) {
    return {text, strnlen(text, size)};
}

class TUpnpMapper : public IPortMapper {
public:
    ~TUpnpMapper() override {
        close();
        forget();
        forget6();
    }

    TMappingResult open(std::uint16_t port, int leaseSec) override {
        close();
        TMappingResult result;
        result.method = "UPnP";
        if (const std::string problem = findRouter(); !problem.empty()) {
            result.reason = problem;
            return result;
        }
        port_ = port;
        result = add(leaseSec);
        if (!result.mapped) {
            port_ = 0;
        }
        return result;
    }

    TMappingResult renew(int leaseSec) override {
        if (port_ == 0) {
            TMappingResult none;
            none.reason = "no port is mapped";
            return none;
        }
        return add(leaseSec);
    }

    void close() override {
        closePinhole();
        if (port_ == 0) {
            return;
        }
        const std::string port = std::to_string(port_);
        UPNP_DeletePortMapping(urls_.controlURL, data_.first.servicetype, port.c_str(), "TCP",
                               nullptr);
        port_ = 0;
    }

    bool openPinhole(const std::string& address, int leaseSec) override {
        closePinhole();
        if (port_ == 0 || !findFirewall(address)) {
            return false;
        }
        const std::string port = std::to_string(port_);
        const std::string lease = std::to_string(pinholeLeaseSec(leaseSec));
        std::array<char, 64> id{}; // the library copies at most 8 characters
        // From any host and port ("empty", "0") to this address, TCP (protocol 6).
        if (UPNP_AddPinhole(urls6_.controlURL_6FC, data6_.IPv6FC.servicetype, "empty", "0",
                            address.c_str(), port.c_str(), "6", lease.c_str(),
                            id.data()) != UPNPCOMMAND_SUCCESS) {
            return false;
        }
        // The router's name for the pinhole is a number below 65536; anything else is not.
        const std::string text = bounded(id.data(), id.size());
        if (text.empty() || text.size() > 5 ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
        pinholeId_ = text;
        return true;
    }

    bool renewPinhole(int leaseSec) override {
        const std::string lease = std::to_string(pinholeLeaseSec(leaseSec));
        return !pinholeId_.empty() &&
               UPNP_UpdatePinhole(urls6_.controlURL_6FC, data6_.IPv6FC.servicetype,
                                  pinholeId_.c_str(), lease.c_str()) == UPNPCOMMAND_SUCCESS;
    }

private:
    // Finds the router's IPv6 firewall service (an IGD of the second version) over IPv6 on
    // the home network, that takes pinholes: a router lets a computer open one only for the
    // address it asks from, so the request goes out from `address` or not at all.
    bool findFirewall(const std::string& address) {
        forget6();
        static constexpr const char* gateways[] = {
            "urn:schemas-upnp-org:device:InternetGatewayDevice:1", nullptr};
        int error = 0;
        UPNPDev* devices =
            upnpDiscoverDevices(gateways, discoveryMs, nullptr, nullptr, 0, 1, 2, &error, 0);
        if (devices == nullptr) {
            return false;
        }
        std::array<char, 64> lan{};
        const int found =
            UPNP_GetValidIGD(devices, &urls6_, &data6_, lan.data(), static_cast<int>(lan.size()));
        freeUPNPDevlist(devices);
        haveUrls6_ = found != 0;
        if ((found != 1 && found != 2) || urls6_.controlURL_6FC == nullptr ||
            data6_.IPv6FC.servicetype[0] == '\0' || bounded(lan.data(), lan.size()) != address ||
            !homeNetworkUrl6(bounded(urls6_.controlURL_6FC, 2049), address)) {
            return false;
        }
        int enabled = 0;
        int inboundAllowed = 0;
        return UPNP_GetFirewallStatus(urls6_.controlURL_6FC, data6_.IPv6FC.servicetype, &enabled,
                                      &inboundAllowed) == UPNPCOMMAND_SUCCESS &&
               inboundAllowed != 0;
    }

    void closePinhole() {
        if (!pinholeId_.empty()) {
            UPNP_DeletePinhole(urls6_.controlURL_6FC, data6_.IPv6FC.servicetype,
                               pinholeId_.c_str());
            pinholeId_.clear();
        }
    }

    void forget6() {
        if (haveUrls6_) {
            FreeUPNPUrls(&urls6_);
            haveUrls6_ = false;
        }
    }

    // Finds a connected gateway on the local network; empty when found, else why not.
    std::string findRouter() {
        forget();
        int error = 0;
        // One search, for the gateway itself: a device of a later version answers it too,
        // and each further kind searched would wait as long again when none answers.
        static constexpr const char* gateways[] = {
            "urn:schemas-upnp-org:device:InternetGatewayDevice:1", nullptr};
        UPNPDev* devices =
            upnpDiscoverDevices(gateways, discoveryMs, nullptr, nullptr, 0, 0, 2, &error, 0);
        if (devices == nullptr) {
            return "no router answered";
        }
        std::array<char, 64> lan{};
        const int found =
            UPNP_GetValidIGD(devices, &urls_, &data_, lan.data(), static_cast<int>(lan.size()));
        freeUPNPDevlist(devices);
        haveUrls_ = found != 0;
        if (found != 1) {
            return found == 0 ? "no router answered" : "the router is not connected";
        }
        if (!localNetworkUrl(bounded(urls_.controlURL, 2049))) {
            return "the device that answered is not on the local network";
        }
        lanAddress_ = bounded(lan.data(), lan.size());
        return {};
    }

    TMappingResult add(int leaseSec) {
        TMappingResult result;
        result.method = "UPnP";
        std::array<char, 40> external{};
        if (UPNP_GetExternalIPAddress(urls_.controlURL, data_.first.servicetype, external.data()) !=
            UPNPCOMMAND_SUCCESS) {
            result.reason = "the router did not tell its address";
            return result;
        }
        result.externalAddress = bounded(external.data(), external.size());
        if (const std::string problem = externalAddressProblem(result.externalAddress);
            !problem.empty()) {
            result.reason = problem;
            result.externalAddress.clear();
            return result;
        }
        const std::string port = std::to_string(port_);
        const std::string lease = std::to_string(leaseSec);
        const int added = UPNP_AddPortMapping(urls_.controlURL, data_.first.servicetype,
                                              port.c_str(), port.c_str(), lanAddress_.c_str(),
                                              "Skirmark", "TCP", nullptr, lease.c_str());
        if (added != UPNPCOMMAND_SUCCESS) {
            result.reason = std::string("the router refused: ") + strupnperror(added);
            return result;
        }
        result.mapped = true;
        result.externalPort = port_;
        result.leaseSec = grantedLease(port, leaseSec);
        return result;
    }

    // The lease the router holds the mapping for, which may be shorter than the one asked.
    int grantedLease(const std::string& port, int asked) {
        std::array<char, 40> client{};
        std::array<char, 6> internalPort{};
        std::array<char, 80> desc{};
        std::array<char, 4> enabled{};
        std::array<char, 16> lease{};
        if (UPNP_GetSpecificPortMappingEntry(urls_.controlURL, data_.first.servicetype,
                                             port.c_str(), "TCP", nullptr, client.data(),
                                             internalPort.data(), desc.data(), enabled.data(),
                                             lease.data()) != UPNPCOMMAND_SUCCESS) {
            return asked;
        }
        const std::string text = bounded(lease.data(), lease.size());
        int granted = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), granted);
        if (error != std::errc{} || end != text.data() + text.size() || granted < 0 ||
            granted > longestLeaseSec) {
            return asked;
        }
        return granted;
    }

    void forget() {
        if (haveUrls_) {
            FreeUPNPUrls(&urls_);
            haveUrls_ = false;
        }
    }

    UPNPUrls urls_{};
    IGDdatas data_{};
    bool haveUrls_ = false;
    std::string lanAddress_;
    std::uint16_t port_ = 0; // the port mapped, 0 without a mapping
    std::string pinholeId_;  // the router's name for the pinhole, empty without one
    UPNPUrls urls6_{};       // the router as reached over IPv6, for the pinhole
    IGDdatas data6_{};
    bool haveUrls6_ = false;
};

} // namespace

std::unique_ptr<IPortMapper> makeUpnpMapper() {
    return std::make_unique<TUpnpMapper>();
}

} // namespace sk
