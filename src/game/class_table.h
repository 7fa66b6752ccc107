#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/gear_table.h"
#include "game/types.h"

// The figures and names of every character class, one row each. The characters, the
// character rows of the settings, the window's pictures, the arena, the computer and the
// drawing tools read these rows; the figures of its gear stand in the gear table and its
// powers in its own rules file.
namespace sk {

struct TClassRow {
    TClassCode code;          // as stored in the settings and sent in the welcome; 1 upwards
    std::string_view name;    // as the lists and prompts show it
    std::string_view sound;   // the folder of its sounds
    std::string_view picture; // the stem of its pictures: stem + colour word + size + pose
    std::string_view size;    // "2" or "3", after the colour word
    int moveRange;            // squares a turn
    int blows;                // blows a fight
    int resistance;           // percent: the chance of halving a hostile spell, less one
    TArmourKind armour;
    TMeleeKind melee;
    TMissileKind missile; // none: it cannot shoot
    double worth;         // the computer's value of the piece, beside its life
    bool caster;
    char letter; // the arena's name for it
};

inline constexpr std::array<TClassRow, 4> classTable = {{
    {TClassCode::knight, "Knight", "knight", "Knight", "2", 2, 1, 25, TArmourKind::plate,
     TMeleeKind::sword, TMissileKind::bow, 14.0, false, 'K'},
    {TClassCode::assassin, "Assassin", "assassin", "Assassin", "2", 3, 2, 25, TArmourKind::leather,
     TMeleeKind::shortSword, TMissileKind::throwingDagger, 12.0, false, 'A'},
    {TClassCode::cleric, "Cleric", "cleric", "Cleric", "3", 1, 1, 50, TArmourKind::robes,
     TMeleeKind::mace, TMissileKind::none, 12.0, true, 'C'},
    {TClassCode::sorceress, "Sorceress", "sorceress", "Sorceror", "2", 1, 1, 50, TArmourKind::robes,
     TMeleeKind::staff, TMissileKind::none, 12.0, true, 'S'},
}};

inline constexpr int classCount = static_cast<int>(classTable.size());

// The row of a class code, or nullptr for none and for a code no class has.
constexpr const TClassRow* findClass(int code) {
    for (const TClassRow& row : classTable)
        if (static_cast<int>(row.code) == code)
            return &row;
    return nullptr;
}

// The row of a class; a code without one (none) reads the last row, as the computer has
// always read an unknown class.
constexpr const TClassRow& classRow(TClassCode code) {
    const TClassRow* row = findClass(static_cast<int>(code));
    return row ? *row : classTable.back();
}

constexpr bool isCaster(TClassCode code) {
    const TClassRow* row = findClass(static_cast<int>(code));
    return row && row->caster;
}

// A class that fights and shoots, casting nothing.
constexpr bool isFighter(TClassCode code) {
    const TClassRow* row = findClass(static_cast<int>(code));
    return row && !row->caster;
}

// The codes run 1..classCount in table order, as the lists and the stored settings number them.
static_assert([] {
    for (std::size_t i = 0; i < classTable.size(); ++i)
        if (static_cast<std::size_t>(classTable[i].code) != i + 1)
            return false;
    return true;
}());

} // namespace sk
