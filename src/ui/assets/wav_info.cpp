/*
 * Loads wave files and checks their headers. readWavInfo goes through readWavFile, which reads the
 * whole file and hands its bytes to parseWavHeader; that walks the chunks, has readFormat check
 * the format, and stops at the first data chunk. A format chunk must have been met by then, since
 * its block size is needed to check the data length.
 */
#include "ui/assets/wav_info.h"

#include <cstring>
#include <fstream>

namespace sk {

namespace {

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool sameTag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

bool readFormat(const std::uint8_t* p, std::uint32_t size, TWavInfo& info) {
    if (size < 16)
        return false;
    info.format = le16(p);
    info.channels = le16(p + 2);
    info.sampleRate = le32(p + 4);
    info.byteRate = le32(p + 8);
    info.blockAlign = le16(p + 12);
    info.bitsPerSample = le16(p + 14);
    const bool knownFormat = info.format == 1 || info.format == 3 || info.format == 0xFFFE;
    // Bytes for one sample on every channel, with bits rounded up to whole bytes: 2 channels of 12
    // bits take 2 * 2 = 4.
    const std::uint32_t frame = info.channels * ((info.bitsPerSample + 7u) / 8u);
    // The product is taken in 64 bits so that it cannot wrap and match a wrong byte rate. Passing
    // also means that blockAlign is not zero, which the remainder in parseWavHeader depends on.
    return knownFormat && info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0 &&
           info.blockAlign == frame && info.byteRate == std::uint64_t{frame} * info.sampleRate;
}

} // namespace

std::uint32_t TWavInfo::lengthMs() const {
    if (byteRate == 0)
        return 0;
    // Multiplied in 64 bits, as the product can pass 32 bits, then rounded down: 88200 bytes at
    // 176400 per second give 500 ms.
    return static_cast<std::uint32_t>(std::uint64_t{dataBytes} * 1000u / byteRate);
}

std::optional<TWavInfo> parseWavHeader(const std::uint8_t* bytes, std::size_t size) {
    if (!bytes || size < 12 || !sameTag(bytes, "RIFF") || !sameTag(bytes + 8, "WAVE"))
        return std::nullopt;
    TWavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    // at never exceeds size here, so the unsigned subtraction cannot wrap.
    while (size - at >= 8) {
        const std::uint8_t* chunk = bytes + at;
        const std::uint32_t length = le32(chunk + 4);
        if (length > size - at - 8)
            return std::nullopt; // the chunk runs past the end of the file
        if (sameTag(chunk, "fmt ")) {
            if (!readFormat(chunk + 8, length, info))
                return std::nullopt;
            haveFormat = true;
        } else if (sameTag(chunk, "data")) {
            if (!haveFormat || length % info.blockAlign != 0)
                return std::nullopt;
            info.dataOffset = static_cast<std::uint32_t>(at + 8);
            info.dataBytes = length;
            return info;
        }
        at += 8 + std::size_t{length} + (length & 1u); // chunks are padded to even sizes
        // An odd-sized last chunk without its padding byte ends up here: at is then one past size.
        if (at > size)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TWavFile> readWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Sound effects are small; a file too big to be one is refused rather than read.
    constexpr std::streamoff maxBytes = 64 * 1024 * 1024;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Also catches a failed tellg, which gives -1.
    if (size <= 0 || size > maxBytes)
        return std::nullopt;
    in.seekg(0);
    TWavFile file;
    file.bytes.resize(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(file.bytes.data()), size))
        return std::nullopt;
    const std::optional<TWavInfo> info = parseWavHeader(file.bytes.data(), file.bytes.size());
    if (!info)
        return std::nullopt;
    file.info = *info;
    return file;
}

std::optional<TWavInfo> readWavInfo(const std::string& path) {
    const std::optional<TWavFile> file = readWavFile(path);
    if (!file)
        return std::nullopt;
    return file->info;
}

} // namespace sk
