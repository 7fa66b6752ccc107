/*
 * Turns presences into a bounded list of open games, and waiting times into short texts. A
 * presence passes through available, which checks the name, then the offer, and then updates, adds
 * or refuses the game. The occupant string as it arrived is the key throughout, and new games go
 * to the end, which keeps the list oldest first.
 */
#include "lobby/lobby_list.h"

#include <algorithm>

#include "lobby/plain_name.h"

namespace sk::lobby {

// The pointer goes into games_, so it holds only until the list next changes.
const TOpenGame* TLobbyList::find(std::string_view occupant) const {
    const auto at = std::find_if(games_.begin(), games_.end(),
                                 [&](const TOpenGame& g) { return g.occupant == occupant; });
    return at == games_.end() ? nullptr : &*at;
}

TPresenceOutcome TLobbyList::refuse(std::string_view occupant, std::string error) {
    // A bad announcement also takes off the game this occupant had listed, so no outdated offer
    // stays open to joiners.
    unavailable(occupant);
    ++refused_;
    return {TPresenceResult::refused, std::move(error)};
}

TPresenceOutcome TLobbyList::available(std::string_view occupant,
                                       const std::optional<TRawOffer>& raw, std::int64_t nowSec) {
    if (!raw) {
        // Looked up before the removal, since afterwards a game taken off could not be told from
        // one never listed.
        const bool listed = find(occupant) != nullptr;
        unavailable(occupant);
        return {listed ? TPresenceResult::unlisted : TPresenceResult::ignored, {}};
    }
    std::string name = plainName(occupant, limits_.shownNameChars);
    if (occupant.size() > limits_.maxOccupantBytes || name.empty()) {
        return refuse(occupant, "the host's name is too long or not plain text");
    }
    TOfferCheck check = checkOffer(*raw, limits_.offer);
    if (!check.offer) {
        return refuse(occupant, check.error);
    }
    const auto at = std::find_if(games_.begin(), games_.end(),
                                 [&](const TOpenGame& g) { return g.occupant == occupant; });
    if (at != games_.end()) {
        // Only the offer changes: sinceSec and the position stay, so announcing again does not
        // restart the waiting time.
        at->offer = std::move(*check.offer);
        return {TPresenceResult::updated, {}};
    }
    if (games_.size() >= limits_.maxGames) {
        // Counted here without refuse, as this occupant has no entry to remove.
        ++refused_;
        return {TPresenceResult::refused,
                "the lobby lists " + std::to_string(limits_.maxGames) + " games already"};
    }
    games_.push_back({std::string(occupant), std::move(name), std::move(*check.offer), nowSec});
    return {TPresenceResult::listed, {}};
}

void TLobbyList::unavailable(std::string_view occupant) {
    std::erase_if(games_, [&](const TOpenGame& g) { return g.occupant == occupant; });
}

TWaited waited(std::int64_t seconds) {
    // A negative wait, as from a clock set back, counts as 0.
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds < 60) {
        return {seconds, TWaited::TUnit::seconds};
    }
    if (seconds < 3600) {
        // Division rounds down: 3599 seconds give 59 minutes, and 3600 give 1 hour.
        return {seconds / 60, TWaited::TUnit::minutes};
    }
    return {seconds / 3600, TWaited::TUnit::hours};
}

std::string waitingText(std::int64_t seconds) {
    const TWaited w = waited(seconds);
    const char* unit = w.unit == TWaited::TUnit::seconds   ? " s"
                       : w.unit == TWaited::TUnit::minutes ? " min"
                                                           : " h";
    return std::to_string(w.amount) + unit;
}

} // namespace sk::lobby
