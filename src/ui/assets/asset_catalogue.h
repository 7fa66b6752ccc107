#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sk {

class TAssetLocator;

// What a picture is for; the kind decides its size and whether it has a background that is
// left out when it is drawn.
enum class TPictureKind {
    character,    // a character's picture on the board and on its panel
    flight,       // a missile or spell in flight, drawn without its background
    trapSymbol,   // a trap's symbol on its square, drawn without its background
    weaponButton, // the weapon button's pictures
    window,       // the window's and the dialogs' own pictures
};

struct TPictureEntry {
    std::string fileName;
    TPictureKind kind;
    int width;
    int height;
    friend bool operator==(const TPictureEntry&, const TPictureEntry&) = default;
};

// The colour (red, green, blue) that flights and trap symbols leave out when drawn: it fills
// their background, every corner included, and never appears in the figure itself.
inline constexpr std::uint32_t kTransparentRgb = 0xFF00FF;

// Sizes by kind.
int pictureWidth(TPictureKind kind);
int pictureHeight(TPictureKind kind);

// The window's own pictures, which no rule asks for.
namespace windowPictures {
inline constexpr const char* spellButton = "spellBtn.bmp";
inline constexpr const char* spellButtonDisabled = "spellBtnd.bmp";
// Move buttons by direction code 1..8 (1 up-left ... 8 down-right); moveButton(0) is empty.
std::string moveButton(int direction);
std::string moveButtonDisabled(int direction);
inline constexpr const char* sendButton = "sendBtn.bmp";
inline constexpr const char* sendButtonDisabled = "sendBtnd.bmp";
inline constexpr const char* welcomeHelp = "welcomeHelp.bmp";
inline constexpr const char* welcomeComputer = "welcomeComputer.bmp";
inline constexpr const char* welcomeHost = "welcomeHost.bmp";
inline constexpr const char* welcomeJoin = "welcomeJoin.bmp";
inline constexpr const char* welcomeQuit = "welcomeQuit.bmp";
inline constexpr const char* warning = "warning.bmp";
inline constexpr const char* appIcon = "skirmark.bmp";
} // namespace windowPictures

// Every picture the rules can load, found by building a game with both colours and every
// class, weapon and spell, and recording what their own constructors load. Sorted by name.
std::vector<TPictureEntry> rulePictures();
// The window's own pictures with their sizes.
std::vector<TPictureEntry> windowPictureEntries();
// Both lists together, sorted by name.
std::vector<TPictureEntry> allPictures();

// Every sound name the game can play, from the sound fields of the same objects and the
// window's own few ("chatIn", "soundOn", ...). "dummySound" is not among them. Sorted.
std::vector<std::string> allSoundNames();

// A picture that cannot be used: missing, unreadable, not a Windows bitmap of its size.
struct TMissingAsset {
    std::string path;
    std::string reason;
    // "Can't load the picture "<path>": <reason>. Reinstall Skirmark." as the error box says.
    std::string message() const;
};

// Checks every picture (both sizes) in the order of allPictures(); the first one that cannot
// be used, or nothing when all are there. The program calls it once at start-up and ends
// with the message, so that a broken install never fails in the middle of a match.
std::optional<TMissingAsset> firstMissingAsset(const TAssetLocator& locator);

} // namespace sk
