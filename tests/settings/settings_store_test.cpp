/*
 * Checks how the settings store reads values from an INI file and how its writes come back to that
 * file. The reading tests build a small file, open a store over it and compare what the typed
 * reads return. The writing tests compare the file byte for byte after each step, so line ends,
 * spacing and section order count as part of the result. Later tests block the usual way of
 * saving, through a directory in the way or through ReadOnlyPlaces, whose check() is handed to the
 * store and must be told of a place with add().
 */
#include "session/settings/settings_store.h"

#include "session/settings/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/temp_folder.h"

namespace sk {
namespace {

using testing_support::readFile;
using testing_support::ReadOnlyPlaces;
using testing_support::TempFolder;
using testing_support::writeFile;

// A store over a file that holds one value of section "General".
class StoredValue {
public:
    // The file is written first and the store opened over it afterwards, replacing the default one
    // that store_ began with. The body may call file() because folder_ is a member and so already
    // exists here.
    explicit StoredValue(const std::string& line) {
        writeFile(file(), "[General]\r\n" + line + "\r\n");
        store_ = TSettingsStore(file());
    }
    // The reference is good only while this object lives. The tests call it on a temporary, which
    // lasts to the end of the full expression, so the read must be in that same expression.
    const TSettingsStore& store() const { return store_; }

private:
    std::filesystem::path file() const { return folder_.path() / "skirmark.ini"; }
    TempFolder folder_;
    TSettingsStore store_;
};

// The value is compared as text without regard to case, not as a number: "1" is true but "01" and
// "2" are false. Blanks around the key and the value are ignored, as "Sound =  1 " shows, and a
// missing key reads as false.
TEST(SettingsStore, BooleansReadTrueOnlyForTrueYesAndOne) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"Sound=True", true}, {"Sound=TRUE", true}, {"Sound=true", true},  {"Sound=yes", true},
        {"Sound=YeS", true},  {"Sound=1", true},    {"Sound =  1 ", true}, {"Sound=False", false},
        {"Sound=0", false},   {"Sound=01", false},  {"Sound=2", false},    {"Sound=Y", false},
        {"Sound=on", false},  {"Sound=", false},    {"Other=True", false},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(StoredValue(line).store().readBool("General", "Sound"), expected);
    }
}

// Resuming a lost match is on unless the file switches it off.
TEST(SettingsStore, ResumingIsOnUnlessSwitchedOff) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"Other=0", true},
        {"ResumeLostMatches=1", true},
        {"ResumeLostMatches=0", false},
        {"ResumeLostMatches=False", false},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(loadResumeLostMatches(StoredValue(line).store()), expected);
    }
}

// The default 2222 is for a missing key only. A key whose value is no whole number goes through
// the boolean rule instead: "yes" gives 1, while "abc", "12abc" and an empty value give 0.
// 99999999999 is too large for a 32-bit int and ends as 0 too, not as a clipped number.
TEST(SettingsStore, IntegersFallBackByTheBooleanRule) {
    const std::vector<std::pair<std::string, int>> cases{
        {"HostPort=3333", 3333}, {"HostPort=-5", -5},         {"HostPort=abc", 0},
        {"HostPort=True", 1},    {"HostPort=yes", 1},         {"HostPort=", 0},
        {"HostPort=12abc", 0},   {"HostPort=99999999999", 0}, {"Other=7", 2222},
    };
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(StoredValue(line).store().readInt("General", "HostPort", 2222), expected);
    }
}

// The limit counts characters, not bytes. Of 300 two-byte characters 255 remain, which is 510
// bytes; a cut at 255 bytes would split the 128th character.
TEST(SettingsStore, TextIsCutAt255Characters) {
    const std::string ascii(300, 'a');
    EXPECT_EQ(StoredValue("YourName=" + ascii).store().readString("General", "YourName"),
              ascii.substr(0, 255));
    std::string wide;
    for (int i = 0; i < 300; ++i) {
        wide += "\xC3\xA9"; // two bytes, one character
    }
    EXPECT_EQ(StoredValue("YourName=" + wide).store().readString("General", "YourName"),
              wide.substr(0, 510));
    EXPECT_EQ(StoredValue("Other=x").store().readString("General", "YourName", "dflt"), "dflt");
}

// The count is in UTF-8 characters: "Grü" is three characters in four bytes, and the die is one
// character in four bytes. A count beyond the end gives the whole text.
TEST(SettingsStore, FirstCharactersNeverCutsACharacter) {
    EXPECT_EQ(firstCharacters("Grüße", 3), "Grü");
    EXPECT_EQ(firstCharacters("Grüße", 10), "Grüße");
    EXPECT_EQ(firstCharacters("🎲🎲", 1), "🎲");
    EXPECT_EQ(firstCharacters("abc", 0), "");
}

