/*
 * Checks, on small folder trees built on disk, where a TAssetLocator finds pictures, sounds and
 * icons, and what planSound makes of a sound name. Each test gets an empty root, lays out its
 * files with makeAssets, touch or plain folders, and then asks a locator built on root or a folder
 * under it. Files hold a single byte, so the results rest on names and places, not on content. The
 * sound plan tests reuse the same tree and add a seeded TSoundChooser.
 */
#include "ui/assets/asset_locator.h"

#include <set>

#include "ui/assets/sound_chooser.h"
#include "ui/assets/sound_plan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sk {
namespace {

namespace fs = std::filesystem;

// A program folder of its own for each test, removed afterwards.
class AssetLocatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name but not its suite's, so tests of both suites in this
        // file need different names to run side by side.
        root = fs::temp_directory_path() /
               ("skirmark-locator-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since a stray file would show up in the
        // listings.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static void touch(const fs::path& file) {
        // An ofstream does not create folders, so the parents must exist before the file is
        // opened.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    // The two asset folders under base, with knight/Select holding two variants and
    // newGame holding none.
    static void makeAssets(const fs::path& base) {
        fs::create_directories(base / "skGraphics");
        // Written in reverse order and with mixed-case extensions, so that a listing must sort and
        // must ignore the extension's case.
        touch(base / "skSounds" / "knight" / "Select" / "b.WAV");
        touch(base / "skSounds" / "knight" / "Select" / "a.wav");
        touch(base / "skSounds" / "knight" / "Select" / "notes.txt");
        // A folder with a sound file's extension, which a listing by name alone would take for a
        // third variant.
        fs::create_directories(base / "skSounds" / "knight" / "Select" / "sub.wav");
        fs::create_directories(base / "skSounds" / "newGame");
    }

    fs::path root;
};

TEST_F(AssetLocatorTest, FindsTheFoldersBesideTheProgram) {
    makeAssets(root);
    const TAssetLocator locator(root.string() + "/");
    ASSERT_TRUE(locator.found());
    // Paths compare part by part, so a doubled separator after the trailing slash given above
    // makes no difference.
    EXPECT_EQ(fs::path(locator.graphicsFolder()), root / "skGraphics");
    EXPECT_EQ(fs::path(locator.soundsFolder()), root / "skSounds");
    // Neither picture exists here: the locator only composes the path.
    EXPECT_EQ(fs::path(locator.picturePath("KnightBlue2.bmp")),
              root / "skGraphics" / "KnightBlue2.bmp");
    EXPECT_EQ(fs::path(locator.picture2xPath("KnightBlue2.bmp")),
              root / "skGraphics" / "2x" / "KnightBlue2.bmp");
}

TEST_F(AssetLocatorTest, FindsTheInstalledLayout) {
    fs::create_directories(root / "bin");
    makeAssets(root / "share" / "skirmark");
    const TAssetLocator locator((root / "bin").string());
    ASSERT_TRUE(locator.found());
    // Compares the folders reached rather than the text, because a path found from bin may run
    // through "..".
    EXPECT_TRUE(
        fs::equivalent(locator.graphicsFolder(), root / "share" / "skirmark" / "skGraphics"));
    EXPECT_EQ(locator.soundFiles("knight\\select").size(), 2u);
}

TEST_F(AssetLocatorTest, PrefersTheFoldersBesideTheProgram) {
    fs::create_directories(root / "bin");
    makeAssets(root / "bin");
    makeAssets(root / "share" / "skirmark");
    EXPECT_EQ(fs::path(TAssetLocator((root / "bin").string()).graphicsFolder()),
              root / "bin" / "skGraphics");
}

TEST_F(AssetLocatorTest, NeedsBothFolders) {
    // With skSounds absent the locator must count as not found, and sound lookups must still
    // answer with nothing.
    fs::create_directories(root / "skGraphics");
    const TAssetLocator locator(root.string());
    EXPECT_FALSE(locator.found());
    EXPECT_FALSE(locator.soundFolder("newGame"));
    EXPECT_TRUE(locator.soundFiles("newGame").empty());
}

TEST_F(AssetLocatorTest, MatchesSoundNamesIgnoringCaseWithEitherSeparator) {
    makeAssets(root);
    const TAssetLocator locator(root.string());
    const fs::path expected = root / "skSounds" / "knight" / "Select";
    // The last name has two separators in a row; the empty part between them is skipped.
    for (const char* name :
         {"knight\\select", "KNIGHT\\SELECT", "Knight/sElEcT", "knight\\\\select"}) {
        SCOPED_TRACE(name);
        const auto folder = locator.soundFolder(name);
        ASSERT_TRUE(folder);
        // The result has the spelling on disk, knight/Select, not the spelling asked for.
        EXPECT_EQ(fs::path(*folder), expected);
    }
}

TEST_F(AssetLocatorTest, ListsOnlyWaveFilesSorted) {
    makeAssets(root);
    const std::vector<std::string> files =
        TAssetLocator(root.string()).soundFiles("knight\\select");
    // Of the four entries, notes.txt fails on its extension and sub.wav on being a folder.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(fs::path(files[0]).filename(), "a.wav");
    EXPECT_EQ(fs::path(files[1]).filename(), "b.WAV");
}

TEST_F(AssetLocatorTest, AnEmptyFolderExistsButHoldsNoFile) {
    makeAssets(root);
    const TAssetLocator locator(root.string());
    // The folder is found though it holds nothing. planSound relies on this difference: an empty
    // folder is passed over quietly, a missing one is reported.
    EXPECT_TRUE(locator.soundFolder("NEWGAME"));
    EXPECT_TRUE(locator.soundFiles("newGame").empty());
}

TEST_F(AssetLocatorTest, AMissingFolderHasItsMessage) {
    makeAssets(root);
    const TAssetLocator locator(root.string());
    // "..\\skSounds" would lead back to the sounds folder if ".." were followed, so it must match
    // nothing.
    for (const char* name : {"knight\\runAway", "wizard\\select", "..\\skSounds", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(locator.soundFolder(name));
        EXPECT_TRUE(locator.soundFiles(name).empty());
    }
    // The message shows the whole path in capitals, the part above the sounds folder included,
    // with the name's backslash turned into a slash.
    std::string upperRoot = (root / "skSounds").string();
    for (char& c : upperRoot)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(locator.missingSoundMessage("knight\\runAway"),
              "Can't find \"" + upperRoot + "/KNIGHT/RUNAWAY\" directory.");
}

} // namespace
} // namespace sk

