/*
 * Checks the header of a Windows bitmap against the real size of its file and returns its
 * dimensions and bit depth. readBmpInfo loads only the first 54 bytes, yet a file cut short is
 * still noticed, because readStart also measures the whole file and parse compares the pixel data
 * the header calls for with that size.
 */
#include "ui/assets/bmp_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace sk {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The first `limit` bytes of a file and the file's whole size.
struct TFileStart {
    std::vector<std::uint8_t> bytes;
    std::size_t size = 0;
};

std::optional<TFileStart> readStart(const std::string& path, std::size_t limit) {
    // Opened at its end, so that tellg gives the file's size; the seek back to the start must come
    // before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff end = in.tellg();
    if (end < 0)
        return std::nullopt;
    TFileStart start;
    start.size = static_cast<std::size_t>(end);
    // A file shorter than the limit gives fewer bytes, which parse must check before it reads any
    // field.
    start.bytes.resize(std::min(start.size, limit));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(start.bytes.data()),
                 static_cast<std::streamsize>(start.bytes.size())))
        return std::nullopt;
    return start;
}

// Bytes of one stored row, rounded up to whole 32-bit words. A 1-bit row of width 33 gives (33 +
// 31) / 32 = 2 words, so 8 bytes.
std::size_t rowBytes(int width, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31u) / 32u * 4u;
}

// `b` holds at least the file's headers; `fileSize` is the whole file's.
std::optional<TBmpInfo> parse(const std::vector<std::uint8_t>& b, std::size_t fileSize) {
    if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixels = le32(b, 10);
    const std::uint32_t infoSize = le32(b, 14);
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    const std::uint16_t planes = le16(b, 26);
    const std::uint16_t bits = le16(b, 28);
    const std::uint32_t compression = le32(b, 30);
    const bool knownBits =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // 0 plain; 3 bit fields, still one value per pixel.
    if (infoSize < kInfoHeader || planes != 1 || !knownBits ||
        (compression != 0 && compression != 3))
        return std::nullopt;
    // A negative height stores the rows from the top.
    if (width <= 0 || width > 16384 || height == 0 || height < -16384 || height > 16384)
        return std::nullopt;
    const TBmpInfo info{width, std::abs(height), bits};
    const std::size_t need = rowBytes(width, bits) * static_cast<std::size_t>(info.height);
    // The pixel data must begin after both headers and hold every row. Bytes left over after the
    // last row are accepted. The middle test keeps the unsigned subtraction from wrapping.
    if (pixels < kFileHeader + infoSize || pixels > fileSize || fileSize - pixels < need)
        return std::nullopt;
    return info;
}

} // namespace

std::optional<TBmpInfo> readBmpInfo(const std::string& path) {
    const auto start = readStart(path, kFileHeader + kInfoHeader);
    if (!start)
        return std::nullopt;
    return parse(start->bytes, start->size);
}

} // namespace sk
