#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sk {

// What the header of a wave file says about its sound.
struct TWavInfo {
    std::uint16_t format = 0; // 1 PCM, 3 floating point, 0xFFFE extensible
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint32_t dataOffset = 0; // where the samples begin in the file
    std::uint32_t dataBytes = 0;
    // Length of the sound: data size / byte rate, in whole milliseconds.
    std::uint32_t lengthMs() const;
};

// Reads a RIFF/WAVE header: the "fmt " and "data" chunks in any order among other chunks.
// Refuses (nullopt) anything that is not a whole, consistent wave file: a short or truncated
// file, a data chunk that runs past the end, a zero byte rate, a block size that does not
// match the channels and bits.
std::optional<TWavInfo> parseWavHeader(const std::uint8_t* bytes, std::size_t size);

// A whole wave file in memory with its checked header; the samples are
// bytes[info.dataOffset, info.dataOffset + info.dataBytes).
struct TWavFile {
    TWavInfo info;
    std::vector<std::uint8_t> bytes;
};

// Reads a wave file of at most 64 MB (sound effects are far smaller) and checks its header.
// The one reader of wave files: for the sounds' lengths, the mixer's samples and the tools.
std::optional<TWavFile> readWavFile(const std::string& path);
std::optional<TWavInfo> readWavInfo(const std::string& path);

} // namespace sk
