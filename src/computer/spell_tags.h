#pragma once

// The computer's names for the spells, by their index in the caster's list, and what each
// costs in that order (a test holds the costs to the game's own spells).
namespace sk::spell_tags {

namespace cleric {
constexpr int firstAid = 0, sendAid = 1, heal = 2, sendHeal = 3, holySymbol = 4, reveal = 5,
              speed = 6, lifeDrain = 7;
inline constexpr int costs[] = {1, 3, 3, 6, 3, 2, 3, 5};
} // namespace cleric

namespace sorceress {
constexpr int magicSword = 0, shield = 1, rune = 2, reveal = 3, speed = 4, fireball = 5,
              teleport = 6, lightning = 7;
inline constexpr int costs[] = {1, 2, 3, 2, 3, 4, 5, 6};
} // namespace sorceress

} // namespace sk::spell_tags
