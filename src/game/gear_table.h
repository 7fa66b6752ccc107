#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The figures and assets of every weapon and armour, one row each. A class's row of the class
// table names its gear; the characters set their weapons and armour up from these rows, and
// the computer's odds read the same figures.
namespace sk {

enum class TArmourKind : std::uint8_t { plate, leather, robes };
enum class TMeleeKind : std::uint8_t { sword, shortSword, mace, staff };
enum class TMissileKind : std::uint8_t { none, bow, throwingDagger };

struct TArmourRow {
    std::string_view name;
    int protection; // taken off every blow and shot
};

struct TWeaponRow {
    std::string_view operation; // the set-up's name, as its fault messages tell it
    std::string_view name;
    std::string_view hint;
    int damage;               // added to the blow's or the shot's dice
    std::string_view picture; // the button's picture stem; the colour word and `tail` follow
    std::string_view tail;    // empty: one picture for both colours
    std::string_view disabled;
    std::string_view sound;
    std::string_view flight; // a missile's flight picture stem; the colour and direction follow
};

// Every missile weapon reaches this many squares.
inline constexpr int missileRange = 3;

inline constexpr std::array<TArmourRow, 3> armourTable = {{
    {"plate", 5},
    {"leather", 3},
    {"robes", 1},
}};

inline constexpr std::array<TWeaponRow, 4> meleeTable = {{
    {"setAsSword", "sword", "Attack with sword", 7, "sword", "2.bmp", "sword2d.bmp",
     "knight\\melee", ""},
    {"setAsShortSword", "short sword", "Attack with two short swords", 3, "ssword", "2.bmp",
     "ssword2d.bmp", "assassin\\melee", ""},
    {"setAsMace", "mace", "Attack with mace", 4, "mace1.bmp", "", "mace1d.bmp", "cleric\\melee",
     ""},
    {"setAsStaff", "staff", "Attack with staff", 2, "staff", "1.bmp", "staff1d.bmp",
     "sorceress\\melee", ""},
}};

// One row per kind but none.
inline constexpr std::array<TWeaponRow, 2> missileTable = {{
    {"setAsBow", "bow", "Shoot with bow", 4, "bow", "1.bmp", "bow1d.bmp", "knight\\missile",
     "bowFly"},
    {"setAsThrowingDagger", "throwing dagger", "Throw dagger", 3, "tdagger", "1.bmp",
     "tdagger1d.bmp", "assassin\\missile", "tdaggerFly"},
}};

constexpr const TArmourRow& armourRow(TArmourKind kind) {
    return armourTable[static_cast<std::size_t>(kind)];
}

constexpr const TWeaponRow& meleeRow(TMeleeKind kind) {
    return meleeTable[static_cast<std::size_t>(kind)];
}

// The row of a missile weapon; none has no row.
constexpr const TWeaponRow& missileRow(TMissileKind kind) {
    return missileTable.at(static_cast<std::size_t>(kind) - 1);
}

// A missile weapon's damage; 0 for none, which cannot shoot.
constexpr int missileDamage(TMissileKind kind) {
    return kind == TMissileKind::none ? 0 : missileRow(kind).damage;
}

} // namespace sk
