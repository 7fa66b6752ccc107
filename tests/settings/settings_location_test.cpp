#include "session/settings/settings_location.h"

#include <gtest/gtest.h>

#include "settings/temp_folder.h"

namespace sk {
namespace {

namespace fs = std::filesystem;
using testing_support::makeReadOnly;
using testing_support::runningAsRoot;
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

    TempFolder root;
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
    if (runningAsRoot()) {
        GTEST_SKIP() << "root can write to a read-only file";
    }
    writeFile(program() / "skirmark.ini", "[General]\n");
    makeReadOnly(program() / "skirmark.ini");
    const TSettingsLocation where = chooseSettingsLocation(program(), user());
    EXPECT_EQ(where.file, program() / "skirmark.ini");
    EXPECT_TRUE(where.warnReadOnly);
}

TEST_F(SettingsLocationTest, ReadOnlyProgramFolderUsesTheUserFolder) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root can write to a read-only folder";
    }
    makeReadOnly(program());
    EXPECT_EQ(chooseSettingsLocation(program(), user()).file, userFile());
    EXPECT_FALSE(chooseSettingsLocation(program(), user()).warnReadOnly);

    fs::create_directories(userFile().parent_path());
    writeFile(userFile(), "[General]\n");
    makeReadOnly(userFile());
    EXPECT_TRUE(chooseSettingsLocation(program(), user()).warnReadOnly);
}

TEST_F(SettingsLocationTest, WarnsWhenNoFolderCanTakeTheFile) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root can write to a read-only folder";
    }
    makeReadOnly(program());
    makeReadOnly(home());
    const TSettingsLocation where = chooseSettingsLocation(program(), user());
    EXPECT_EQ(where.file, userFile());
    EXPECT_TRUE(where.warnReadOnly);
}

} // namespace
} // namespace sk
