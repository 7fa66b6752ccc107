#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/types.h"

// The figures and texts of every spell, one row each, in the order of the caster's list: a
// spell's position is its index in every spell message and the tag of its menu entry. The
// spells, the referee (through them) and the computer all read these rows.
namespace sk {

// What the caster aims the spell at.
enum class TSpellTarget : std::uint8_t {
    self,        // cast straight from the menu on the caster
    sameSquare,  // a character, or the trap on the square, in the caster's own square
    otherSquare, // a character in another square within range
    anySquare,   // any free square of the board (Teleport)
};

// The pictures a spell flies with from its caster to its target.
enum class TSpellFlight : std::uint8_t {
    none,
    one,          // picture + ".bmp" in every direction
    four,         // picture + "L.bmp", "R.bmp", "U.bmp", "D.bmp"
    fourColoured, // the same with the caster's colour word after the picture stem
};

struct TSpellRow {
    std::string_view name;
    int cost;  // spell points
    int range; // squares; selfRange shows as "self"
    TSpellTarget target;
    int dice;       // dice of the effect roll; 0 without one
    bool isPrivate; // the opponent learns only that a spell was cast
    std::string_view sound;
    TSpellFlight flight;
    std::string_view picture; // stem of the flight pictures, or of a trap's symbol
    std::string_view description;
};

inline constexpr int selfRange = 255;
inline constexpr int spellsPerCaster = 8;

// The index names of the cleric's spells.
namespace cleric {
constexpr int firstAid = 0, sendAid = 1, heal = 2, sendHeal = 3, holySymbol = 4, reveal = 5,
              speed = 6, lifeDrain = 7;
} // namespace cleric

// The index names of the sorceress's spells.
namespace sorceress {
constexpr int magicSword = 0, shield = 1, rune = 2, reveal = 3, speed = 4, fireball = 5,
              teleport = 6, lightning = 7;
} // namespace sorceress

// The rows both casters share (each list holds a copy), and the traps' description.
namespace spell_rows {
inline constexpr std::string_view trapText = "Cast magic trap on square (invisible to foes)";
inline constexpr TSpellRow reveal = {"Reveal",
                                     2,
                                     selfRange,
                                     TSpellTarget::self,
                                     0,
                                     false,
                                     "revealCast",
                                     TSpellFlight::none,
                                     "",
                                     "Reveal hidden objects in a 5 x 5 area"};
inline constexpr TSpellRow speed = {"Speed",   3,
                                    selfRange, TSpellTarget::self,
                                    0,         false,
                                    "speed",   TSpellFlight::none,
                                    "",        "Move up to 3 squares this turn"};
} // namespace spell_rows

inline constexpr std::array<TSpellRow, spellsPerCaster> clericSpells = {{
    {"First Aid", 1, 0, TSpellTarget::sameSquare, 1, true, "cleric\\aid", TSpellFlight::none, "",
     "Cure minor wounds in same square"},
    {"Send Aid", 3, 3, TSpellTarget::otherSquare, 1, true, "cleric\\aid", TSpellFlight::one,
     "sendAidFly", "Cure minor wounds in another square"},
    {"Heal", 3, 0, TSpellTarget::sameSquare, 3, true, "cleric\\heal", TSpellFlight::none, "",
     "Cure major wounds in same square"},
    {"Send Heal", 6, 3, TSpellTarget::otherSquare, 3, true, "cleric\\heal", TSpellFlight::one,
     "sendHealFly", "Cure major wounds in another square"},
    {"Holy Symbol", 3, 0, TSpellTarget::sameSquare, 2, true, "cleric\\holySymbol",
     TSpellFlight::none, "HolySymbol", spell_rows::trapText},
    spell_rows::reveal,
    spell_rows::speed,
    {"Life Drain", 5, 3, TSpellTarget::otherSquare, 2, false, "cleric\\lifeDrain",
     TSpellFlight::fourColoured, "lifeDrainFly", "Drain life points from foe, restore to self"},
}};

inline constexpr std::array<TSpellRow, spellsPerCaster> sorceressSpells = {{
    {"Magic Sword", 1, selfRange, TSpellTarget::self, 0, false, "", TSpellFlight::none, "",
     "Attack with a magic sword this turn"},
    {"Magic Shield", 2, selfRange, TSpellTarget::self, 0, true, "sorceress\\shieldCast",
     TSpellFlight::none, "", "Protect self against all attacks and spells"},
    {"Rune", 3, 0, TSpellTarget::sameSquare, 2, true, "sorceress\\rune", TSpellFlight::none, "Rune",
     spell_rows::trapText},
    spell_rows::reveal,
    spell_rows::speed,
    {"Fireball", 4, 3, TSpellTarget::otherSquare, 2, false, "sorceress\\fireball",
     TSpellFlight::four, "fireballFly", "Explode to injure all characters in a square"},
    {"Teleport", 5, selfRange, TSpellTarget::anySquare, 0, false, "sorceress\\teleport",
     TSpellFlight::none, "", "Jump to any square (no disengagement)"},
    {"Lightning Bolt", 6, 4, TSpellTarget::otherSquare, 2, false, "sorceress\\lightningBolt",
     TSpellFlight::four, "lightningFly", "Electrocute a single foe"},
}};

// The spells of a caster class, in list order; empty for a class that casts none.
constexpr std::span<const TSpellRow> spellsOf(TClassCode code) {
    if (code == TClassCode::cleric)
        return clericSpells;
    if (code == TClassCode::sorceress)
        return sorceressSpells;
    return {};
}

// The row of spell `index` of a caster class.
constexpr const TSpellRow& spellRow(TClassCode code, int index) {
    return spellsOf(code)[static_cast<std::size_t>(index)];
}

// The index of the spell named `name` in a class's list; -1 when it has none.
constexpr int spellIndexOf(TClassCode code, std::string_view name) {
    const std::span<const TSpellRow> rows = spellsOf(code);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Where Speed stands in a class's list; -1 for a class without it.
constexpr int speedIndex(TClassCode code) {
    return spellIndexOf(code, spell_rows::speed.name);
}

// First Aid, Send Aid, Heal and Send Heal: the spells that heal a comrade (or the caster).
constexpr bool healsFriend(TClassCode code, int index) {
    return code == TClassCode::cleric && index >= cleric::firstAid && index <= cleric::sendHeal;
}

// The points of spell `index` of a class; 0 for no such spell (as a received message may
// name one).
constexpr int spellCost(TClassCode code, int index) {
    const std::span<const TSpellRow> rows = spellsOf(code);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size())
        return 0;
    return rows[static_cast<std::size_t>(index)].cost;
}

} // namespace sk
