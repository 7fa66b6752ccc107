#include "session/port_mapper.h"

#include <arpa/inet.h>

#include <cstring>

namespace sk {

namespace {

// The longest text that can be a dotted IPv4 address ("255.255.255.255").
constexpr std::size_t longestDottedQuad = 15;

bool inBlock(std::uint32_t address, std::uint32_t block, int bits) {
    const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
    return (address & mask) == (block & mask);
}

} // namespace

std::string externalAddressProblem(const std::string& text) {
    in_addr parsed{};
    if (text.empty() || text.size() > longestDottedQuad || text.find('\0') != std::string::npos ||
        inet_pton(AF_INET, text.c_str(), &parsed) != 1) {
        return "the router gave no usable address";
    }
    const std::uint32_t a = ntohl(parsed.s_addr);
    struct TBlock {
        std::uint32_t block;
        int bits;
    };
    // Addresses no one outside reaches: this network, loopback, link-local, multicast and
    // the reserved rest; the private and shared ones mean another router stands outside.
    static constexpr TBlock unreachable[] = {
        {0x00000000, 8}, {0x7F000000, 8}, {0xA9FE0000, 16}, {0xE0000000, 3}};
    static constexpr TBlock inner[] = {
        {0x0A000000, 8}, {0xAC100000, 12}, {0xC0A80000, 16}, {0x64400000, 10}};
    for (const TBlock& b : unreachable) {
        if (inBlock(a, b.block, b.bits)) {
            return "the router gave the address " + text + ", which nobody outside can reach";
        }
    }
    for (const TBlock& b : inner) {
        if (inBlock(a, b.block, b.bits)) {
            return "the router's own address " + text +
                   " is a private one: another router stands between it and the internet";
        }
    }
    return {};
}

TChainMapper::TChainMapper(std::vector<std::unique_ptr<IPortMapper>> mappers)
    : mappers_(std::move(mappers)) {}

TMappingResult TChainMapper::open(std::uint16_t port, int leaseSec) {
    close();
    TMappingResult last;
    last.reason = "no router answered";
    for (const auto& mapper : mappers_) {
        TMappingResult result = mapper->open(port, leaseSec);
        if (result.mapped) {
            active_ = mapper.get();
            return result;
        }
        last = std::move(result);
    }
    return last;
}

TMappingResult TChainMapper::renew(int leaseSec) {
    if (active_ == nullptr) {
        TMappingResult none;
        none.reason = "no port is mapped";
        return none;
    }
    return active_->renew(leaseSec);
}

void TChainMapper::close() {
    if (active_ != nullptr) {
        active_->close();
        active_ = nullptr;
    }
}

std::unique_ptr<IPortMapper> makeRouterMapper() {
    std::vector<std::unique_ptr<IPortMapper>> mappers;
    mappers.push_back(makeUpnpMapper());
    mappers.push_back(makeNatPmpMapper());
    return std::make_unique<TChainMapper>(std::move(mappers));
}

std::string noRouterText(std::uint16_t port) {
    return "Ports cannot be opened automatically here (no router answered). Forward port " +
           std::to_string(port) + " by hand, or let the other player host.";
}

} // namespace sk
