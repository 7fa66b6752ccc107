// Port mapping through NAT-PMP, with libnatpmp: the router is the default gateway.
#include <arpa/inet.h>
#include <natpmp.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include "session/port_mapper.h"

namespace sk {

namespace {

// The library retries for about a minute; the game waits this long for each answer.
constexpr auto answerWait = std::chrono::milliseconds(2000);
// How often a pending answer is looked for.
constexpr long lookAgainMs = 10;
// A lease longer than a week is not one this game asked for.
constexpr std::uint32_t longestLeaseSec = 604800;

class TNatPmpMapper : public IPortMapper {
public:
    ~TNatPmpMapper() override { close(); }

    TMappingResult open(std::uint16_t port, int leaseSec) override {
        close();
        TMappingResult result;
        result.method = "NAT-PMP";
        natpmp_t pmp{};
        if (initnatpmp(&pmp, 0, 0) != 0) {
            result.reason = "no router answered";
            return result;
        }
        natpmpresp_t answer{};
        if (sendpublicaddressrequest(&pmp) < 0 || !await(pmp, answer)) {
            closenatpmp(&pmp);
            result.reason = "no router answered";
            return result;
        }
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &answer.pnu.publicaddress.addr, text.data(), text.size());
        closenatpmp(&pmp);
        result.externalAddress = text.data();
        if (const std::string problem = externalAddressProblem(result.externalAddress);
            !problem.empty()) {
            result.reason = problem;
            result.externalAddress.clear();
            return result;
        }
        address_ = result.externalAddress;
        port_ = port;
        result = request(port_, leaseSec);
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
        return request(publicPort_, leaseSec);
    }

    // A mapping asked with no lifetime is removed.
    void close() override {
        if (port_ != 0) {
            request(publicPort_, 0);
            port_ = 0;
        }
    }

private:
    TMappingResult request(std::uint16_t publicPort, int leaseSec) {
        TMappingResult result;
        result.method = "NAT-PMP";
        natpmp_t pmp{};
        natpmpresp_t answer{};
        const bool answered =
            initnatpmp(&pmp, 0, 0) == 0 &&
            sendnewportmappingrequest(&pmp, NATPMP_PROTOCOL_TCP, port_, publicPort,
                                      static_cast<std::uint32_t>(std::max(leaseSec, 0))) >= 0 &&
            await(pmp, answer);
        closenatpmp(&pmp);
        if (!answered) {
            result.reason = "the router refused or did not answer";
            return result;
        }
        const auto& mapping = answer.pnu.newportmapping;
        if (leaseSec == 0) {
            return result;
        }
        if (answer.type != NATPMP_RESPTYPE_TCPPORTMAPPING || mapping.privateport != port_ ||
            mapping.mappedpublicport == 0 || mapping.lifetime == 0 ||
            mapping.lifetime > longestLeaseSec) {
            result.reason = "the router's answer made no sense";
            return result;
        }
        publicPort_ = mapping.mappedpublicport;
        result.mapped = true;
        result.externalAddress = address_;
        result.externalPort = publicPort_;
        result.leaseSec = static_cast<int>(mapping.lifetime);
        return result;
    }

    // Waits for the answer to the pending request, the library resending it, for at most
    // answerWait; true with a successful answer.
    static bool await(natpmp_t& pmp, natpmpresp_t& answer) {
        const auto deadline = std::chrono::steady_clock::now() + answerWait;
        for (;;) {
            const int read = readnatpmpresponseorretry(&pmp, &answer);
            if (read != NATPMP_TRYAGAIN) {
                return read >= 0;
            }
            timeval retry{};
            getnatpmprequesttimeout(&pmp, &retry);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return false;
            }
            // The library's socket does not block: look again soon, or at its next resend.
            const long untilRetry = retry.tv_sec * 1000 + retry.tv_usec / 1000;
            std::this_thread::sleep_for(std::chrono::milliseconds(
                std::clamp<long>(untilRetry, 1, std::min<long>(left.count(), lookAgainMs))));
        }
    }

    std::string address_;
    std::uint16_t port_ = 0; // the port here, 0 without a mapping
    std::uint16_t publicPort_ = 0;
};

} // namespace

std::unique_ptr<IPortMapper> makeNatPmpMapper() {
    return std::make_unique<TNatPmpMapper>();
}

} // namespace sk
