/*
 * Fills a weapon object with the figures, pictures and sound of one weapon kind, and animates a
 * missile from its owner to a target. Each set-up operation passes its constants to setUp(),
 * directly for melee weapons and through setUpMissile() for missiles, and pictures are fetched by
 * load(). The operations can be run again on the same object, which changes its kind in place. A
 * null player is accepted and leaves the coloured pictures untouched.
 */
#include "game/weapon.h"

#include "game/character.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/player.h"

namespace sk {

// The game is reached through the owner's player. Without one the picture keeps its file name but
// has size 0 x 0, and empty() is still false.
TPicture TWeapon::load(const std::string& fileName) const {
    if (!owner.player)
        return {fileName, 0, 0};
    return owner.game().picture(fileName);
}

// A non-empty `tail` puts the colour word in the middle: "sword", "Blue" and "2.bmp" give
// "swordBlue2.bmp". An empty one means that `stem` is already the whole file name, as for the
// mace. `operation` serves only the error text.
void TWeapon::setUp(const char* operation, const TPlayer* player, const std::string& weaponName,
                    const std::string& weaponHint, int weaponDamage, const std::string& stem,
                    const std::string& tail, const std::string& disabled,
                    const std::string& weaponSound) {
    name = weaponName;
    hint = weaponHint;
    damage = weaponDamage;
    if (player) {
        // Checked here because colourWord() would turn every colour other than 0 into "Blue".
        if (player->colour > 1)
            fatal(std::string(operation) + " - Unknown player color");
        enabledGlyph = load(stem + (tail.empty() ? "" : colourWord(player->colour)) + tail);
    }
    disabledGlyph = load(disabled);
    sound = weaponSound;
}

void TMeleeWeapon::setAsSword(const TPlayer* player) {
    setUp("setAsSword", player, "sword", "Attack with sword", 7, "sword", "2.bmp", "sword2d.bmp",
          "knight\\melee");
}
void TMeleeWeapon::setAsShortSword(const TPlayer* player) {
    setUp("setAsShortSword", player, "short sword", "Attack with two short swords", 3, "ssword",
          "2.bmp", "ssword2d.bmp", "assassin\\melee");
}
// The mace has one picture for both colours.
void TMeleeWeapon::setAsMace(const TPlayer* player) {
    setUp("setAsMace", player, "mace", "Attack with mace", 4, "mace1.bmp", "", "mace1d.bmp",
          "cleric\\melee");
}
void TMeleeWeapon::setAsStaff(const TPlayer* player) {
    setUp("setAsStaff", player, "staff", "Attack with staff", 2, "staff", "1.bmp", "staff1d.bmp",
          "sorceress\\melee");
}

// Adds range, cursor and four flight pictures to setUp(), which runs first and so checks the
// colour before the names are built: "bowFly" and "Purple" give "bowFlyPurpleL.bmp" for the flight
// to the left.
void TMissileWeapon::setUpMissile(const char* operation, const TPlayer* player,
                                  const std::string& weaponName, const std::string& weaponHint,
                                  int weaponDamage, const std::string& stem,
                                  const std::string& flyStem, const std::string& disabled,
                                  const std::string& weaponSound) {
    weaponRange = 3;
    setUp(operation, player, weaponName, weaponHint, weaponDamage, stem, "1.bmp", disabled,
          weaponSound);
    if (player) {
        const std::string c = flyStem + colourWord(player->colour);
        flyLeft = load(c + "L.bmp");
        flyRight = load(c + "R.bmp");
        flyUp = load(c + "U.bmp");
        flyDown = load(c + "D.bmp");
    }
    targetCursor = cursors::crosshair;
}

void TMissileWeapon::setAsBow(const TPlayer* player) {
    setUpMissile("setAsBow", player, "bow", "Shoot with bow", 4, "bow", "bowFly", "bow1d.bmp",
                 "knight\\missile");
}
void TMissileWeapon::setAsThrowingDagger(const TPlayer* player) {
    setUpMissile("setAsThrowingDagger", player, "throwing dagger", "Throw dagger", 3, "tdagger",
                 "tdaggerFly", "tdagger1d.bmp", "assassin\\missile");
}

// Flies from centre to centre: a glyph at left 100 with width 40 gives x = 120. An odd size loses
// its half pixel in the integer division.
void TMissileWeapon::animateFlight(const TCharacter& target) {
    const TGlyph& from = owner.boardGlyph();
    const TGlyph& to = target.boardGlyph();
    owner.effects().animateFlight(from.left + from.width / 2, from.top + from.height / 2,
                                  to.left + to.width / 2, to.top + to.height / 2, flyLeft, flyRight,
                                  flyUp, flyDown);
}

} // namespace sk
