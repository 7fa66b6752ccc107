#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/game_offer.h"

namespace sk::lobby {

struct TLobbyLimits {
    std::size_t maxGames = 100;         // the list and the window stay this size in a flood
    std::size_t maxOccupantBytes = 256; // a longer nick is no host of ours
    std::size_t shownNameChars = 32;
    TOfferLimits offer;
};

// An open game of the room: the occupant who hosts it and what it announced.
struct TOpenGame {
    std::string occupant; // the nick in the room, as it arrived: the key
    std::string name;     // the same as plain text to show
    TGameOffer offer;
    std::int64_t sinceSec = 0; // when it was first listed
};

enum class TPresenceResult : std::uint8_t { listed, updated, unlisted, ignored, refused };

struct TPresenceOutcome {
    TPresenceResult result = TPresenceResult::ignored;
    std::string error; // for refused
};

// The open games of the lobby room, built from the occupants' presences. An occupant's
// presence with our payload lists its game; one without it (the game started) or the
// occupant leaving takes it off. Whatever the room sends, the list holds at most maxGames.
class TLobbyList {
public:
    explicit TLobbyList(TLobbyLimits limits = {}) : limits_(limits) {}

    TPresenceOutcome available(std::string_view occupant, const std::optional<TRawOffer>& raw,
                               std::int64_t nowSec);
    void unavailable(std::string_view occupant);
    void clear() { games_.clear(); }

    // Oldest first.
    const std::vector<TOpenGame>& games() const { return games_; }
    const TOpenGame* find(std::string_view occupant) const;
    // Announcements refused since the list was made: shown as one line, never one by one.
    std::size_t refusedCount() const { return refused_; }
    const TLobbyLimits& limits() const { return limits_; }

private:
    TPresenceOutcome refuse(std::string_view occupant, std::string error);

    TLobbyLimits limits_;
    std::vector<TOpenGame> games_;
    std::size_t refused_ = 0;
};

// How long a game has waited, in whole seconds, minutes or hours, so that the window can
// say it in its reader's language.
struct TWaited {
    enum class TUnit : std::uint8_t { seconds, minutes, hours };
    std::int64_t amount = 0;
    TUnit unit = TUnit::seconds;
};
TWaited waited(std::int64_t seconds);

// The same in the short English form: "40 s", "12 min", "3 h".
std::string waitingText(std::int64_t seconds);

} // namespace sk::lobby
