/*
 * Judges the addresses that routers report and runs several port mapping methods as one. Address
 * texts are parsed, and the IPv4 ones turned into host-order numbers, to be compared with known
 * network blocks. The chain asks its mappers in order and remembers the first that succeeds in
 * active_; renewals, pinholes and closing then go to that mapper until close() clears it.
 */
#include "session/port_mapper.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace sk {

namespace {

// The longest text that can be a dotted IPv4 address ("255.255.255.255").
constexpr std::size_t longestDottedQuad = 15;

// Compares the leading `bits` bits, both numbers in host byte order. With 12 bits the mask is
// 0xFFF00000, so 0xAC140001 becomes 0xAC100000 and lies in that block. Zero bits needs its own
// case because shifting a 32-bit value by 32 is undefined.
bool inBlock(std::uint32_t address, std::uint32_t block, int bits) {
    const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
    return (address & mask) == (block & mask);
}

} // namespace

namespace {

struct TBlock {
    std::uint32_t block;
    int bits;
};
// The private and shared blocks: an address in one lies behind a router.
constexpr TBlock innerBlocks[] = {
    {0x0A000000, 8}, {0xAC100000, 12}, {0xC0A80000, 16}, {0x64400000, 10}};

bool inAny(std::uint32_t address, const TBlock* begin, const TBlock* end) {
    return std::any_of(begin, end,
                       [address](const TBlock& b) { return inBlock(address, b.block, b.bits); });
}

} // namespace

bool localNetworkUrl(const std::string& url) {
    constexpr std::string_view scheme = "http://";
    if (url.size() > 2048 || !url.starts_with(scheme)) {
        return false;
    }
    // The host ends at a port or a path. With neither, find_first_of gives npos, and the length is
    // still large enough for substr to take the whole rest.
    const std::size_t end = url.find_first_of(":/", scheme.size());
    const std::string host = url.substr(scheme.size(), end - scheme.size());
    in_addr parsed{};
    // inet_pton takes numeric addresses only, so a host name is refused without being looked up.
    if (host.size() > longestDottedQuad || inet_pton(AF_INET, host.c_str(), &parsed) != 1) {
        return false;
    }
    const std::uint32_t a = ntohl(parsed.s_addr);
    // Link-local is accepted here but kept out of innerBlocks, because externalAddressProblem
    // reports it as unreachable and not as a second router.
    return inBlock(a, 0xA9FE0000, 16) || inAny(a, std::begin(innerBlocks), std::end(innerBlocks));
}

bool homeNetworkUrl6(const std::string& url, const std::string& own) {
    constexpr std::string_view scheme = "http://[";
    const std::size_t close = url.find(']');
    // The npos test has to come before close + 1 is used. The scheme contains no ']', so once it
    // matches, close lies behind it and the host's length cannot wrap.
    if (url.size() > 2048 || !url.starts_with(scheme) || close == std::string::npos ||
        (close + 1 < url.size() && url[close + 1] != ':' && url[close + 1] != '/')) {
        return false;
    }
    // A link-local address carries its interface after '%' (written "%25" in a URL).
    std::string host = url.substr(scheme.size(), close - scheme.size());
    host = host.substr(0, host.find('%'));
    in6_addr router{};
    in6_addr mine{};
    // `own` must parse as well, even for a link-local router: an empty `own` makes the answer
    // false.
    if (host.size() > INET6_ADDRSTRLEN || own.size() > INET6_ADDRSTRLEN ||
        inet_pton(AF_INET6, host.c_str(), &router) != 1 ||
        inet_pton(AF_INET6, own.c_str(), &mine) != 1) {
        return false;
    }
    // The top ten bits decide, so the second byte may run from 0x80 to 0xbf.
    const bool linkLocal = router.s6_addr[0] == 0xfe && (router.s6_addr[1] & 0xc0) == 0x80;
    // The mask drops the lowest bit, so 0xfc and 0xfd both match.
    const bool uniqueLocal = (router.s6_addr[0] & 0xfe) == 0xfc;
    return linkLocal || uniqueLocal || std::memcmp(router.s6_addr, mine.s6_addr, 8) == 0;
}

std::string externalAddressProblem(const std::string& text) {
    in_addr parsed{};
    // inet_pton stops at the first NUL, so text hidden behind one would pass it and still end up
    // in the returned message.
    if (text.empty() || text.size() > longestDottedQuad || text.find('\0') != std::string::npos ||
        inet_pton(AF_INET, text.c_str(), &parsed) != 1) {
        return "the router gave no usable address";
    }
    const std::uint32_t a = ntohl(parsed.s_addr);
    // Addresses no one outside reaches: this network, loopback, link-local, multicast and
    // the reserved rest; the private and shared ones mean another router stands outside.
    static constexpr TBlock unreachable[] = {
        {0x00000000, 8}, {0x7F000000, 8}, {0xA9FE0000, 16}, {0xE0000000, 3}};
    // The last block's three bits cover everything from 0xE0000000 to 0xFFFFFFFF.
    if (inAny(a, std::begin(unreachable), std::end(unreachable))) {
        return "the router gave the address " + text + ", which nobody outside can reach";
    }
    if (inAny(a, std::begin(innerBlocks), std::end(innerBlocks))) {
        return "the router's own address " + text +
               " is a private one: another router stands between it and the internet";
    }
    return {};
}

int pinholeLeaseSec(int leaseSec) {
    constexpr int day = 86400;
    // 0 asks for a mapping without end, which becomes a day here: 0 and 100000 both give 86400,
    // while 3600 stays.
    return leaseSec <= 0 || leaseSec > day ? day : leaseSec;
}

// A mapper that does not override the pinhole calls, such as the NAT-PMP one, reports that it
// opened none.
bool IPortMapper::openPinhole(const std::string& /*address*/, int /*leaseSec*/) {
    return false;
}

bool IPortMapper::renewPinhole(int /*leaseSec*/) {
    return false;
}

TChainMapper::TChainMapper(std::vector<std::unique_ptr<IPortMapper>> mappers)
    : mappers_(std::move(mappers)) {}

TMappingResult TChainMapper::open(std::uint16_t port, int leaseSec) {
    // An earlier mapping is removed first; otherwise active_ would be overwritten and nothing here
    // could close it.
    close();
    TMappingResult last;
    // This reason is returned only when there are no mappers. Otherwise the last one tried gives
    // the reason.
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
    // A failed renewal leaves active_ set, so a later renew or close still reaches the same
    // mapper.
    return active_->renew(leaseSec);
}

bool TChainMapper::openPinhole(const std::string& address, int leaseSec) {
    return active_ != nullptr && active_->openPinhole(address, leaseSec);
}

bool TChainMapper::renewPinhole(int leaseSec) {
    return active_ != nullptr && active_->renewPinhole(leaseSec);
}

void TChainMapper::close() {
    if (active_ != nullptr) {
        active_->close();
        // Clearing it makes a second close() do nothing and a later renew() report that no port is
        // mapped.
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