// A changed value is replaced within its line, so "Sound = " keeps its blanks, and the comment
// line stays. A new key is added at the end of its section without blanks and takes the CRLF line
// ends of the file.
TEST(SettingsStore, WritesReachTheFileAtOnceAndLeaveTheRestAlone) {
    TempFolder folder;
    const auto file = folder.path() / "skirmark.ini";
    writeFile(file, "; mine\r\n[General]\r\nSound = False\r\n");
    TSettingsStore store(file);
    EXPECT_TRUE(store.writeBool("General", "Sound", true));
    EXPECT_TRUE(store.writeInt("General", "HostPort", 3333));
    EXPECT_EQ(readFile(file), "; mine\r\n[General]\r\nSound = True\r\nHostPort=3333\r\n");
}

TEST(SettingsStore, TwoCopiesOnOneFileKeepEachOthersWrites) {
    TempFolder folder;
    const auto file = folder.path() / "skirmark.ini";
    TSettingsStore first(file);
    TSettingsStore second(file);
    first.writeBool("General", "Sound", true);
    // The second store was opened before Sound was written, so a save of just what it knew at that
    // time would drop Sound.
    second.writeString("General", "YourName", "Dee");
    first.writeInt("General", "HostPort", 3000);
    // Each store is asked only for a value that the other wrote before this one's own last write.
    // HostPort is left out for the second store, which has not written since.
    EXPECT_TRUE(second.readBool("General", "Sound"));
    EXPECT_EQ(first.readString("General", "YourName"), "Dee");
    // A store opened now has only the file to go by, so these reads prove that all three values
    // were saved and not just held in memory.
    const TSettingsStore fresh(file);
    EXPECT_TRUE(fresh.readBool("General", "Sound"));
    EXPECT_EQ(fresh.readString("General", "YourName"), "Dee");
    EXPECT_EQ(fresh.readInt("General", "HostPort", 0), 3000);
}

TEST(SettingsStore, BatchReachesTheFileInOneSaveAtItsEnd) {
    TempFolder folder;
    const auto file = folder.path() / "skirmark.ini";
    TSettingsStore other(file);
    other.writeBool("General", "Sound", true);
    TSettingsStore store(file);
    other.writeString("General", "YourName", "Dee"); // after this store last read the file
    // Writes made inside the callback are held back until it returns, and the result tells whether
    // the save at the end worked. That save must also take in YourName, which the other store
    // added in the meantime.
    const bool saved = store.writeBatch([&] {
        store.writeInt("Host 1", "Port", 2222);
        store.writeString("Host 1", "Name", "Ann");
        EXPECT_EQ(readFile(file), "[General]\nSound=True\nYourName=Dee\n");
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(readFile(file),
              "[General]\nSound=True\nYourName=Dee\n\n[Host 1]\nPort=2222\nName=Ann\n");
}

// Opening a store over a path that does not exist is no error: reads give their defaults. The
// first write creates both missing folder levels and then the file, with plain "\n" line ends.
TEST(SettingsStore, FileInAMissingFolderIsCreatedOnFirstWrite) {
    TempFolder folder;
    const auto file = folder.path() / "config" / "skirmark" / "skirmark.ini";
    TSettingsStore store(file);
    EXPECT_FALSE(store.readBool("General", "Sound"));
    EXPECT_TRUE(store.writeBool("General", "Sound", true));
    EXPECT_EQ(readFile(file), "[General]\nSound=True\n");
}

TEST(SettingsStore, WriteToAReadOnlyFileIsKeptForThisRunOnly) {
    TempFolder folder;
    const auto file = folder.path() / "skirmark.ini";
    writeFile(file, "[General]\nSound=False\n");
    ReadOnlyPlaces readOnly;
    readOnly.add(file);
    TSettingsStore store(file, readOnly.check());
    // False means that the value did not reach the file. The store still takes the new value, so
    // the next read gives true while the file keeps False.
    EXPECT_FALSE(store.writeBool("General", "Sound", true));
    EXPECT_TRUE(store.readBool("General", "Sound"));
    EXPECT_EQ(readFile(file), "[General]\nSound=False\n");
}

// With no file to save to, a write still counts as successful, and text() gives what a file would
// hold.
TEST(SettingsStore, WithoutAFileSettingsLiveInMemory) {
    TSettingsStore store;
    EXPECT_EQ(store.readInt("General", "HostPort", 2222), 2222);
    EXPECT_TRUE(store.writeInt("General", "HostPort", 4000));
    EXPECT_EQ(store.readInt("General", "HostPort", 2222), 4000);
    EXPECT_EQ(store.text(), "[General]\nHostPort=4000\n");
}

} // namespace
} // namespace sk

