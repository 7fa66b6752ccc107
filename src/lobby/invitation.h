#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/game_offer.h"

namespace sk::lobby {

// The plain text of an invitation, for a messenger that knows nothing of the game.
std::string invitationBody(std::string_view name, const TGameOffer& offer);
// What an invited copy shows.
std::string invitationPrompt(std::string_view name);
// The polite answer of a declined invitation.
std::string declineBody(std::string_view name);

struct TInvitation {
    std::string sender; // the address it came from: the key, and where a decline goes
    std::string name;   // plain text to show
    TGameOffer offer;
};

// Invitations waiting for the player's click. One per sender (a new one replaces the old),
// and at most maxPending: in a flood the newest are dropped, so those shown stay put.
class TInvitationBox {
public:
    explicit TInvitationBox(std::size_t maxPending = 5, TOfferLimits limits = {})
        : maxPending_(maxPending), limits_(limits) {}

    // The error when the invitation is refused, else empty.
    std::string receive(std::string_view sender, const TRawOffer& raw);
    // The player answered: the invitation leaves the box, and is given back to act on.
    std::optional<TInvitation> take(std::string_view sender);
    const std::vector<TInvitation>& pending() const { return pending_; }

private:
    std::size_t maxPending_;
    TOfferLimits limits_;
    std::vector<TInvitation> pending_;
};

} // namespace sk::lobby
