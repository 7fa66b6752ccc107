/*
 * Checks the catalogue of picture and sound names, first by its lists alone and then against a
 * folder on disk. The list tests look for sample names and exact counts, so adding or dropping a
 * picture or sound makes a count fail until it is adjusted here. The fixture tests build a program
 * folder in the temporary directory, give it to a TAssetLocator and check which path
 * firstMissingAsset reports and why. They write pictures but no sounds, so a set counts as whole
 * there with an empty sound folder.
 */
#include "ui/assets/asset_catalogue.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <set>

#include "ui/assets/asset_locator.h"

namespace sk {
namespace {

// Name and kind must match in the same entry, so a picture listed under the wrong kind counts as
// absent.
bool hasPicture(const std::vector<TPictureEntry>& entries, const std::string& name,
                TPictureKind kind) {
    return std::any_of(entries.begin(), entries.end(), [&](const TPictureEntry& s) {
        return s.fileName == name && s.kind == kind;
    });
}

// The list comes from the game's constructors; these spot checks make sure it reaches every
// family of names: both colours, each class with its extras, weapons, flights and traps.
TEST(AssetCatalogue, ReachesEveryFamilyOfPictures) {
    const std::vector<TPictureEntry> rules = rulePictures();
    const std::vector<std::pair<std::string, TPictureKind>> expected = {
        {"DeadChar2.bmp", TPictureKind::character},
        {"KnightBlue2DamSmall.bmp", TPictureKind::character},
        {"AssassinPurple2i4.bmp", TPictureKind::character},
        {"AssassinBlue2p.bmp", TPictureKind::character},
        {"ClericPurple3Melee.bmp", TPictureKind::character},
        {"ClericBlue3regen.bmp", TPictureKind::character},
        {"SorcerorBlue2Shield.bmp", TPictureKind::character},
        {"SorcerorPurple2sword.bmp", TPictureKind::character},
        {"mace1.bmp", TPictureKind::weaponButton},
        {"ssword2d.bmp", TPictureKind::weaponButton},
        {"staffBlue1.bmp", TPictureKind::weaponButton},
        {"bowFlyBlueL.bmp", TPictureKind::flight},
        {"tdaggerFlyPurpleU.bmp", TPictureKind::flight},
        {"spellFlyBlueD.bmp", TPictureKind::flight},
        {"lifeDrainFlyPurpleR.bmp", TPictureKind::flight},
        {"fireballFlyL.bmp", TPictureKind::flight},
        {"lightningFlyD.bmp", TPictureKind::flight},
        {"sendAidFly.bmp", TPictureKind::flight},
        {"sendHealFly.bmp", TPictureKind::flight},
        {"HolySymbolBlue1.bmp", TPictureKind::trapSymbol},
        {"RunePurple1.bmp", TPictureKind::trapSymbol},
    };
    for (const auto& [name, kind] : expected)
        EXPECT_TRUE(hasPicture(rules, name, kind)) << name;
    // Each class's pictures in both colours, and one set of flights per colour and missile.
    const auto count = [&](TPictureKind kind) {
        return std::count_if(rules.begin(), rules.end(),
                             [&](const TPictureEntry& s) { return s.kind == kind; });
    };
    // The four classes have 4, 6, 6 and 8 pictures in each colour, 24 together; doubled, plus one
    // picture without a colour, that makes 49.
    EXPECT_EQ(count(TPictureKind::character), 2 * (4 + 6 + 6 + 8) + 1);
    EXPECT_EQ(count(TPictureKind::weaponButton), 2 * 6 + 6 - 1); // one mace for both colours
    // Four missiles in two colours and four directions make 32. Fireball and lightning add four
    // directions each without a colour, and the single pictures for aid and healing bring it to
    // 42.
    EXPECT_EQ(count(TPictureKind::flight), 2 * 4 * 4 + 4 + 4 + 2);
    EXPECT_EQ(count(TPictureKind::trapSymbol), 4);
}

TEST(AssetCatalogue, EveryPictureHasOneNameAndItsKindsSize) {
    const std::vector<TPictureEntry> all = allPictures();
    std::set<std::string> names;
    for (const TPictureEntry& entry : all) {
        // insert() reports false in `second` when the name is already in the set, which is how a
        // repeated file name shows.
        EXPECT_TRUE(names.insert(entry.fileName).second) << entry.fileName << " twice";
        EXPECT_GT(entry.width, 0) << entry.fileName;
        EXPECT_GT(entry.height, 0) << entry.fileName;
        // Window pictures each have a size of their own, so only the other kinds are held to one
        // size per kind.
        if (entry.kind != TPictureKind::window) {
            EXPECT_EQ(entry.width, pictureWidth(entry.kind)) << entry.fileName;
            EXPECT_EQ(entry.height, pictureHeight(entry.kind)) << entry.fileName;
        }
        EXPECT_EQ(entry.fileName.substr(entry.fileName.size() - 4), ".bmp");
    }
    EXPECT_EQ(pictureWidth(TPictureKind::character), 29);
    EXPECT_EQ(pictureHeight(TPictureKind::character), 40);
    EXPECT_EQ(pictureWidth(TPictureKind::flight), 20);
    EXPECT_EQ(pictureHeight(TPictureKind::flight), 20);
    EXPECT_TRUE(hasPicture(all, windowPictures::moveButton(1), TPictureKind::window));
    EXPECT_EQ(windowPictures::moveButton(8), "moveDR.bmp");
    // Direction codes run from 1 to 8; a code past the end gives an empty name instead of a file
    // that does not exist.
    EXPECT_EQ(windowPictures::moveButton(9), "");
}

TEST(AssetCatalogue, ListsEverySoundOnce) {
    const std::vector<std::string> sounds = allSoundNames();
    EXPECT_TRUE(std::is_sorted(sounds.begin(), sounds.end()));
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(sounds.begin(), sounds.end()).size(), sounds.size());
    // Class folders with the class's own events, and the single-word names.
    EXPECT_EQ(sounds.size(), 9u + 12u + 15u + 17u + 13u);
    for (const char* name : {"knight\\missile", "assassin\\surpriseFailed", "cleric\\lifeDrain",
                             "sorceress\\shieldHit", "sorceress\\teleport", "revealSuccess",
                             "speed", "endTurnAuto", "chatIn", "chatOut", "rematch", "soundOn"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), name), sounds.end()) << name;
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "dummySound"), sounds.end());
}

} // namespace
} // namespace sk

