#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "session/settings/character_rows.h"
#include "session/settings/command_line.h"
#include "session/settings/options.h"
#include "util/circular_list.h"

namespace sk {

class TPlayer;

// The two copies check each other with these, compared as exact texts.
inline constexpr std::string_view productTag = "SK";
// The handshake checks that both copies are this very version of the program.
inline constexpr std::string_view handshakeVersion = programVersion;
// A player's name is at most 20 characters, as the host and join dialogs take it.
inline constexpr std::size_t playerNameChars = maxPlayerNameChars;

// The longest handshake message in bytes, terminator included: an "ap" with every name at
// its longest and every character four bytes of UTF-8.
inline constexpr std::size_t maxHandshakeMessageBytes = [] {
    constexpr std::size_t utf8 = 4;
    constexpr std::size_t entry = 2 + maxCharacterNameChars * utf8 + 1; // class~name~
    constexpr std::size_t record = playerNameChars * utf8 + 1 + 4 + characterRowCount * entry;
    return 3 + 2 * record + 2;
}();

// Whether `text`, the first bytes of a connection, can begin a message of this game: two
// lower-case letters and "~", as far as they go.
bool couldBeginMessage(std::string_view text);

// A user's text made safe to travel as one field and cut to `limit` characters.
std::string wireText(std::string_view text, std::size_t limit);

// The handshake's messages as this copy writes them. Names pass through fieldText and are cut
// to the game's limits (20 characters for a player, 10 for a character).
std::string clientVersionMessage();                                                // "cv"
std::string versionReplyMessage(bool accepted, std::string_view hostName);         // "rv"
std::string clientSetupMessage(std::string_view name, const TCharacterRows& rows); // "rc"
// "ap" for the copy whose player is players[receiver]: the host's record first.
std::string playerSetupMessage(const TCircularList<TPlayer>& players, std::size_t receiver);

// One side as a set-up message carries it; names already cut to the game's limits.
struct TCharacterEntry {
    int classCode = 0;
    std::string name;
};
struct TSideRecord {
    std::string name;
    int kind = 0;
    int colour = 0;
    std::array<TCharacterEntry, characterRowCount> characters;
    int count() const; // entries with a class
};

// Reads the body of "rc": a name and four entries. Throws TProtocolError for a class code
// outside 0..4 or a side without characters, before anything is applied.
TSideRecord readClientSetup(std::string_view body);
// Reads the body of "ap": the host's record (kind 1, colour 0) and then this copy's own
// (kind 0, colour 1); anything else, or a side without characters, is refused.
std::array<TSideRecord, 2> readPlayerSetup(std::string_view body);

// The texts of the error boxes.
std::string versionMismatchText(std::string_view hostVersion, std::string_view clientVersion);
std::string connectionLostText(std::string_view opponent);
// When the opponent's user chose to leave the match.
std::string opponentLeftText(std::string_view opponent);
inline constexpr std::string_view notSkirmarkText = "Oops - not a Skirmark client!";
inline constexpr std::string_view hostNotFoundText =
    "Couldn't find this host.\rDouble-check the host address and try again.";
inline constexpr std::string_view noConnectionModeText = "oops - no connection mode!";
inline constexpr std::string_view setupLostText =
    "The connection to the other copy was lost before the match could start.";
inline constexpr std::string_view noCharactersText =
    "A match needs at least one character on each side.";
std::string listenFailedText(int port, std::string_view reason);

} // namespace sk
