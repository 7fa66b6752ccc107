#include "session/settings/settings_location.h"

#include <gtest/gtest.h>

#include "settings/temp_folder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadOnlyPlaces;
using testing_support::TempFolder;
using testing_support::writeFile;

// A program folder and a home folder inside one temporary folder.
class SettingsLocationTest : public ::testing::Test {
protected:
    SettingsLocationTest() {
        fs::create_directories(program());
        fs::create_directories(home());
    }
    fs::path program() const { return root.path() / "opt" / "skirmark"; }
    fs::path home() const { return root.path() / "home"; }
    fs::path userFile() const { return home() / ".config" / "skirmark" / "skirmark.ini"; }
    TUserFolders user() const { return TUserFolders{"", home().string()}; }
    TSettingsLocation chosen() const {
        return chooseSettingsLocation(program(), user(), readOnly.check());
    }

    TempFolder root;
    ReadOnlyPlaces readOnly;
};

TEST_F(SettingsLocationTest, WritableProgramFolderKeepsTheFileBesideTheProgram) {
    EXPECT_EQ(chooseSettingsLocation(program(), user()).file, program() / "skirmark.ini");
    EXPECT_FALSE(chooseSettingsLocation(program(), user()).warnReadOnly); // a first start
    writeFile(program() / "skirmark.ini", "[General]\n");
    EXPECT_EQ(chooseSettingsLocation(program(), user()).file, program() / "skirmark.ini");
    EXPECT_FALSE(chooseSettingsLocation(program(), user()).warnReadOnly);
}

TEST_F(SettingsLocationTest, MissingProgramFolderUsesTheUserFolder) {
    const TSettingsLocation where = chooseSettingsLocation(root.path() / "gone", user());
    EXPECT_EQ(where.file, userFile());
    EXPECT_FALSE(where.warnReadOnly); // its folders can be created
}

TEST_F(SettingsLocationTest, ConfigHomeComesFromXdgWhenItIsAbsolute) {
    const fs::path missing = root.path() / "gone";
    const fs::path xdg = root.path() / "xdg";
    EXPECT_EQ(chooseSettingsLocation(missing, {xdg.string(), home().string()}).file,
              xdg / "skirmark" / "skirmark.ini");
    EXPECT_EQ(chooseSettingsLocation(missing, {"relative/xdg", home().string()}).file, userFile());
    const TSettingsLocation nowhere = chooseSettingsLocation(missing, {"", ""});
    EXPECT_EQ(nowhere.file, missing / "skirmark.ini");
    EXPECT_TRUE(nowhere.warnReadOnly);
}

TEST_F(SettingsLocationTest, ReadOnlyFileBesideTheProgramIsUsedWithAWarning) {
    writeFile(program() / "skirmark.ini", "[General]\n");
    readOnly.add(program() / "skirmark.ini");
    EXPECT_EQ(chosen().file, program() / "skirmark.ini");
    EXPECT_TRUE(chosen().warnReadOnly);
}

// A writable file in a folder that takes no new files stays in use, without a warning: the
// settings are written over it in place.
TEST_F(SettingsLocationTest, WritableFileInAReadOnlyProgramFolderIsUsed) {
    writeFile(program() / "skirmark.ini", "[General]\n");
    readOnly.add(program());
    EXPECT_EQ(chosen().file, program() / "skirmark.ini");
    EXPECT_FALSE(chosen().warnReadOnly);
}

TEST_F(SettingsLocationTest, ReadOnlyProgramFolderUsesTheUserFolder) {
    readOnly.add(program());
    EXPECT_EQ(chosen().file, userFile());
    EXPECT_FALSE(chosen().warnReadOnly);

    fs::create_directories(userFile().parent_path());
    writeFile(userFile(), "[General]\n");
    readOnly.add(userFile());
    EXPECT_TRUE(chosen().warnReadOnly);
}

TEST_F(SettingsLocationTest, WarnsWhenNoFolderCanTakeTheFile) {
    readOnly.add(program());
    readOnly.add(home());
    const TSettingsLocation where = chosen();
    EXPECT_EQ(where.file, userFile());
    EXPECT_TRUE(where.warnReadOnly);
}

// An installed copy finds its data in ../share/skirmark; even with its program folder writable
// (root) and a file already beside the program, its settings go to the user's folder.
TEST_F(SettingsLocationTest, CopyWithSharedDataNeverWritesBesideTheProgram) {
    const fs::path games = root.path() / "prefix" / "games";
    fs::create_directories(games);
    fs::create_directories(root.path() / "prefix" / "share" / "skirmark" / "skGraphics");
    EXPECT_TRUE(isInstalledCopy(games));
    EXPECT_EQ(chooseSettingsLocation(games, user()).file, userFile());
    writeFile(games / "skirmark.ini", "[General]\n");
    EXPECT_EQ(chooseSettingsLocation(games, user()).file, userFile());
    EXPECT_FALSE(chooseSettingsLocation(games, user()).warnReadOnly);

    // A build folder holding its own data keeps the file beside it.
    fs::create_directories(games / "skGraphics");
    EXPECT_FALSE(isInstalledCopy(games));
    EXPECT_EQ(chooseSettingsLocation(games, user()).file, games / "skirmark.ini");
}

TEST(InstalledCopy, ProgramsUnderASystemPrefixAreInstalled) {
    const struct {
        const char* folder;
        bool installed;
    } cases[] = {
        {"/usr/games", true},        {"/usr/bin/", true},
        {"/usr/local/games", true},  {"/bin", true},
        {"/usr/games/../bin", true}, {"/usrlocal/bin", false},
        {"/opt/skirmark", false},    {"/home/ann/skirmark/", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isInstalledCopy(c.folder), c.installed) << c.folder;
    }
}

// The system's own answer, where the test can know it without being root.
TEST_F(SettingsLocationTest, TheSystemCheckSeesAWritableFolderAndAMissingOne) {
    EXPECT_TRUE(systemAllowsWriting(program()));
    EXPECT_FALSE(systemAllowsWriting(root.path() / "gone"));
}

} // namespace
} // namespace sk
