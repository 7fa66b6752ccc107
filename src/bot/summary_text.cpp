/*
 * Puts a game's result into plain text lines: who won, a table of characters for each player, and
 * a hash of the shared state. It only reads the game, and leaves the printing to the caller.
 */
#include "bot/summary_text.h"

#include <cstdio>

#include "game/character.h"
#include "game/digest.h"
#include "game/game.h"
#include "game/player.h"
#include "game/referee.h"

namespace sk {

namespace {

// A grid cell keeps its line breaks ("\r"); one text line shows them as " / ".
std::string oneLine(std::string text) {
    std::string line;
    for (char c : text) {
        if (c == '\r') {
            line += " / ";
        } else {
            line += c;
        }
    }
    return line;
}

// The order of the fields must match the heading written in summaryLines().
std::string characterRow(const TCharacter& c) {
    return "  " + c.name + " | " + c.className + " | " + std::to_string(c.turnsSurvived) + " | " +
           oneLine(c.meleeStatistics()) + " | " + oneLine(c.missileStatistics()) + " | " +
           oneLine(c.spellStatistics());
}

} // namespace

// Told from the local player's side. Only status 2 reads as a loss; anything else reads as a
// victory, so the line makes sense only once the game is over.
std::string outcomeLine(const TGame& game) {
    const std::string local = game.localPlayer ? game.localPlayer->name : std::string();
    const std::string opponent = game.remotePlayer ? game.remotePlayer->name : std::string();
    const bool lost = game.localPlayer && game.localPlayer->status == 2;
    return local + (lost ? " has fallen to " : " has defeated ") + opponent + "!";
}

std::vector<std::string> summaryLines(const TGame& game) {
    std::vector<std::string> lines{outcomeLine(game)};
    if (const std::string& luck = game.referee().luckLine(); !luck.empty()) {
        lines.push_back(luck);
    }
    // Players come in the game's own order, not the local one first.
    for (const TPlayer* p : game.players) {
        lines.push_back(p->name + ":");
        lines.push_back(
            "  Name | Class | Turns Survived | Melee Damage | Missile Damage | Spell Damage");
        for (const TCharacter* c : p->characters) {
            lines.push_back(characterRow(*c));
        }
    }
    return lines;
}

// Sixteen hex digits and the closing null fill the 17 bytes. Zero padding keeps the width fixed:
// 0x2a prints as 000000000000002a.
std::string digestLine(const TGame& game) {
    char hex[17] = {};
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(sharedStateHash(game, false)));
    return std::string("State digest: ") + hex;
}

} // namespace sk
