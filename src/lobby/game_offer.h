#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sk::lobby {

// The namespace of the game's own payload in a presence or a message.
inline constexpr std::string_view offerNamespace = "urn:skirmark:lobby:1";

// The payload as it arrived, every field still untrusted text.
struct TRawOffer {
    std::string version;
    std::string port;
    std::string sides;
    std::vector<std::string> addresses;
    std::size_t stanzaBytes = 0; // the whole stanza that carried it, as the client read it
};

struct TOfferLimits {
    std::size_t maxStanzaBytes = 4096;
    std::size_t maxAddresses = 4;
    std::size_t maxFieldBytes = 64;
    // Loopback addresses point at the player's own machine: refused, but for tests that
    // play on one machine.
    bool allowLoopback = false;
};

// A hosted game as announced: what a joiner needs and nothing else about the host.
struct TGameOffer {
    std::string version;                // "1.0.2"
    std::vector<std::string> addresses; // IPv4 or IPv6 literals, in their usual form
    std::uint16_t port = 0;
    int sides = 0; // characters on each side
    friend bool operator==(const TGameOffer&, const TGameOffer&) = default;
};

struct TOfferCheck {
    std::optional<TGameOffer> offer;
    std::string error; // why it was refused, when offer is empty
};

TOfferCheck checkOffer(const TRawOffer& raw, const TOfferLimits& limits);
// The payload's fields for an offer of our own.
TRawOffer rawOf(const TGameOffer& offer);

// The addresses a hosted game announces: the router's address outside first (a joiner tries
// the first), when there is one, then the machine's own, each once and at most `limit`.
std::vector<std::string> hostedAddresses(std::string_view routerAddress,
                                         const std::vector<std::string>& own, std::size_t limit);

// The address in its usual form, or empty when it is no IP address a game may announce.
std::string checkedAddress(std::string_view text, bool allowLoopback);
// "1.0.2": three numbers of at most three digits.
bool isVersion(std::string_view text);
// Copies of the same major and minor version play together.
bool sameRelease(std::string_view a, std::string_view b);

} // namespace sk::lobby
