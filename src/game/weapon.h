#pragma once

#include <cstdint>
#include <string>

#include "game/types.h"

namespace sk {

class TCharacter;
class TPlayer;

// One weapon kind's figures and assets. The kinds are set-up operations, not classes, so
// that Magic Sword can turn a staff into a sword and back.
class TWeapon {
public:
    explicit TWeapon(TCharacter& carrier) : owner(carrier) {}
    virtual ~TWeapon() = default;

    std::string name;
    std::string hint;
    std::int32_t damage = 0;
    TCharacter& owner;
    TPicture enabledGlyph;
    TPicture disabledGlyph;
    std::string sound;

protected:
    // Sets the figures; with a player, loads the colour picture `stem` + colour + `tail`.
    void setUp(const char* operation, const TPlayer* player, const std::string& name,
               const std::string& hint, int damage, const std::string& stem,
               const std::string& tail, const std::string& disabled, const std::string& sound);
    TPicture load(const std::string& fileName) const;
};

class TMeleeWeapon : public TWeapon {
public:
    using TWeapon::TWeapon;
    void setAsSword(const TPlayer* player);
    void setAsShortSword(const TPlayer* player);
    void setAsMace(const TPlayer* player);
    void setAsStaff(const TPlayer* player);
};

class TMissileWeapon : public TWeapon {
public:
    using TWeapon::TWeapon;
    void setAsBow(const TPlayer* player);
    void setAsThrowingDagger(const TPlayer* player);
    // Flies from the owner's glyph to the target's, returning when the flight is over.
    void animateFlight(const TCharacter& target);

    std::uint8_t weaponRange = 0;
    TPicture flyLeft, flyRight, flyUp, flyDown;
    std::int32_t targetCursor = cursors::crosshair;

private:
    void setUpMissile(const char* operation, const TPlayer* player, const std::string& name,
                      const std::string& hint, int damage, const std::string& stem,
                      const std::string& flyStem, const std::string& disabled,
                      const std::string& sound);
};

class TArmor {
public:
    void setAsPlate() { set("plate", 5); }
    void setAsLeather() { set("leather", 3); }
    void setAsRobes() { set("robes", 1); }

    std::string name;
    std::int32_t protection = 0;

private:
    void set(const char* n, int p) {
        name = n;
        protection = p;
    }
};

} // namespace sk
