#pragma once

#include <cstdint>
#include <string>

namespace sk {

// Colours as the window system stores them: blue, green, red from high byte to low.
using TColour = std::uint32_t;
namespace colours {
inline constexpr TColour black = 0x000000;
inline constexpr TColour grey = 0x808080;
inline constexpr TColour silver = 0xC0C0C0;
inline constexpr TColour white = 0xFFFFFF;
inline constexpr TColour lime = 0x00FF00;
inline constexpr TColour green = 0x008000;
inline constexpr TColour maroon = 0x000080;
inline constexpr TColour red = 0x0000FF;
inline constexpr TColour yellow = 0x00FFFF;
inline constexpr TColour aqua = 0xFFFF00;
} // namespace colours

// The four colours a status-bar prompt can have.
enum class TPromptColour { red, lime, yellow, aqua };

// Mouse cursors the rules ask for; the window maps them to its own.
namespace cursors {
inline constexpr int normal = 0;
inline constexpr int crosshair = -3;
} // namespace cursors

// A picture by file name, with the size the loader reported. The rules only pass pictures
// around; the window draws them.
struct TPicture {
    std::string fileName;
    int width = 0;
    int height = 0;
    bool empty() const { return fileName.empty(); }
    friend bool operator==(const TPicture&, const TPicture&) = default;
};

// How a square's bevel or a character's glyph shows that it may be aimed at: not at all (the
// plain silver bevel, a grey frame), red as a missile's target, yellow as a spell's.
enum class TMark : std::uint8_t { none, missileTarget, spellTarget };

enum class TPanelStatus : int { psEmpty = 0, psDead = 1, psDone = 2, psReady = 3, psSelected = 4 };

// What the selected character is doing; shared by the character and the local player.
namespace actions {
inline constexpr int none = 0;
inline constexpr int choosing = 1;
inline constexpr int moving = 2;
inline constexpr int fighting = 3;
inline constexpr int surpriseFailed = 4;
inline constexpr int surprise = 5;
inline constexpr int partingShot = 6;
inline constexpr int gotAway = 7;
inline constexpr int choosingFoe = 8;
inline constexpr int shooting = 9;
inline constexpr int choosingSpell = 10;
inline constexpr int choosingCharacterTarget = 11;
inline constexpr int choosingSquareTarget = 12;
inline constexpr int castingOnCharacter = 13;
inline constexpr int castingOnSquare = 14;
} // namespace actions

enum class TClassCode : int { none = 0, knight = 1, assassin = 2, cleric = 3, sorceress = 4 };

enum class TPlayerKind : int { user = 0, other = 1, computer = 2 };
enum class TLifeState : std::uint8_t { alive = 1, dead = 2 };

// Which spell menu the spell button opens.
enum class TSpellMenu : int { none = 0, cleric = 1, sorceress = 2 };

// The colour word used in picture names: 0 the host's purple, 1 the joining player's blue.
inline const char* colourWord(int colour) {
    return colour == 0 ? "Purple" : "Blue";
}

} // namespace sk