namespace sk {
namespace {

// A save whose new file cannot be made beside the old one overwrites the old one in place,
// and leaves nothing else behind.
TEST(SettingsStore, ASaveThatCannotMakeItsNewFileWritesInPlace) {
    TempFolder folder;
    const auto file = folder.path() / "skirmark.ini";
    writeFile(file, "[General]\nSound=False\n");
    std::filesystem::create_directory(folder.path() / "skirmark.ini.saving"); // in the way
    TSettingsStore store(file);
    EXPECT_TRUE(store.writeBool("General", "Sound", true));
    EXPECT_EQ(readFile(file), "[General]\nSound=True\n");
    EXPECT_TRUE(store.saveError().empty());

    // With the way clear, the next save works as well and must not leave its temporary file
    // behind.
    std::filesystem::remove(folder.path() / "skirmark.ini.saving");
    EXPECT_TRUE(store.writeInt("General", "HostPort", 3000));
    EXPECT_EQ(readFile(file), "[General]\nSound=True\nHostPort=3000\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "skirmark.ini.saving"));
}

// A program folder that takes no new files, with a settings file the user may write.
class ReadOnlyFolderStore : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so marks do not carry over. Only the folder
    // is marked here; a test that needs the file refused too adds it itself.
    ReadOnlyFolderStore() {
        writeFile(file(), "[General]\nSound=False\n");
        readOnly.add(folder.path());
    }
    std::filesystem::path file() const { return folder.path() / "skirmark.ini"; }

    TempFolder folder;
    ReadOnlyPlaces readOnly;
};

TEST_F(ReadOnlyFolderStore, SettingsAreWrittenInPlace) {
    TSettingsStore store(file(), readOnly.check());
    EXPECT_TRUE(store.writeBool("General", "Sound", true));
    EXPECT_TRUE(store.writeBatch([&] { store.writeString("Host 1", "Name", "Ann"); }));
    EXPECT_EQ(readFile(file()), "[General]\nSound=True\n\n[Host 1]\nName=Ann\n");
    EXPECT_TRUE(store.saveError().empty());
    EXPECT_TRUE(TSettingsStore(file()).readBool("General", "Sound"));
}

// When the file cannot be written either, the old file stays whole and the user is told
// once, however many settings are lost after it.
TEST_F(ReadOnlyFolderStore, WhenTheFileIsReadOnlyTooTheUserIsToldOnce) {
    readOnly.add(file());
    TSettingsStore store(file(), readOnly.check());
    std::vector<std::string> told;
    // Set before the first write, because only the first failed save calls it.
    store.onFirstSaveFailure = [&told](const std::string& text) { told.push_back(text); };
    EXPECT_FALSE(store.writeBool("General", "Sound", true));
    EXPECT_FALSE(store.writeInt("General", "HostPort", 3000));
    EXPECT_FALSE(store.writeBatch([&] { store.writeString("Host 1", "Name", "Ann"); }));
    EXPECT_EQ(readFile(file()), "[General]\nSound=False\n");
    // ASSERT stops the test here if nothing was told, since told[0] below would then be out of
    // range.
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0], store.saveError());
    EXPECT_NE(told[0].find("Could not save the settings to " + file().string()), std::string::npos);
    EXPECT_TRUE(store.readBool("General", "Sound")); // kept for this run
}

// There is no old file to overwrite in place and the folder takes no new one, so both ways of
// saving fail.
TEST_F(ReadOnlyFolderStore, ANewFileThatCannotBeMadeIsReported) {
    const auto missing = folder.path() / "other.ini";
    TSettingsStore store(missing, readOnly.check());
    EXPECT_FALSE(store.writeBool("General", "Sound", true));
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(store.saveError().empty());
}

} // namespace
} // namespace sk

namespace sk {
namespace {

// A file from an older copy, written in the Windows code page, reads as UTF-8; the file is
// rewritten in UTF-8 only by the next save.
TEST(SettingsStore, AnEightBitNameReadsAsUtf8AndTheFileWaitsForTheNextSave) {
    TempFolder folder;
    const auto file = folder.path() / "skirmark.ini";
    writeFile(file, "[General]\nYourName=Zo\xEB\n");
    TSettingsStore store(file);
    EXPECT_EQ(store.readString("General", "YourName"), "Zo\xC3\xAB");
    EXPECT_EQ(readFile(file), "[General]\nYourName=Zo\xEB\n");
    // The text written equals the text just read, yet the save must still happen: it turns the
    // single byte EB into the UTF-8 pair C3 AB.
    EXPECT_TRUE(store.writeString("General", "YourName", store.readString("General", "YourName")));
    EXPECT_EQ(readFile(file), "[General]\nYourName=Zo\xC3\xAB\n");
}

} // namespace
} // namespace sk
