/*
 * Decodes 24-bit Windows bitmaps into 0xRRGGBB values, encodes them back, and reads a bitmap's
 * dimensions without loading its pixels. Both readers go through readStart, which fetches the
 * bytes and measures the file, and then parse, which refuses a header whose rows would not fit in
 * that size. The decoder indexes the buffer without further checks, so it relies on parse having
 * accepted the file. The writer builds the whole file in memory before it opens the output.
 */
#include "ui/assets/bmp_file.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace sk {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

// Lowest byte first. Each byte is widened before its shift, because a byte of 128 or more shifted
// left by 24 would not fit in a signed int. The caller makes sure that at + 3 lies inside the
// buffer.
std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The first `limit` bytes of a file (all of it by default) and the file's whole size.
struct TFileStart {
    std::vector<std::uint8_t> bytes;
    // Exceeds bytes.size() when the limit cut the read short; parse needs it to judge pixel data
    // that was not loaded.
    std::size_t size = 0;
};

std::optional<TFileStart> readStart(const std::string& path,
                                    std::size_t limit = static_cast<std::size_t>(-1)) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff end = in.tellg();
    if (end < 0)
        return std::nullopt;
    TFileStart start;
    start.size = static_cast<std::size_t>(end);
    start.bytes.resize(std::min(start.size, limit));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(start.bytes.data()),
                 static_cast<std::streamsize>(start.bytes.size())))
        return std::nullopt;
    return start;
}

// Rows are padded to a multiple of four bytes. A 24-bit row of width 5 has 120 bits; (120 + 31) /
// 32 gives 4 words, so 16 bytes, the last one padding.
std::size_t rowBytes(int width, int bits) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31u) / 32u * 4u;
}

struct THeader {
    TBmpInfo info;
    bool topDown = false;
    std::size_t pixels = 0;
};

// `b` holds at least the file's headers; `fileSize` is the whole file's.
std::optional<THeader> parse(const std::vector<std::uint8_t>& b, std::size_t fileSize) {
    if (b.size() < kFileHeader + kInfoHeader || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t infoSize = le32(b, 14);
    const auto width = static_cast<std::int32_t>(le32(b, 18));
    const auto height = static_cast<std::int32_t>(le32(b, 22));
    const std::uint16_t planes = le16(b, 26);
    const std::uint16_t bits = le16(b, 28);
    const std::uint32_t compression = le32(b, 30);
    THeader h;
    h.pixels = le32(b, 10);
    const bool knownBits =
        bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    // 0 plain; 3 bit fields, still one value per pixel.
    if (infoSize < kInfoHeader || planes != 1 || !knownBits ||
        (compression != 0 && compression != 3))
        return std::nullopt;
    // Tested before std::abs below, so the most negative 32-bit height never reaches it. The
    // limits also keep the row size times the height within 2^30 bytes.
    if (width <= 0 || width > 16384 || height == 0 || height < -16384 || height > 16384)
        return std::nullopt;
    h.topDown = height < 0;
    h.info = {width, std::abs(height), bits};
    const std::size_t need = rowBytes(width, bits) * static_cast<std::size_t>(h.info.height);
    // The offset is compared with the file size before the subtraction, which is unsigned and
    // would wrap to a huge value for an offset past the end.
    if (h.pixels < kFileHeader + infoSize || h.pixels > fileSize || fileSize - h.pixels < need)
        return std::nullopt;
    return h;
}

} // namespace

std::optional<TBmpInfo> readBmpInfo(const std::string& path) {
    const auto start = readStart(path, kFileHeader + kInfoHeader);
    if (!start)
        return std::nullopt;
    const auto header = parse(start->bytes, start->size);
    if (!header)
        return std::nullopt;
    return header->info;
}

std::optional<TBmpImage> readBmp(const std::string& path) {
    const auto file = readStart(path);
    if (!file)
        return std::nullopt;
    const std::vector<std::uint8_t>* bytes = &file->bytes;
    const auto header = parse(*bytes, file->size);
    if (!header || header->info.bitsPerPixel != 24)
        return std::nullopt;
    TBmpImage image;
    image.width = header->info.width;
    image.height = header->info.height;
    image.rgb.resize(static_cast<std::size_t>(image.width) *
                     static_cast<std::size_t>(image.height));
    const std::size_t stride = rowBytes(image.width, 24);
    for (int y = 0; y < image.height; ++y) {
        // The image's rows run from the top. With height 3, a bottom-up file gives y = 0 from
        // stored row 2 and y = 2 from stored row 0.
        const int fileRow = header->topDown ? y : image.height - 1 - y;
        std::size_t at = header->pixels + static_cast<std::size_t>(fileRow) * stride;
        for (int x = 0; x < image.width; ++x, at += 3) {
            const std::uint32_t blue = (*bytes)[at], green = (*bytes)[at + 1],
                                red = (*bytes)[at + 2];
            image.rgb[static_cast<std::size_t>(y * image.width + x)] =
                red << 16 | green << 8 | blue;
        }
    }
    return image;
}

bool writeBmp(const std::string& path, const TBmpImage& image) {
    // The loops below index rgb by width and height, so a vector of another length is refused
    // before anything is written.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
        return false;
    const std::size_t stride = rowBytes(image.width, 24);
    const std::size_t pixelBytes = stride * static_cast<std::size_t>(image.height);
    std::vector<std::uint8_t> b;
    b.reserve(kFileHeader + kInfoHeader + pixelBytes);
    b.push_back('B');
    b.push_back('M');
    // Size of the whole file. A 2x2 image has a stride of 8, so 16 pixel bytes and 54 + 16 = 70 in
    // all.
    put32(b, static_cast<std::uint32_t>(kFileHeader + kInfoHeader + pixelBytes));
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(kFileHeader + kInfoHeader));
    put32(b, static_cast<std::uint32_t>(kInfoHeader));
    put32(b, static_cast<std::uint32_t>(image.width));
    put32(b, static_cast<std::uint32_t>(image.height));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0); // no compression
    put32(b, static_cast<std::uint32_t>(pixelBytes));
    put32(b, 2835); // 72 dots per inch, both ways
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // The positive height written above declares bottom-up rows, so the last image row must go out
    // first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t c = image.at(x, y);
            b.push_back(static_cast<std::uint8_t>(c));
            b.push_back(static_cast<std::uint8_t>(c >> 8));
            b.push_back(static_cast<std::uint8_t>(c >> 16));
        }
        for (std::size_t pad = static_cast<std::size_t>(image.width) * 3; pad < stride; ++pad)
            b.push_back(0);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // If the open failed, the write does nothing and the stream's failed state makes the result
    // false.
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return static_cast<bool>(out);
}

} // namespace sk
