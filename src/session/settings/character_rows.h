#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "game/class_table.h"
#include "game/player.h"
#include "session/settings/settings_store.h"

namespace sk {

inline constexpr std::size_t characterRowCount = charactersPerSide;
inline constexpr std::size_t maxCharacterNameChars = 10;
inline constexpr int noClass = 0;
inline constexpr int lastClassCode = classCount; // the codes of the class table, 1 upwards

// One row of the character settings: a class code and the name as typed (maybe empty).
struct TCharacterRow {
    int classCode = noClass;
    std::string name;
    friend bool operator==(const TCharacterRow&, const TCharacterRow&) = default;
};

using TCharacterRows = std::array<TCharacterRow, characterRowCount>;

// The class list's text for a code: the class table's name, or "(none)" for no class and
// for any other code.
std::string_view classListText(int classCode);

// A class chosen in a row's list: "(none)" empties the name, a class leaves it alone.
void chooseClass(TCharacterRow& row, int classCode);

// Sections "Character 1".."Character 4": a stored class outside 0..4 counts as none, names
// are cut to 10 characters.
TCharacterRows loadCharacterRows(const TSettingsStore& settings);
// Stores every row as it is, an empty name included.
void saveCharacterRows(TSettingsStore& settings, const TCharacterRows& rows);

// Every row back to "(none)".
void resetRows(TCharacterRows& rows);
// "Set To Defaults": a knight, an assassin, a cleric and a sorceress, named after their class.
void setDefaultRows(TCharacterRows& rows);
// A row with a class and no name is named after its class.
void fillEmptyNames(TCharacterRows& rows);
// The dialog's OK needs at least one character.
bool anyCharacterChosen(const TCharacterRows& rows);

} // namespace sk