namespace sk {
namespace {

// A suite name of its own, with the folder set-up and helpers of the locator tests.
class SoundPlanTest : public AssetLocatorTest {};

TEST_F(SoundPlanTest, PlaysOneVariantOfAnExistingFolder) {
    makeAssets(root);
    const TAssetLocator locator(root.string());
    TSoundChooser chooser(3);
    std::set<std::string> chosen;
    // Alternates waiting and not waiting, which must not change the plan when a file exists. The
    // fixed seed makes the 40 picks the same in each run, and both variants must turn up.
    for (int i = 0; i < 40; ++i) {
        const TSoundPlan plan = planSound(locator, chooser, "Knight\\Select", i % 2 == 0);
        ASSERT_EQ(plan.kind, TSoundPlan::TKind::play);
        chosen.insert(fs::path(plan.file).filename().string());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"a.wav", "b.WAV"}));
}

TEST_F(SoundPlanTest, StandsInForAMissingEmptyOrDummySound) {
    makeAssets(root);
    const TAssetLocator locator(root.string());
    TSoundChooser chooser(3);
    struct TCase {
        const char* name;
        bool wait;
        TSoundPlan::TKind kind;
        std::uint32_t pauseMs;
    };
    // With no file to play, a waiting caller gets a pause of 1000 ms and one that does not wait
    // gets nothing. dummySound has no folder either, yet is treated like the empty newGame, while
    // knight\charDie is reported as missing whether or not the caller waits.
    const TCase cases[] = {
        {"newGame", true, TSoundPlan::TKind::pause, 1000},
        {"newGame", false, TSoundPlan::TKind::nothing, 0},
        {"dummySound", true, TSoundPlan::TKind::pause, 1000},
        {"dummySound", false, TSoundPlan::TKind::nothing, 0},
        {"knight\\charDie", true, TSoundPlan::TKind::missingFolder, 0},
        {"knight\\charDie", false, TSoundPlan::TKind::missingFolder, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.wait ? " waiting" : ""));
        const TSoundPlan plan = planSound(locator, chooser, c.name, c.wait);
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_EQ(plan.pauseMs, c.pauseMs);
        EXPECT_TRUE(plan.file.empty());
        if (c.kind == TSoundPlan::TKind::missingFolder) {
            EXPECT_EQ(plan.message, locator.missingSoundMessage(c.name));
        }
    }
}

// A build's icons lie beside the program; an installed copy's in ../share. Folders without
// the icon and other files are passed over.
TEST_F(AssetLocatorTest, IconFilesComeFromTheBuildOrTheSharedFolder) {
    const fs::path games = root / "games";
    fs::create_directories(games);
    EXPECT_TRUE(TAssetLocator(games.string()).iconFiles().empty());
    // 48x48 is made before 16x16, yet the list must come back in path order.
    touch(root / "share" / "icons" / "hicolor" / "48x48" / "apps" / "skirmark.png");
    touch(root / "share" / "icons" / "hicolor" / "16x16" / "apps" / "skirmark.png");
    touch(root / "share" / "icons" / "hicolor" / "16x16" / "apps" / "other.png");
    fs::create_directories(root / "share" / "icons" / "hicolor" / "scalable" / "apps");
    const std::vector<std::string> installed = TAssetLocator(games.string()).iconFiles();
    ASSERT_EQ(installed.size(), 2U);
    EXPECT_EQ(installed[0], (root / "share/icons/hicolor/16x16/apps/skirmark.png").string());
    EXPECT_EQ(installed[1], (root / "share/icons/hicolor/48x48/apps/skirmark.png").string());

    // Icons beside the program replace the shared ones rather than join them: one file is listed
    // though ../share still holds two.
    touch(games / "icons" / "hicolor" / "64x64" / "apps" / "skirmark.png");
    EXPECT_EQ(TAssetLocator(games.string()).iconFiles(),
              std::vector<std::string>{(games / "icons/hicolor/64x64/apps/skirmark.png").string()});
}

} // namespace
} // namespace sk
