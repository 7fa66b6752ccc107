#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/records.h"

namespace sk {

class TGame;
class TFieldReader;
class TCharacter;
class TSpellCaster;

// Applies one queued game message from the other copy with the same operation the sending
// copy used. Every value is read and checked before anything changes: a value out of range
// or a reference this copy cannot follow throws TProtocolError naming the message, and the
// message is not applied. An unknown code ends the program with its own error.
void dispatchGameMessage(TGame& game, std::uint8_t sender, std::string_view text);

// Chat: sends the text with the protocol's two delimiters made blanks, and shows a received
// one in the main window, or in the summary while the game is over.
std::string chatMessage(std::string_view text);
void showChat(TGame& game, std::uint8_t sender, std::string_view text);

namespace dispatch {

// The character a decoded message names, shared by the game and the spell messages; `what`
// names it in the refusal. It must exist, be alive and, for the sender's, belong to the
// player of the copy that sent the message.
TCharacter& characterOf(TGame& game, msg::TWho who, std::string_view what);
TCharacter& livingCharacter(TGame& game, msg::TWho who, std::string_view what);
TCharacter& sendersCharacter(TGame& game, msg::TWho who, std::string_view what);
void requireSenders(const TGame& game, const TCharacter& c, std::string_view what);
// The sender's living character as a caster; refused when it casts no spells.
TSpellCaster& sendersCaster(TGame& game, msg::TWho who);
// Everything the other copy does happens in its own turn.
void requireSendersTurn(const TGame& game);
[[noreturn]] void refuse(const std::string& why);

// The spell messages, decoded and in the sender's turn: each checks the values against the
// game and resolves the spell.
void applySelfSpell(TGame& game, const msg::TSelfSpellCast& m);
void applyRangedSpell(TGame& game, const msg::TRangedSpellCast& m);
void applyTeleport(TGame& game, const msg::TTeleportCast& m);
void applyTrap(TGame& game, const msg::TTrapLaid& m);
void applyFireball(TGame& game, const msg::TFireballCast& m);
void applySword(TGame& game, const msg::TSwordDrawn& m);
void applyShieldEnds(TGame& game, const msg::TShieldEnds& m);

} // namespace dispatch
} // namespace sk
