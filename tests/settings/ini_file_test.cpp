/*
 * Checks that settings text can be parsed, looked up and edited without disturbing what the user
 * wrote. Parsing is tested by lookups and by getting the same bytes back, comments, spacing and
 * line endings included. Editing is tested by comparing the complete text before and after one
 * setValue, then parsing the result again. Both tests run over tables, so a new rule usually needs
 * just a new row.
 */
#include "session/settings/ini_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sk {
namespace {

struct Lookup {
    std::string section;
    std::string key;
    // nullopt stands for a key that isn't there, as distinct from a key present with nothing after
    // its equals sign.
    std::optional<std::string> value;
};

struct FileCase {
    std::string name;
    std::string text;
    std::vector<Lookup> lookups;
};

const std::vector<FileCase>& fileCases() {
    // Section and key names match in any case, and the first of duplicate keys wins: Sound=False
    // followed by sound=True reads False. A repeated section adds to the earlier one, so YourName
    // under [general] is found in "General". Keys before the first section belong to none. Blanks
    // inside a section name count, which keeps "Character 1" and "Character1" apart. Values aren't
    // unquoted or cut at a semicolon.
    static const std::vector<FileCase> cases{
        {"empty", "", {{"General", "Sound", std::nullopt}}},
        {"windows line endings with comments",
         "; Skirmark settings\r\n[General]\r\nSound=True\r\nYourName=Ann\r\n\r\n"
         "[Host 1]\r\nName=Bo\r\nIpAddress=10.0.0.5\r\nPort=2222\r\n",
         {{"General", "Sound", "True"},
          {"General", "YourName", "Ann"},
          {"Host 1", "IpAddress", "10.0.0.5"},
          {"Host 1", "Sound", std::nullopt},
          {"Host 2", "Name", std::nullopt}}},
        {"odd spacing",
         "  [ General ]  \n  Sound  =   yes  \n# a comment\nHostPort=\t3333\t\n",
         {{"General", "Sound", "yes"}, {"General", "HostPort", "3333"}}},
        {"no final line break", "[General]\nYourName=Ann", {{"General", "YourName", "Ann"}}},
        {"byte order mark", "\xEF\xBB\xBF[General]\r\nSound=1\r\n", {{"General", "Sound", "1"}}},
        {"mixed line endings",
         "[General]\r\nSound=True\nYourName=Ann\r\n",
         {{"General", "Sound", "True"}, {"General", "YourName", "Ann"}}},
        {"case, duplicates and stray lines",
         "orphan=1\n[General]\njunk line\n=nokey\nSound=False\nsound=True\n[general]\n"
         "YourName=Zed\n",
         {{"General", "orphan", std::nullopt},
          {"General", "Sound", "False"},
          {"GENERAL", "SOUND", "False"},
          {"General", "YourName", "Zed"}}},
        {"values taken whole",
         "[Host 1]\nName=a=b ; friend\nIpAddress=\nPort=\"2222\"\n",
         {{"Host 1", "Name", "a=b ; friend"},
          {"Host 1", "IpAddress", ""},
          {"Host 1", "Port", "\"2222\""}}},
        {"section names kept as written",
         "[Character 1]\nClass=2\n[Character1]\nClass=3\n",
         {{"Character 1", "Class", "2"}, {"Character1", "Class", "3"}}},
    };
    return cases;
}

TEST(IniFile, ReadsEachFileAsExpectedAndGivesItBackByteForByte) {
    for (const FileCase& c : fileCases()) {
        SCOPED_TRACE(c.name);
        const TIniFile file = TIniFile::parse(c.text);
        // The text must survive even for lines the parser makes nothing of, since saving one
        // setting writes the rest of the file back too.
        EXPECT_EQ(file.text(), c.text);
        for (const Lookup& lookup : c.lookups) {
            SCOPED_TRACE(lookup.section + "/" + lookup.key);
            EXPECT_EQ(file.value(lookup.section, lookup.key), lookup.value);
        }
    }
}

struct EditCase {
    std::string name;
    std::string before;
    std::string section;
    std::string key;
    std::string value;
    std::string after;
};

TEST(IniFile, ChangeTouchesOnlyItsOwnValue) {
    // A new key goes right after the section's last key, before the blank line and comments that
    // lead to the next section. A new section is set off by a blank line, after ending an
    // unfinished last line, and uses the line ending already found in the file. Each CR or LF in a
    // value becomes one blank, so "\r\n" gives two; otherwise the rest of the value would be read
    // back as a section of its own.
    const std::vector<EditCase> cases{
        {"value in place, spacing kept", "; c\r\n[General]\r\n  Sound  =   yes  \r\nX=1\r\n",
         "General", "Sound", "False", "; c\r\n[General]\r\n  Sound  =   False  \r\nX=1\r\n"},
        {"first of duplicate keys", "[General]\nSound=1\nSound=2\n", "general", "SOUND", "3",
         "[General]\nSound=3\nSound=2\n"},
        {"new key after the section's last key",
         "[General]\r\nSound=True\r\n\r\n; hosts\r\n[Host 1]\r\nName=Bo\r\n", "General", "YourName",
         "Ann",
         "[General]\r\nSound=True\r\nYourName=Ann\r\n\r\n; hosts\r\n[Host 1]\r\nName=Bo\r\n"},
        {"new key in an empty section", "[General]\n[Host 1]\n", "General", "Sound", "True",
         "[General]\nSound=True\n[Host 1]\n"},
        {"new section after a last line without break", "[General]\nSound=True", "Host 1", "Name",
         "Bo", "[General]\nSound=True\n\n[Host 1]\nName=Bo\n"},
        {"new section in the file's own line ending", "[General]\r\nSound=True\r\n", "Character 1",
         "Class", "2", "[General]\r\nSound=True\r\n\r\n[Character 1]\r\nClass=2\r\n"},
        {"empty file", "", "General", "Sound", "True", "[General]\nSound=True\n"},
        {"line breaks in a value become blanks", "[Host 1]\nName=x\n", "Host 1", "Name",
         "Eve\r\n[General]\nSound=True", "[Host 1]\nName=Eve  [General] Sound=True\n"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        TIniFile file = TIniFile::parse(c.before);
        file.setValue(c.section, c.key, c.value);
        EXPECT_EQ(file.text(), c.after);
        // The reparsed value is compared with file.value() and not with c.value, because the
        // line-break case stores a changed value. Memory and text must agree on it.
        EXPECT_EQ(TIniFile::parse(file.text()).value(c.section, c.key),
                  file.value(c.section, c.key));
    }
}

// Starts from an empty object without parsing. The second Name replaces the first in place, so it
// stays ahead of Port and no duplicate key appears.
TEST(IniFile, ValueSetTwiceReadsBackTheLatest) {
    TIniFile file;
    file.setValue("Host 1", "Name", "Bo");
    file.setValue("Host 1", "Port", "2222");
    file.setValue("Host 1", "Name", "Ann Marie");
    EXPECT_EQ(file.value("Host 1", "Name"), "Ann Marie");
    EXPECT_EQ(file.text(), "[Host 1]\nName=Ann Marie\nPort=2222\n");
}

} // namespace
} // namespace sk
