/*
 * Turns picture files into pixmaps ready to draw at a device pixel ratio. pixmap() asks size() for
 * the logical size, lets choosePicture pick the 1x or the 2x drawing, clears the background where
 * asked and leaves the scaling to scaledPixmap. Files are read through image(); images and
 * finished pixmaps are both kept, missing ones as null, until clear().
 */
#include "ui/support/pictures.h"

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
    // A null image is stored too, so a missing file is looked for once and not at each draw.
    images_.insert(key, loaded);
    return loaded;
}

QSize TPictureCache::size(const std::string& fileName) {
    const QImage one = image(fileName, 1);
    if (!one.isNull())
        return one.size();
    const QImage two = image(fileName, 2);
    // With only a 2x drawing, the size is half of it: 86 x 78 pixels give 43 x 39.
    return two.isNull() ? QSize() : two.size() / 2;
}

TPictureChoice choosePicture(qreal ratio, bool twoAvailable) {
    const long whole = std::lround(ratio);
    if (whole >= 1 && std::abs(ratio - static_cast<qreal>(whole)) < 1e-6) {
        if (twoAvailable && whole % 2 == 0)
            return {2, static_cast<int>(whole / 2), false};
        return {1, static_cast<int>(whole), false};
    }
    if (ratio < 1)
        return {1, 1, true};
    const int drawing = twoAvailable ? 2 : 1;
    // Rounded up so that the last step shrinks: at 2.5 the 2x drawing is repeated ceil(1.25) = 2
    // times to 4x, then reduced.
    return {drawing, static_cast<int>(std::ceil(ratio / drawing)), true};
}

QPixmap scaledPixmap(const QImage& image, QSize logicalSize, qreal ratio, TPictureChoice choice) {
    const QSize device(static_cast<int>(std::lround(logicalSize.width() * ratio)),
                       static_cast<int>(std::lround(logicalSize.height() * ratio)));
    QImage scaled = image;
    if (choice.repeat > 1)
        scaled = scaled.scaled(scaled.size() * choice.repeat, Qt::IgnoreAspectRatio,
                               Qt::FastTransformation);
    if (scaled.size() != device)
        scaled = scaled.scaled(device, Qt::IgnoreAspectRatio,
                               choice.smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    QPixmap pixmap = QPixmap::fromImage(scaled);
    // Tells Qt how many device pixels make a window pixel, so that the pixmap is drawn at its
    // logical size.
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
        const QImage two = image(fileName, 2);
        TPictureChoice choice = choosePicture(ratio, !two.isNull());
        QImage source = choice.drawing == 2 ? two : image(fileName, 1);
        if (source.isNull()) { // only the 2x drawing: as if it were a 1x drawing of twice the size
            // At ratio 3 this asks for 1.5: each pixel of the 2x drawing is doubled to 4x, then
            // reduced smoothly to 3x.
            choice = choosePicture(ratio / 2, false);
            source = two;
        }
        if (transparent && source.hasAlphaChannel() == false && !source.isNull()) {
            // ARGB32 gives each pixel one QRgb, as the cast below needs. Clearing comes before
            // scaling, since smooth scaling would blend the background into the edges, where it
            // would no longer match exactly.
            source = source.convertToFormat(QImage::Format_ARGB32);
            const QRgb background = source.pixel(0, source.height() - 1);
            for (int y = 0; y < source.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
                for (int x = 0; x < source.width(); ++x)
                    if (line[x] == background)
                        line[x] = qRgba(0, 0, 0, 0);
            }
        }
        result = scaledPixmap(source, logical, ratio, choice);
    }
    pixmaps_.insert(key, result);
    return result;
}

void TPictureCache::clear() {
    images_.clear();
    pixmaps_.clear();
}

} // namespace sk
