/*
 * Turns the text fields of an announced game into a checked offer, or into a sentence saying why
 * it is refused, and turns an offer back into text fields. The check runs from cheap to detailed:
 * sizes and counts first, then version, port, sides and each address, stopping at the first
 * failure. Helpers report through emptiness: an empty error means the fields fit, while an empty
 * address means it was refused. Nothing is kept between calls.
 */
#include "lobby/game_offer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "game/player.h"

namespace sk::lobby {
namespace {

bool allDigits(std::string_view text, std::size_t maxDigits) {
    return !text.empty() && text.size() <= maxDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Signs, spaces and empty text give nullopt, but leading zeros pass: "00080" reads as 80. The
// caller checks the range.
std::optional<int> number(std::string_view text, std::size_t maxDigits) {
    int value = 0;
    if (!allDigits(text, maxDigits) ||
        std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// Addresses no game listens on for others: unspecified, multicast, broadcast, link-local
// (which needs an interface) and, unless allowed, loopback.
bool usableV4(const std::array<unsigned char, 4>& a, bool allowLoopback) {
    // A first byte of 0 refuses that whole block, and 224 or more covers multicast and everything
    // above it, broadcast included.
    if (a[0] == 0 || a[0] >= 224 || (a[0] == 169 && a[1] == 254)) {
        return false;
    }
    return allowLoopback || a[0] != 127;
}

bool usableV6(const std::array<unsigned char, 16>& a, bool allowLoopback) {
    const bool zeroHead = std::all_of(a.begin(), a.begin() + 15, [](auto b) { return b == 0; });
    if (zeroHead && a[15] == 0) {
        return false; // ::
    }
    if (zeroHead && a[15] == 1) {
        return allowLoopback; // ::1
    }
    // An IPv4 address in IPv6 form is judged by the IPv4 rules; otherwise a mapped loopback would
    // pass the last test, as its first byte is 0.
    const bool mapped = std::all_of(a.begin(), a.begin() + 10, [](auto b) { return b == 0; }) &&
                        a[10] == 0xFF && a[11] == 0xFF;
    if (mapped) {
        return usableV4({a[12], a[13], a[14], a[15]}, allowLoopback);
    }
    // The mask keeps the top two bits of the second byte, so FE80 to FEBF are refused as
    // link-local, while FEC0 is not.
    return a[0] != 0xFF && !(a[0] == 0xFE && (a[1] & 0xC0) == 0x80);
}

// Returns the message for the first limit broken, or an empty string. It looks at sizes and counts
// only, before anything is parsed.
std::string checkedField(const TRawOffer& raw, const TOfferLimits& limits) {
    if (raw.stanzaBytes > limits.maxStanzaBytes) {
        return "the announcement is larger than " + std::to_string(limits.maxStanzaBytes) +
               " bytes";
    }
    const auto tooLong = [&](const std::string& field) {
        return field.size() > limits.maxFieldBytes;
    };
    if (tooLong(raw.version) || tooLong(raw.port) || tooLong(raw.sides) ||
        std::any_of(raw.addresses.begin(), raw.addresses.end(), tooLong)) {
        return "a field of the announcement is longer than " +
               std::to_string(limits.maxFieldBytes) + " bytes";
    }
    if (raw.addresses.empty()) {
        return "the announcement names no address";
    }
    if (raw.addresses.size() > limits.maxAddresses) {
        return "the announcement names more than " + std::to_string(limits.maxAddresses) +
               " addresses";
    }
    return {};
}

} // namespace

// The router's address goes first, so the limit cuts the machine's own addresses before it. Those
// are added as given, and duplicates are found by exact spelling.
std::vector<std::string> hostedAddresses(std::string_view routerAddress,
                                         const std::vector<std::string>& own, std::size_t limit) {
    std::vector<std::string> found;
    const auto add = [&](const std::string& address) {
        if (!address.empty() && found.size() < limit &&
            std::find(found.begin(), found.end(), address) == found.end()) {
            found.push_back(address);
        }
    };
    add(checkedAddress(routerAddress, false));
    for (const std::string& address : own) {
        add(address);
    }
    return found;
}

// Returns the address in inet_ntop's spelling, so two ways of writing one address compare equal:
// "0:0:0:0:0:0:0:1" becomes "::1" when loopback is allowed.
std::string checkedAddress(std::string_view text, bool allowLoopback) {
    const std::string address(text);
    std::array<unsigned char, 16> bytes{};
    std::array<char, INET6_ADDRSTRLEN> shown{};
    // inet_pton stops at the first NUL, so whatever followed it would go unnoticed.
    if (address.find('\0') != std::string::npos) {
        return {};
    }
    if (inet_pton(AF_INET, address.c_str(), bytes.data()) == 1) {
        if (!usableV4({bytes[0], bytes[1], bytes[2], bytes[3]}, allowLoopback)) {
            return {};
        }
        return inet_ntop(AF_INET, bytes.data(), shown.data(), shown.size()) ? shown.data() : "";
    }
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) == 1 && usableV6(bytes, allowLoopback)) {
        return inet_ntop(AF_INET6, bytes.data(), shown.data(), shown.size()) ? shown.data() : "";
    }
    return {};
}

bool isVersion(std::string_view text) {
    int parts = 0;
    while (true) {
        const std::size_t dot = text.find('.');
        if (!allDigits(text.substr(0, dot), 3)) {
            return false;
        }
        ++parts;
        if (dot == std::string_view::npos) {
            return parts == 3;
        }
        text.remove_prefix(dot + 1);
    }
}

bool sameRelease(std::string_view a, std::string_view b) {
    if (!isVersion(a) || !isVersion(b)) {
        return false;
    }
    // Drops the third number: "1.4.2" matches "1.4.9" but not "1.5.2". The parts are compared as
    // text, so "1.04.0" differs from "1.4.0".
    return a.substr(0, a.rfind('.')) == b.substr(0, b.rfind('.'));
}

TOfferCheck checkOffer(const TRawOffer& raw, const TOfferLimits& limits) {
    if (std::string error = checkedField(raw, limits); !error.empty()) {
        return {std::nullopt, error};
    }
    if (!isVersion(raw.version)) {
        return {std::nullopt, "the announced version is not three numbers"};
    }
    // Five digits allow up to 99999, hence the range test; once it passes, the cast to 16 bits
    // below loses nothing.
    const std::optional<int> port = number(raw.port, 5);
    if (!port || *port < 1 || *port > 65535) {
        return {std::nullopt, "the announced port is not a number from 1 to 65535"};
    }
    const std::optional<int> sides = number(raw.sides, 1);
    if (!sides || *sides < 1 || *sides > charactersPerSide) {
        return {std::nullopt, "the announced side is not 1 to " +
                                  std::to_string(charactersPerSide) + " characters"};
    }
    TGameOffer offer{raw.version, {}, static_cast<std::uint16_t>(*port), *sides};
    for (const std::string& text : raw.addresses) {
        std::string address = checkedAddress(text, limits.allowLoopback);
        // One unusable address refuses the whole offer; it is not skipped.
        if (address.empty()) {
            return {std::nullopt, "the announced address is no address a game may use"};
        }
        if (std::find(offer.addresses.begin(), offer.addresses.end(), address) ==
            offer.addresses.end()) {
            offer.addresses.push_back(std::move(address));
        }
    }
    return {offer, {}};
}

// The size is 0 because no stanza was received, so the stanza limit cannot refuse the result; the
// other limits still apply.
TRawOffer rawOf(const TGameOffer& offer) {
    return {offer.version, std::to_string(offer.port), std::to_string(offer.sides), offer.addresses,
            0};
}

} // namespace sk::lobby
