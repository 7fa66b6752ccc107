/*
 * Feeds parseWavHeader wave files built byte by byte in memory, and readWavInfo one written to
 * disk. The helpers build on each other: numbers and tags go into chunks, and riff joins the
 * chunks into a file, so a test states only what matters to it. The refusal cases spoil a
 * well-formed file or leave out a part it needs.
 */
#include "ui/assets/wav_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace sk {
namespace {

using TBytes = std::vector<std::uint8_t>;

// Lowest byte first, as RIFF wants: 22050 is 0x5622 and becomes 22 56 00 00.
void put32(TBytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(TBytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void tag(TBytes& b, const char* t) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(t[i]));
}
void chunk(TBytes& b, const char* t, const TBytes& body) {
    tag(b, t);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start at even offsets. The size field keeps the unpadded length, so a body of 3 bytes
    // states 3 but takes up 4.
    if (body.size() % 2)
        b.push_back(0);
}
TBytes format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    TBytes f;
    // Format 1 is plain PCM.
    put16(f, 1);
    put16(f, channels);
    put32(f, rate);
    // Bytes per second, then bytes per sample frame: 176400 and 4 for 16-bit stereo at 44100.
    put32(f, rate * channels * bits / 8);
    put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    put16(f, bits);
    return f;
}
// A wave file of the given chunks, with a correct RIFF size.
TBytes riff(const std::vector<std::pair<const char*, TBytes>>& chunks) {
    TBytes body;
    tag(body, "WAVE");
    for (const auto& [t, b] : chunks)
        chunk(body, t, b);
    TBytes file;
    tag(file, "RIFF");
    // The RIFF size counts from "WAVE" on, without the 8 bytes of tag and size before it.
    put32(file, static_cast<std::uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::optional<TWavInfo> parse(const TBytes& b) {
    return parseWavHeader(b.data(), b.size());
}

TEST(WavInfo, ReadsAPlainMonoFile) {
    const auto info = parse(riff({{"fmt ", format(1, 22050, 16)}, {"data", TBytes(22050, 0)}}));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 22050u);
    EXPECT_EQ(info->bitsPerSample, 16);
    // 12 bytes of RIFF header, 8 + 16 of fmt chunk and 8 of data chunk header.
    EXPECT_EQ(info->dataOffset, 44u);
    EXPECT_EQ(info->dataBytes, 22050u);
    EXPECT_EQ(info->lengthMs(), 500u); // data size / byte rate
}

TEST(WavInfo, SkipsOtherChunksIncludingOddSizedOnes) {
    const auto info = parse(riff({{"LIST", TBytes(3, 'x')},
                                  {"fmt ", format(2, 44100, 16)},
                                  {"fact", TBytes(4, 0)},
                                  {"data", TBytes(44100 * 4 * 3 / 2, 0)}}));
    ASSERT_TRUE(info);
    // 264600 bytes at 176400 a second.
    EXPECT_EQ(info->lengthMs(), 1500u);
    // The first 4 is the 3-byte LIST body with its padding; without skipping the pad byte, each
    // later chunk would be read one byte early.
    EXPECT_EQ(info->dataOffset, 12u + 8u + 4u + 8u + 16u + 8u + 4u + 8u);
}

TEST(WavInfo, RefusesWhatIsNotAWholeWaveFile) {
    const TBytes good = riff({{"fmt ", format(1, 8000, 16)}, {"data", TBytes(800, 0)}});
    TBytes badTag = good;
    std::memcpy(badTag.data() + 8, "AVI ", 4);
    // One byte fewer than the data chunk claims.
    TBytes truncated(good.begin(), good.end() - 1);
    TBytes zeroRate = riff({{"fmt ", format(1, 0, 16)}, {"data", TBytes(8, 0)}});
    TBytes oddAlign = format(1, 8000, 16);
    oddAlign[12] = 3; // block size that does not match one 16-bit channel
    TBytes compressed = format(1, 8000, 16);
    compressed[0] = 2;
    // "only RIFF" stops one byte short of the 12-byte header. In "half a sample" 7 bytes do not
    // divide into 2-byte samples, though the chunk itself is padded correctly.
    const std::vector<std::pair<const char*, TBytes>> cases = {
        {"empty", {}},
        {"only RIFF", TBytes(good.begin(), good.begin() + 11)},
        {"not WAVE", badTag},
        {"data cut short", truncated},
        {"no fmt", riff({{"data", TBytes(8, 0)}})},
        {"fmt after data", riff({{"data", TBytes(8, 0)}, {"fmt ", format(1, 8000, 16)}})},
        {"no data", riff({{"fmt ", format(1, 8000, 16)}})},
        {"short fmt", riff({{"fmt ", TBytes(10, 1)}, {"data", TBytes(8, 0)}})},
        {"zero rate", zeroRate},
        {"odd block size", riff({{"fmt ", oddAlign}, {"data", TBytes(8, 0)}})},
        {"compressed", riff({{"fmt ", compressed}, {"data", TBytes(8, 0)}})},
        {"half a sample", riff({{"fmt ", format(1, 8000, 16)}, {"data", TBytes(7, 0)}})},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(parse(bytes));
    }
    TBytes huge = good;
    // Bytes 16 to 19 hold the fmt chunk's size; setting the lowest and highest turns 16 into
    // 0xFF0000FF.
    huge[4 + 4 + 4 + 4] = 0xFF; // a fmt chunk claiming more bytes than the file has
    huge[4 + 4 + 4 + 7] = 0xFF;
    EXPECT_FALSE(parse(huge));
    // A null pointer must be refused even with a size that promises data.
    EXPECT_FALSE(parseWavHeader(nullptr, 100));
}

TEST(WavInfo, ReadsFromAFileAndRefusesAMissingOne) {
    const auto path = std::filesystem::temp_directory_path() / "skirmark-wav-info-test.wav";
    const TBytes bytes = riff({{"fmt ", format(1, 16000, 16)}, {"data", TBytes(3200, 0)}});
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const auto info = readWavInfo(path.string());
    // Removed before the checks, so a failure leaves nothing behind, and the same path then serves
    // as the missing file.
    std::filesystem::remove(path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->lengthMs(), 100u);
    EXPECT_FALSE(readWavInfo(path.string()));
}

} // namespace
} // namespace sk
