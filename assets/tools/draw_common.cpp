/*
 * Turns drawing functions into finished images and supplies the small shapes they are built from.
 * The path builders return geometry in logical units, and shape and glow put it on a painter,
 * leaving their own pen and brush set. The two render functions scale the painter and run the
 * callback, so the callback can ignore the output size. The keyed one then flattens partial
 * coverage into solid pixels, since its output has no alpha.
 */
#include "draw_common.h"

#include <QRadialGradient>
#include <cmath>

namespace art {

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    path.closeSubpath();
    return path;
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line,
           double width) {
    p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

void sideMark(QPainter& p, const TSide& side, QPointF centre, double radius, const QColor& fill) {
    QPainterPath path;
    if (side.purple) {
        path.addEllipse(centre, radius, radius);
    } else {
        // A diamond of this reach covers 2 * 1.25 * 1.25 = 3.125 squared radii against the disc's
        // 3.14, so both marks look equally big.
        const double r = radius * 1.25;
        path = polygon({{centre.x(), centre.y() - r},
                        {centre.x() + r, centre.y()},
                        {centre.x(), centre.y() + r},
                        {centre.x() - r, centre.y()}});
    }
    shape(p, path, fill, rgb(palette::outline), 0.6);
}

QPainterPath star(QPointF centre, double outer, double inner, int points, double turn) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn taken off puts the first ray straight up, as y grows downwards. Five
        // rays give ten corners 36 degrees apart, outer and inner by turns.
        const double angle = turn + M_PI * i / points - M_PI / 2;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF at(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

void glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    QRadialGradient g(centre, radius);
    QColor inner = colour, outer = colour;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

QImage renderOpaque(int width, int height, int scale, const TDraw& draw) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return image;
}

QImage renderKeyed(int width, int height, int scale, const TDraw& draw, unsigned backdrop) {
    QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p);
    p.end();
    const QColor back = rgb(backdrop);
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y); // unpremultiplied
            const int a = qAlpha(c);
            // Pixels below about 40 percent coverage are left out, the rest become solid.
            if (a < 100) {
                out.setPixel(x, y, 0xff000000u | palette::transparent);
                continue;
            }
            // With a at 153, a 200 over a backdrop of 100 gives (200 * 153 + 100 * 102) / 255 =
            // 160.
            auto mix = [&](int fore, int behind) { return (fore * a + behind * (255 - a)) / 255; };
            int r = mix(qRed(c), back.red()), g = mix(qGreen(c), back.green()),
                b = mix(qBlue(c), back.blue());
            if (static_cast<unsigned>(r << 16 | g << 8 | b) == palette::transparent)
                g = 1; // the figure never takes the colour that is left out
            out.setPixel(x, y, qRgb(r, g, b));
        }
    }
    return out;
}

QImage layer(const QPainter& like) {
    // The device size already includes the scale, so the layer matches pixel for pixel.
    const QPaintDevice* device = like.device();
    QImage image(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace art
