#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Field readers shared by the game and the spell messages.
TCharacter& readCharacter(TGame& game, TFieldReader& fields, std::string_view what);
TCharacter& readLivingCharacter(TGame& game, TFieldReader& fields, std::string_view what);
// The character must belong to the player of the copy that sent the message.
void requireSenders(const TGame& game, const TCharacter& c, std::string_view what);
// The character as a caster; refused when it casts no spells.
TSpellCaster& requireCaster(TCharacter& c);
// Everything the other copy does happens in its own turn.
void requireSendersTurn(const TGame& game);
[[noreturn]] void refuse(const std::string& why);

// The spell messages, each reading its fields, checking them and resolving the spell.
void applySelfSpell(TGame& game, TFieldReader& fields);   // "sf"
void applyRangedSpell(TGame& game, TFieldReader& fields); // "rs"
void applyTeleport(TGame& game, TFieldReader& fields);    // "te"
void applyTrap(TGame& game, TFieldReader& fields);        // "st"
void applyFireball(TGame& game, TFieldReader& fields);    // "fi"
void applySword(TGame& game, TFieldReader& fields);       // "sw"
void applyShieldEnds(TGame& game, TFieldReader& fields);  // "sh"

} // namespace dispatch
} // namespace sk
