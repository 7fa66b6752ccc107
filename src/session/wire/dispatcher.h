#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/records.h"

namespace sk {

class TGame;
class TFieldReader;
class TCharacter;
class TPlayer;
class TReferee;
class TSpellCaster;

// Applies one queued game message from the other copy with the same operation the sending
// copy used. Every value is read and checked before anything changes: a value out of range
// or a reference this copy cannot follow throws TProtocolError naming the message, and the
// message is not applied. An unknown code ends the program with its own error. The sender
// is always the other copy's player, whatever the message says: a live copy never applies
// a message as its own player's.
void dispatchGameMessage(TGame& game, std::uint8_t sender, std::string_view text);

// A saved match's message of either player (see session/wire/playback.h): decoded, checked
// in that player's turn and against that player's characters, judged by `referee` (one per
// player) and applied with the same operations as a live copy's message from the other
// copy; nothing is passed on. A message that does not apply, an unknown code included, or
// one with more fields than its record ("gn~5~"), throws TProtocolError with the reason
// alone, and nothing is applied.
void applyPlayersMessage(TGame& game, TPlayer& player, TReferee& referee, std::string_view text);

// Chat: sends the text with the protocol's two delimiters made blanks, and shows a received
// one in the main window, or in the summary while the game is over. A line holds at most
// maxChatChars characters (the chat fields take no more).
inline constexpr std::size_t maxChatChars = 100;
std::string chatMessage(std::string_view text);
void showChat(TGame& game, std::uint8_t sender, std::string_view text);

namespace dispatch {

// One message being applied: the game, the player whose message it is and the referee who
// judges that player's turn. On a live copy the player is always the other copy's and the
// referee the game's own.
struct TFrom {
    TGame& game;
    TPlayer& sender;
    TReferee& referee;
    bool exact = false; // a saved match's message: a field beyond its record is refused
};

// A saved match's message ends where its record's fields end: TProtocolError otherwise.
void requireEnd(const TFieldReader& fields);

// The character a decoded message names, shared by the game and the spell messages; `what`
// names it in the refusal. It must exist, be alive and, for the sender's, belong to the
// player whose message it is.
TCharacter& characterOf(const TFrom& from, msg::TWho who, std::string_view what);
TCharacter& livingCharacter(const TFrom& from, msg::TWho who, std::string_view what);
TCharacter& sendersCharacter(const TFrom& from, msg::TWho who, std::string_view what);
void requireSenders(const TFrom& from, const TCharacter& c, std::string_view what);
// The sender's living character as a caster; refused when it casts no spells.
TSpellCaster& sendersCaster(const TFrom& from, msg::TWho who);
// Everything the other copy does happens in its own turn.
void requireSendersTurn(const TFrom& from);
[[noreturn]] void refuse(const std::string& why);

// The spell messages, decoded and in the sender's turn: each checks the values against the
// game and resolves the spell.
void applySelfSpell(const TFrom& from, const msg::TSelfSpellCast& m);
void applyRangedSpell(const TFrom& from, const msg::TRangedSpellCast& m);
void applyTeleport(const TFrom& from, const msg::TTeleportCast& m);
void applyTrap(const TFrom& from, const msg::TTrapLaid& m);
void applyFireball(const TFrom& from, const msg::TFireballCast& m);
void applySword(const TFrom& from, const msg::TSwordDrawn& m);
void applyShieldEnds(const TFrom& from, const msg::TShieldEnds& m);

} // namespace dispatch
} // namespace sk
