#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/fields.h"
#include "game/messages.h"
#include "session/settings/character_rows.h"
#include "session/settings/command_line.h"
#include "session/settings/options.h"
#include "session/shown_text.h"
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

// The handshake's records, as game/records.h has them for the game messages: the values,
// the code, the encoder and the decoder side by side. Names travel through fieldText and are
// read back cut to the game's limits (20 characters for a player, 10 for a character).

// One character of a set-up: its class code (0 for none) and its name, "none" when empty.
struct TCharacterEntry {
    int classCode = 0;
    std::string name;
    std::string encode() const;
    // A class code outside 0..4 is refused.
    static TCharacterEntry decode(TFieldReader& f);
    bool operator==(const TCharacterEntry&) const = default;
};

// One side as a set-up message carries it.
struct TSideRecord {
    std::string name;
    int kind = 0;
    int colour = 0;
    std::array<TCharacterEntry, characterRowCount> characters;
    int count() const; // entries with a class
    std::string encodeEntries() const;
    void decodeEntries(TFieldReader& f);
    bool operator==(const TSideRecord&) const = default;
};

// "cv": the joining copy's product tag and version. A foreign tag ends the program with
// notSkirmarkText before the version is read.
struct TClientVersion {
    static constexpr std::string_view code = msg::clientVersion;
    std::string product{productTag};
    std::string version{handshakeVersion};
    std::string encode() const;
    static TClientVersion decode(TFieldReader& f);
    bool operator==(const TClientVersion&) const = default;
};

// "rv": whether the host plays with this version, its own version and its player's name.
struct TVersionReply {
    static constexpr std::string_view code = msg::versionReply;
    bool accepted = false;
    std::string version;
    std::string hostName;
    std::string encode() const;
    static TVersionReply decode(TFieldReader& f); // "1" means accepted, anything else not
    bool operator==(const TVersionReply&) const = default;
};

// "rc": the joining player's name and four character entries (kind 1, colour 1 when read).
struct TClientSetup {
    static constexpr std::string_view code = msg::clientSetup;
    TSideRecord side;
    // The user's name and rows, cut to the game's limits.
    static TClientSetup of(std::string_view name, const TCharacterRows& rows);
    std::string encode() const;
    static TClientSetup decode(TFieldReader& f);
    bool operator==(const TClientSetup&) const = default;
};

// "ap": the host's side (kind 1, colour 0), then the receiving copy's own (kind 0, colour 1);
// any other kind or colour is refused.
struct TPlayerSetup {
    static constexpr std::string_view code = msg::playerSetup;
    std::array<TSideRecord, 2> sides;
    // For the copy whose player is players[receiver]: the host's side first.
    static TPlayerSetup of(const TCircularList<TPlayer>& players, std::size_t receiver);
    std::string encode() const;
    static TPlayerSetup decode(TFieldReader& f);
    bool operator==(const TPlayerSetup&) const = default;
};

// "rj": a copy whose connection was lost in play comes back (the joiner, in place of "cv")
// or the host answers it. `held` is how many of the other copy's game messages this copy
// holds (applied or waiting to be). The joiner's `digest` is the resume digest over the
// host's messages it holds; the host's answer carries the resume proof of its side over
// those same messages alone (nothing the joiner has not shown it knows).
struct TRejoin {
    static constexpr std::string_view code = msg::rejoin;
    int held = 0;
    std::string digest;
    std::string encode() const;
    // A count outside 0..maxRejoinCount, a digest that is not 64 lower-case hex digits or a
    // field more is refused.
    static TRejoin decode(TFieldReader& f);
    bool operator==(const TRejoin&) const = default;
};
// "rp": a copy's resume proof over both directions of the match (resumeProof), the joiner's
// first, then the host's.
struct TResumeProof {
    static constexpr std::string_view code = msg::resumeProof;
    std::string digest;
    std::string encode() const;
    // Anything but 64 lower-case hex digits, alone, is refused.
    static TResumeProof decode(TFieldReader& f);
    bool operator==(const TResumeProof&) const = default;
};
inline constexpr int maxRejoinCount = 10000000;

// The handshake's messages as this copy writes them.
std::string clientVersionMessage();                                                // "cv"
std::string versionReplyMessage(bool accepted, std::string_view hostName);         // "rv"
std::string clientSetupMessage(std::string_view name, const TCharacterRows& rows); // "rc"
std::string playerSetupMessage(const TCircularList<TPlayer>& players, std::size_t receiver);

// Reads the body of "rc". Throws TProtocolError for a class code outside 0..4 or a side
// without characters, before anything is applied.
TSideRecord readClientSetup(std::string_view body);
// Reads the body of "ap"; a side without characters is refused as well.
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
// Shown through shownText: marked for the catalogue.
inline constexpr std::string_view setupLostText = QT_TRANSLATE_NOOP(
    "TSessionCore", "The connection to the other copy was lost before the match could start.");
inline constexpr std::string_view noCharactersText =
    QT_TRANSLATE_NOOP("TSessionCore", "A match needs at least one character on each side.");
std::string listenFailedText(int port, std::string_view reason);

} // namespace sk
