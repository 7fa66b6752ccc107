#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>

#include <string>

#include "ui/support/assets_source.h"

namespace sk {

// The window's pictures by file name, loaded once, drawn for a device pixel ratio as
// choosePicture says.
class TPictureCache {
public:
    explicit TPictureCache(const TAssetSources& sources) : sources_(sources) {}

    // The picture's size in window pixels; an empty size when it cannot be found.
    QSize size(const std::string& fileName);
    // The picture for a device pixel ratio; `transparent` leaves out its background colour
    // (the colour of its bottom-left pixel). Null when the picture cannot be found.
    QPixmap pixmap(const std::string& fileName, qreal ratio, bool transparent = false);
    void clear();

private:
    QImage image(const std::string& fileName, int scale);

    const TAssetSources& sources_;
    QHash<QString, QImage> images_; // by scale and file name; null when missing
    QHash<QString, QPixmap> pixmaps_;
};

// Which drawing serves a device pixel ratio and how it reaches the device's pixels. At a whole
// ratio the pixel art stays crisp: the 2x drawing at an even ratio, else the 1x, each pixel
// repeated. At any other ratio above 1 the 2x drawing is scaled smoothly (the 1x stretched by
// a fraction gets pixels of uneven widths and looks blocky); without one, the 1x is enlarged
// by whole pixels past the ratio and then scaled down smoothly.
struct TPictureChoice {
    int drawing = 1;     // 1 or 2: the 1x or the 2x drawing
    int repeat = 1;      // each pixel repeated so many times first
    bool smooth = false; // then scaled smoothly to the device size
    bool operator==(const TPictureChoice&) const = default;
};
TPictureChoice choosePicture(qreal ratio, bool twoAvailable);

// The drawing `image` (of the choice's scale) made into a pixmap of `logicalSize` at `ratio`.
QPixmap scaledPixmap(const QImage& image, QSize logicalSize, qreal ratio, TPictureChoice choice);

} // namespace sk