namespace sk {
namespace {

namespace fs = std::filesystem;

// A program folder whose pictures are plain grey bitmaps of the right sizes.
class FirstMissingAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders of the fixture's tests apart, and remove_all clears
        // whatever an interrupted run left under the same name. Both asset folders are made, still
        // without files, because the locator needs them to find the root.
        root = fs::temp_directory_path() /
               ("skirmark-missing-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "skGraphics" / "2x");
        fs::create_directories(root / "skSounds");
    }
    void TearDown() override { fs::remove_all(root); }
    // Writes every catalogue picture at both scales, overwriting what is there, so a second call
    // also repairs a file that a test has spoilt.
    void writeAll() {
        for (const TPictureEntry& entry : allPictures())
            for (int scale : {1, 2}) {
                const fs::path folder = root / "skGraphics" / (scale == 1 ? "" : "2x");
                writeGrey(folder / entry.fileName, entry.width * scale, entry.height * scale);
            }
    }
    // The ASSERT leaves only this function: a failed save is recorded as a failure, but writeAll
    // goes on with the next picture.
    static void writeGrey(const fs::path& path, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(0x808080);
        ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP")) << path;
    }
    fs::path root;
};

TEST_F(FirstMissingAssetTest, NamesTheFirstMissingPicture) {
    const TAssetLocator locator(root.string());
    const auto missing = firstMissingAsset(locator);
    ASSERT_TRUE(missing);
    // With no files in the folders, the search must stop at the first catalogue entry, and at its
    // normal scale before the 2x one.
    EXPECT_EQ(missing->path, locator.picturePath(allPictures().front().fileName));
    EXPECT_EQ(missing->message(), "Can't load the picture \"" + missing->path +
                                      "\": the file is missing. Reinstall Skirmark.");
}

TEST_F(FirstMissingAssetTest, AcceptsAWholeSetAndCatchesABrokenOrWrongSizedOne) {
    writeAll();
    const TAssetLocator locator(root.string());
    EXPECT_FALSE(firstMissingAsset(locator));

    const fs::path knight = root / "skGraphics" / "2x" / "KnightBlue2.bmp";
    // The cut file still exists and keeps the usual 54 bytes of BMP headers but hardly any pixels,
    // so finding the file or reading its headers is not enough to accept it.
    fs::resize_file(knight, 100);
    auto missing = firstMissingAsset(locator);
    ASSERT_TRUE(missing);
    // Compared as paths rather than strings, so a different way of writing the separators does not
    // matter.
    EXPECT_EQ(fs::path(missing->path), knight);
    EXPECT_EQ(missing->reason, "the file is not a readable Windows bitmap");

    // Restores the cut knight first; otherwise that file could be reported again instead of the
    // wrong-sized one. The 20 x 20 picture is readable, so only the comparison with the 29 x 40 of
    // its kind can refuse it.
    writeAll();
    writeGrey(root / "skGraphics" / "DeadChar2.bmp", 20, 20);
    missing = firstMissingAsset(locator);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->reason, "the picture is 20 x 20 pixels, not 29 x 40");
}

TEST_F(FirstMissingAssetTest, SaysSoWhenNoAssetFolderIsFound) {
    // Losing one of the two folders is enough for the root not to count as found. The locator is
    // made after the removal, and the report then names the picture folder rather than a single
    // file.
    fs::remove_all(root / "skSounds");
    const auto missing = firstMissingAsset(TAssetLocator(root.string()));
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->path, "skGraphics");
}

} // namespace
} // namespace sk
