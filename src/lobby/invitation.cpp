/*
 * Writes the texts that go with an invitation and keeps the invitations still unanswered. An
 * arriving one needs a sender that can be shown and an offer that passes checkOffer before it
 * enters pending_, and a refused one leaves the box as it was. It stays there until take moves it
 * out.
 */
#include "lobby/invitation.h"

#include <algorithm>

#include "lobby/plain_name.h"

namespace sk::lobby {
namespace {

constexpr std::size_t senderBytes = 3071; // the longest address XMPP allows
constexpr std::size_t shownChars = 32;

std::string shownAddress(const std::string& address) {
    // IPv6 literals contain colons and IPv4 ones do not, so only the former get brackets.
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

} // namespace

std::string invitationBody(std::string_view name, const TGameOffer& offer) {
    const std::string address = offer.addresses.empty() ? "" : shownAddress(offer.addresses[0]);
    return std::string(name) + " invites you to a match of Skirmark: skirmark /CLIENT " + address +
           " " + std::to_string(offer.port);
}

std::string invitationPrompt(std::string_view name) {
    return std::string(name) + " invites you to a match";
}

std::string declineBody(std::string_view name) {
    return std::string(name) + " thanks you for the invitation, but cannot play now.";
}

std::string TInvitationBox::receive(std::string_view sender, const TRawOffer& raw) {
    std::string name = plainName(sender.substr(0, sender.find('/')), shownChars);
    if (sender.size() > senderBytes || name.empty()) {
        return "the sender's address is too long or not plain text";
    }
    TOfferCheck check = checkOffer(raw, limits_);
    if (!check.offer) {
        return check.error;
    }
    // The whole address is compared, including what follows the slash, though the shown name
    // leaves that out.
    const auto same = [&](const TInvitation& i) { return i.sender == sender; };
    if (auto at = std::find_if(pending_.begin(), pending_.end(), same); at != pending_.end()) {
        // Replacing comes before the limit check, so a waiting sender can renew its offer even in
        // a full box, and keeps its place.
        at->offer = std::move(*check.offer);
        return {};
    }
    if (pending_.size() >= maxPending_) {
        return "more than " + std::to_string(maxPending_) + " invitations wait already";
    }
    pending_.push_back({std::string(sender), std::move(name), std::move(*check.offer)});
    return {};
}

std::optional<TInvitation> TInvitationBox::take(std::string_view sender) {
    const auto at = std::find_if(pending_.begin(), pending_.end(),
                                 [&](const TInvitation& i) { return i.sender == sender; });
    if (at == pending_.end()) {
        return std::nullopt;
    }
    // Moved out first, because erase destroys the element and invalidates the iterator.
    TInvitation taken = std::move(*at);
    pending_.erase(at);
    return taken;
}

} // namespace sk::lobby
