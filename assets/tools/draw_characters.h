#pragma once

#include <QPainter>
#include <string>

namespace art {

enum class TClass { knight, assassin, cleric, sorceress };

// What a character's picture shows besides standing.
enum class TPose {
    normal,
    melee,     // striking
    hurtSmall, // 1 to 4 points of damage
    hurtBig,   // 5 or more
    cast,      // casting a spell
    regen,     // regaining a spell point
    sword,     // the sorceress with her magic sword
    shield,    // the sorceress inside her magic shield
    invisible, // the assassin as its owner sees it while invisible
    moving,    // the hidden assassin on the move
};

// A 29 x 40 character picture in logical units.
void drawCharacter(QPainter& p, TClass type, bool purple, TPose pose);
// The picture of a dying or dead character, the same for everyone.
void drawDead(QPainter& p);

} // namespace art
