/*
 * Fills a weapon from its table row and plays a missile's flight over the board. setAs() picks the
 * row for a missile kind, lets setUp() copy the common figures and adds the four flight pictures,
 * all loaded through load(). animateFlight() uses those pictures, so setAs() with a player has to
 * come first.
 */
#include "game/weapon.h"

#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

// An owner without a player gets a picture with its file name and size 0 by 0, and the game is not
// asked.
TPicture TWeapon::load(const std::string& fileName) const {
    if (!owner.player)
        return {fileName, 0, 0};
    return owner.game().picture(fileName);
}

void TWeapon::setUp(const TWeaponRow& row, const TPlayer* player) {
    name = row.name;
    hint = row.hint;
    damage = row.damage;
    if (player) {
        // colourWord() answers "Blue" for anything but 0, so a colour above 1 would pass unnoticed
        // without this check.
        if (player->colour > 1)
            fatal(std::string(row.operation) + " - Unknown player color");
        // A row with an empty tail names one picture for both colours, so the colour word is left
        // out.
        const std::string tail(row.tail);
        enabledGlyph = load(std::string(row.picture) +
                            (tail.empty() ? "" : colourWord(player->colour)) + tail);
    }
    disabledGlyph = load(std::string(row.disabled));
    sound = row.sound;
}

void TMissileWeapon::setAs(TMissileKind kind, const TPlayer* player) {
    const TWeaponRow& row = missileRow(kind);
    weaponRange = static_cast<std::uint8_t>(missileRange);
    setUp(row, player);
    if (player) {
        const std::string c = std::string(row.flight) + colourWord(player->colour);
        flyLeft = load(c + "L.bmp");
        flyRight = load(c + "R.bmp");
        flyUp = load(c + "U.bmp");
        flyDown = load(c + "D.bmp");
    }
    targetCursor = cursors::crosshair;
}

void TMissileWeapon::animateFlight(const TCharacter& target) {
    const TGlyph& from = owner.boardGlyph();
    const TGlyph& to = target.boardGlyph();
    // Flies from centre to centre: a glyph at left 100 with width 40 gives x 120.
    owner.effects().animateFlight(from.left + from.width / 2, from.top + from.height / 2,
                                  to.left + to.width / 2, to.top + to.height / 2, flyLeft, flyRight,
                                  flyUp, flyDown);
}

} // namespace sk
