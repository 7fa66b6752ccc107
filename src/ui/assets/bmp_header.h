#pragma once

#include <optional>
#include <string>

namespace sk {

// The header of a Windows bitmap file, checked against the file's size. The pictures
// themselves are read with QImageReader and written with QImage; this stays because Qt's
// reader takes a bitmap cut short as a whole picture, without an error, and the check at
// start-up must refuse a broken install.
struct TBmpInfo {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// Refuses anything but a whole, uncompressed bitmap of 1 to 32 bits per pixel.
std::optional<TBmpInfo> readBmpInfo(const std::string& path);

} // namespace sk
