/*
 * Keeps the character settings' rows consistent as they are loaded, edited, defaulted and saved.
 * Classes set here go through chooseClass, so a code outside the class range becomes noClass and
 * the row's name is emptied with it. Loading and saving share sectionOf, so both use the same
 * section for a row.
 */
#include "session/settings/character_rows.h"

#include <algorithm>

namespace sk {

namespace {

std::string sectionOf(std::size_t row) {
    // Rows count from 0, sections from 1: row 0 is stored under "Character 1".
    return "Character " + std::to_string(row + 1);
}

} // namespace

std::string_view classListText(int classCode) {
    const TClassRow* row = findClass(classCode);
    return row ? row->name : "(none)";
}

void chooseClass(TCharacterRow& row, int classCode) {
    row.classCode = classCode >= noClass && classCode <= lastClassCode ? classCode : noClass;
    if (row.classCode == noClass) {
        row.name.clear();
    }
}

TCharacterRows loadCharacterRows(const TSettingsStore& settings) {
    TCharacterRows rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string section = sectionOf(i);
        // The class goes before the name: chooseClass empties the name when the code comes out as
        // noClass, and would wipe one read earlier.
        chooseClass(rows[i], settings.readInt(section, "Class", noClass));
        rows[i].name = firstCharacters(settings.readString(section, "Name"), maxCharacterNameChars);
    }
    return rows;
}

void saveCharacterRows(TSettingsStore& settings, const TCharacterRows& rows) {
    settings.writeBatch([&] {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string section = sectionOf(i);
            settings.writeInt(section, "Class", rows[i].classCode);
            settings.writeString(section, "Name", rows[i].name);
        }
    });
}

void resetRows(TCharacterRows& rows) {
    for (TCharacterRow& row : rows) {
        chooseClass(row, noClass);
    }
}

void setDefaultRows(TCharacterRows& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Class codes start at 1, so row 0 gets class 1 and row 1 class 2.
        const int classCode = static_cast<int>(i) + 1;
        chooseClass(rows[i], classCode);
        rows[i].name = std::string(classListText(classCode));
    }
    fillEmptyNames(rows);
}

void fillEmptyNames(TCharacterRows& rows) {
    for (TCharacterRow& row : rows) {
        if (row.classCode != noClass && row.name.empty()) {
            row.name = std::string(classListText(row.classCode));
        }
    }
}

bool anyCharacterChosen(const TCharacterRows& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const TCharacterRow& row) { return row.classCode != noClass; });
}

} // namespace sk
