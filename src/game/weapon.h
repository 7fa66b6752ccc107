#pragma once

#include <cstdint>
#include <string>

#include "game/gear_table.h"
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
    // Sets the row's figures; with a player, loads its colour picture: stem + colour + tail.
    void setUp(const TWeaponRow& row, const TPlayer* player);
    TPicture load(const std::string& fileName) const;
};

class TMeleeWeapon : public TWeapon {
public:
    using TWeapon::TWeapon;
    void setAs(TMeleeKind kind, const TPlayer* player) { setUp(meleeRow(kind), player); }
    void setAsSword(const TPlayer* player) { setAs(TMeleeKind::sword, player); }
    void setAsShortSword(const TPlayer* player) { setAs(TMeleeKind::shortSword, player); }
    void setAsMace(const TPlayer* player) { setAs(TMeleeKind::mace, player); }
    void setAsStaff(const TPlayer* player) { setAs(TMeleeKind::staff, player); }
};

class TMissileWeapon : public TWeapon {
public:
    using TWeapon::TWeapon;
    void setAs(TMissileKind kind, const TPlayer* player);
    void setAsBow(const TPlayer* player) { setAs(TMissileKind::bow, player); }
    void setAsThrowingDagger(const TPlayer* player) { setAs(TMissileKind::throwingDagger, player); }
    // Flies from the owner's glyph to the target's, returning when the flight is over.
    void animateFlight(const TCharacter& target);

    std::uint8_t weaponRange = 0;
    TPicture flyLeft, flyRight, flyUp, flyDown;
    std::int32_t targetCursor = cursors::crosshair;
};

class TArmor {
public:
    void setAs(TArmourKind kind) {
        name = armourRow(kind).name;
        protection = armourRow(kind).protection;
    }
    void setAsPlate() { setAs(TArmourKind::plate); }
    void setAsLeather() { setAs(TArmourKind::leather); }
    void setAsRobes() { setAs(TArmourKind::robes); }

    std::string name;
    std::int32_t protection = 0;
};

} // namespace sk
