// The pictures and sounds made by the build: every name the game can ask for is there, in
// its form, and making them again gives the same bytes.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets/bmp_header.h"
#include "ui/assets/wav_info.h"

namespace sk {
namespace {

namespace fs = std::filesystem;

// Made on the first call and shared by the tests after that, so the data folder is located once
// per run.
const TAssetLocator& built() {
    static const TAssetLocator locator(SKIRMARK_DATA_DIR);
    return locator;
}

TEST(GeneratedAssets, EveryPictureIsThereInItsSizeAtBothScales) {
    ASSERT_TRUE(built().found());
    const auto missing = firstMissingAsset(built());
    // The message is put together only when the expectation fails, so the empty optional of a
    // passing run is never dereferenced.
    EXPECT_FALSE(missing) << missing->message();
    for (const TPictureEntry& entry : allPictures()) {
        for (int scale : {1, 2}) {
            const std::string path = scale == 1 ? built().picturePath(entry.fileName)
                                                : built().picture2xPath(entry.fileName);
            const auto info = readBmpInfo(path);
            // Stops the test here, because the lines below dereference the result. A 20 x 20
            // flight, for example, must measure 40 x 40 in its 2x file.
            ASSERT_TRUE(info) << path;
            EXPECT_EQ(info->width, entry.width * scale) << path;
            EXPECT_EQ(info->height, entry.height * scale) << path;
            EXPECT_EQ(info->bitsPerPixel, 24) << path;
        }
    }
}

// Flights, traps and buttons are drawn without their background: the transparent colour
// fills every corner and the figure covers a fair part of the picture. Characters are drawn
// whole, so the transparent colour must not appear in them at all.
TEST(GeneratedAssets, OnlyFiguresDrawnWithoutBackgroundCarryTheTransparentColour) {
    for (const TPictureEntry& entry : allPictures()) {
        for (int scale : {1, 2}) {
            const std::string path = scale == 1 ? built().picturePath(entry.fileName)
                                                : built().picture2xPath(entry.fileName);
            // Read as the window reads it.
            const QImage image = QImageReader(QString::fromStdString(path)).read();
            ASSERT_FALSE(image.isNull()) << path;
            // pixel() returns alpha in the top byte; the mask removes it so that an opaque pixel
            // can equal the plain RGB key.
            const auto rgb = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
            std::ptrdiff_t keyed = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    keyed += rgb(x, y) == kTransparentRgb;
            const auto all = std::ptrdiff_t{image.width()} * image.height();
            if (entry.kind == TPictureKind::character) {
                EXPECT_EQ(keyed, 0) << path;
                continue;
            }
            const int w = image.width() - 1, h = image.height() - 1;
            for (auto [x, y] : {std::pair{0, 0}, {w, 0}, {0, h}, {w, h}})
                EXPECT_EQ(rgb(x, y), kTransparentRgb) << path << " at " << x << "," << y;
            // At least a tenth of the picture must be figure. A 20 x 20 flight has 400 pixels and
            // a limit of 360, so 359 keyed pixels pass and 360 fail. Multiplying before dividing
            // keeps the integer limit exact.
            EXPECT_LT(keyed, all * 9 / 10) << path << " is nearly empty";
        }
    }
}

struct TSamples {
    TWavInfo info;
    std::vector<std::int16_t> values;
};

// Reads a file as 16-bit samples. A file that cannot be read gives empty values, which the caller
// must check before it uses them; the sample width is not checked here but in the test.
TSamples readSamples(const std::string& path) {
    TSamples s;
    const auto file = readWavFile(path);
    if (!file)
        return s;
    s.info = file->info;
    const std::uint8_t* bytes = file->bytes.data() + s.info.dataOffset;
    s.values.resize(s.info.dataBytes / 2);
    // WAV samples are stored low byte first. The bytes 0x00 and 0xFF join to 0xFF00, which the
    // cast to 16 bits turns into -256.
    for (std::size_t i = 0; i < s.values.size(); ++i)
        s.values[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    return s;
}

// How long a sound may last: the game waits for most sounds, and a flight lasts as long as
// the sound started before it.
std::pair<std::uint32_t, std::uint32_t> lengthBounds(const std::string& name) {
    // Both bounds are in milliseconds and inclusive. These three names are matched whole, before
    // the endings are tried.
    if (name == "newGame" || name == "winGame" || name == "loseGame")
        return {1000, 2500};
    const auto ends = [&](const std::string& tail) {
        // The length is tested first because the subtraction would wrap round for a name shorter
        // than the tail. In "knight\missile", 14 characters long, the 8 of the tail are compared
        // from position 6.
        return name.size() >= tail.size() &&
               name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends("\\missile") || ends("\\spellFly"))
        return {400, 900};
    return {200, 1200};
}

TEST(GeneratedAssets, EverySoundHasOneToThreeCleanVariantsOfItsLength) {
    for (const std::string& name : allSoundNames()) {
        SCOPED_TRACE(name);
        const std::vector<std::string> files = built().soundFiles(name);
        EXPECT_GE(files.size(), 1u);
        EXPECT_LE(files.size(), 3u);
        const auto [shortest, longest] = lengthBounds(name);
        for (const std::string& file : files) {
            SCOPED_TRACE(file);
            const TSamples s = readSamples(file);
            // front(), back() and the dereferenced extremes below need at least one sample, so an
            // unreadable or empty file must end the test here.
            ASSERT_FALSE(s.values.empty());
            EXPECT_EQ(s.info.format, 1);
            EXPECT_EQ(s.info.channels, 1);
            EXPECT_EQ(s.info.bitsPerSample, 16);
            EXPECT_GE(s.info.lengthMs(), shortest);
            EXPECT_LE(s.info.lengthMs(), longest);
            // No click at either end, no clipping, and not silent.
            EXPECT_LE(std::abs(s.values.front()), 64);
            EXPECT_LE(std::abs(s.values.back()), 64);
            const auto [low, high] = std::minmax_element(s.values.begin(), s.values.end());
            // The peak is the larger distance from zero: a low of -9000 and a high of 7000 give
            // 9000, which passes both limits. It is taken as int because the lowest 16-bit value,
            // -32768, has no positive counterpart in 16 bits.
            EXPECT_LT(std::max(-int{*low}, int{*high}), 32000);
            EXPECT_GT(std::max(-int{*low}, int{*high}), 8000);
        }
    }
}

// Maps each file's path relative to the root to its bytes, so trees in different places compare
// equal when their names and contents agree. Stamp files are left out of the comparison.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".stamp")
            continue;
        // Binary mode keeps the bytes as they are, without any translation of line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), root).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST(GeneratedAssets, MakingThemAgainGivesTheSameBytes) {
    const fs::path root =
        fs::temp_directory_path() /
        ("skirmark-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(root);
    std::map<std::string, std::string> runs[2];
    for (int run = 0; run < 2; ++run) {
        const fs::path out = root / std::to_string(run);
        const std::string quiet = " >/dev/null 2>&1";
        // Both tools write into the same run folder, each run into its own. The quotes keep paths
        // with spaces whole, and a status other than 0 ends the test before an incomplete tree is
        // compared.
        ASSERT_EQ(std::system((std::string("\"") + SKIRMARK_DRAW + "\" \"" + SKIRMARK_SVG_DIR +
                               "\" \"" + out.string() + "\"" + quiet)
                                  .c_str()),
                  0);
        ASSERT_EQ(
            std::system((std::string("\"") + SKIRMARK_SYNTH + "\" \"" + out.string() + "\"" + quiet)
                            .c_str()),
            0);
        runs[run] = filesUnder(out);
    }
    // The bytes are in memory by now, so the folder can go before the checks. When an ASSERT above
    // ends the test early the folder stays, and the next run with the same name clears it.
    fs::remove_all(root);
    // Without a lower limit, two runs that wrote nothing would count as equal.
    EXPECT_GT(runs[0].size(), 300u);
    // Compared inside EXPECT_TRUE so that a difference prints the short message and not the
    // contents of both maps.
    EXPECT_TRUE(runs[0] == runs[1]) << "two runs made different files";
    // And the build's own copy is the same.
    std::map<std::string, std::string> builtFiles;
    // The folder name is put back in front so that the keys match those of a run, which are
    // relative to its root. Other things in the data folder are ignored, but a tool that wrote to
    // a fourth folder would make the comparison fail.
    for (const char* folder : {"skGraphics", "skSounds", "icons"})
        for (auto& [name, bytes] : filesUnder(fs::path(SKIRMARK_DATA_DIR) / folder))
            builtFiles[(fs::path(folder) / name).string()] = bytes;
    EXPECT_TRUE(builtFiles == runs[0]) << "the build's assets are not what the sources make";
}

} // namespace
} // namespace sk
