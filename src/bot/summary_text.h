#pragma once

#include <string>
#include <vector>

namespace sk {

class TGame;

// The summary dialog's outcome line: "<local> has defeated <opponent>!" unless the local
// player has lost, then "<local> has fallen to <opponent>!".
std::string outcomeLine(const TGame& game);

// The summary as text: the outcome line, the line on the opponent's improbably lucky dice if
// its rolls were, then for each player in the game's order its name
// and one line per character with the grid's six cells (a cell's lines joined by " / ").
std::vector<std::string> summaryLines(const TGame& game);

// "State digest: " and the hash of the state both copies share (game/digest.h), sixteen hex
// digits: the same on both copies of a match and for its replay applied headless.
std::string digestLine(const TGame& game);

} // namespace sk
