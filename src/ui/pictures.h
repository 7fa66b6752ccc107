#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>

#include <string>

#include "ui/assets_source.h"

namespace sk {

// The window's pictures by file name, loaded once. They are drawn crisp at every scale: the
// 2x drawing at a device pixel ratio of 2, otherwise the 1x drawing scaled by whole pixels.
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

// Scales a picture by a whole factor or to a ratio without smoothing.
QPixmap crispPixmap(const QImage& image, QSize logicalSize, qreal ratio);

} // namespace sk
