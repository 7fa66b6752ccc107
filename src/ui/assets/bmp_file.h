#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sk {

// A Windows bitmap as the game stores its pictures: 24 bits per pixel, uncompressed.
struct TBmpImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb; // 0xRRGGBB, rows from the top
    std::uint32_t at(int x, int y) const {
        return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)];
    }
};

// The header of a Windows bitmap file, checked against the file's size.
struct TBmpInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// Refuses anything but a whole, uncompressed bitmap of 1 to 32 bits per pixel.
std::optional<TBmpInfo> readBmpInfo(const std::string& path);
// Reads a 24-bit bitmap written by writeBmp (bottom-up or top-down rows).
std::optional<TBmpImage> readBmp(const std::string& path);
// Writes a 24-bit bottom-up bitmap; nothing in the file varies between runs, so the same
// image always gives the same bytes.
bool writeBmp(const std::string& path, const TBmpImage& image);

} // namespace sk
