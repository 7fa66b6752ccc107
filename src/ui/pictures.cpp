/*
 * Loads pictures by file name and scale and turns them into pixmaps for a device pixel ratio. For
 * a pixmap, the logical size is found first, then a source drawing is picked, its background
 * cleared if asked, and the result scaled without smoothing. Images and finished pixmaps are
 * cached separately, failures included, so a file that turns up later is not seen until clear is
 * called.
 */
#include "ui/pictures.h"

#include <QBitmap>
#include <QImageReader>

#include <cmath>

namespace sk {

QImage TPictureCache::image(const std::string& fileName, int scale) {
    const QString key = QString::number(scale) + QString::fromStdString(fileName);
    auto found = images_.constFind(key);
    if (found != images_.constEnd())
        return *found;
    QImage loaded;
    if (sources_.picturePath) {
        const std::string path = sources_.picturePath(fileName, scale);
        if (!path.empty())
            loaded = QImageReader(QString::fromStdString(path)).read();
    }
    images_.insert(key, loaded);
    return loaded;
}

QSize TPictureCache::size(const std::string& fileName) {
    const QImage one = image(fileName, 1);
    if (!one.isNull())
        return one.size();
    // With only the 2x drawing present, half its size counts: 64x40 gives 32x20.
    const QImage two = image(fileName, 2);
    return two.isNull() ? QSize() : two.size() / 2;
}

QPixmap crispPixmap(const QImage& image, QSize logicalSize, qreal ratio) {
    // Rounded to whole device pixels: 25x10 at a ratio of 1.5 becomes 38x15.
    const QSize device(static_cast<int>(std::lround(logicalSize.width() * ratio)),
                       static_cast<int>(std::lround(logicalSize.height() * ratio)));
    QPixmap pixmap =
        QPixmap::fromImage(image.size() == device ? image
                                                  : image.scaled(device, Qt::IgnoreAspectRatio,
                                                                 Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QPixmap TPictureCache::pixmap(const std::string& fileName, qreal ratio, bool transparent) {
    const QString key =
        QString::number(ratio) + (transparent ? "t" : "o") + QString::fromStdString(fileName);
    auto found = pixmaps_.constFind(key);
    if (found != pixmaps_.constEnd())
        return *found;
    const QSize logical = size(fileName);
    QPixmap result;
    if (logical.isValid()) {
        // The 2x drawing is preferred only above 1.5; at exactly 1.5 the 1x drawing comes first.
        // Either one stands in when the other is missing.
        QImage source = ratio > 1.5 ? image(fileName, 2) : QImage();
        if (source.isNull())
            source = image(fileName, 1);
        if (source.isNull())
            source = image(fileName, 2);
        if (transparent && source.hasAlphaChannel() == false && !source.isNull()) {
            // Four bytes a pixel are needed to read the scan lines as QRgb below. Every pixel of
            // the background colour is cleared, those inside the figure too.
            source = source.convertToFormat(QImage::Format_ARGB32);
            const QRgb background = source.pixel(0, source.height() - 1);
            for (int y = 0; y < source.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
                for (int x = 0; x < source.width(); ++x)
                    if (line[x] == background)
                        line[x] = qRgba(0, 0, 0, 0);
            }
        }
        result = crispPixmap(source, logical, ratio);
    }
    pixmaps_.insert(key, result);
    return result;
}

void TPictureCache::clear() {
    images_.clear();
    pixmaps_.clear();
}

} // namespace sk
