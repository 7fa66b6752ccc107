#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <functional>

#include "palette.h"

namespace art {

inline QColor rgb(unsigned value, int alpha = 255) {
    return QColor(static_cast<int>(value >> 16 & 0xff), static_cast<int>(value >> 8 & 0xff),
                  static_cast<int>(value & 0xff), alpha);
}

// The three colours and the mark of a side.
struct TSide {
    bool purple;
    QColor dark, main, light;
};

inline TSide sideOf(bool purple) {
    if (purple)
        return {true, rgb(palette::purpleDark), rgb(palette::purple), rgb(palette::purpleLight)};
    return {false, rgb(palette::blueDark), rgb(palette::blue), rgb(palette::blueLight)};
}

// A path from points, closed.
QPainterPath polygon(std::initializer_list<QPointF> points);
// Fills a path with a colour and draws its outline.
void shape(QPainter& p, const QPainterPath& path, const QColor& fill,
           const QColor& line = rgb(palette::outline), double width = 0.7);
// The side's mark: a disc for Purple, a diamond for Blue, with a dark rim.
void sideMark(QPainter& p, const TSide& side, QPointF centre, double radius, const QColor& fill);
// A star of `points` rays.
QPainterPath star(QPointF centre, double outer, double inner, int points, double turn = 0);
// A soft round glow.
void glow(QPainter& p, QPointF centre, double radius, const QColor& colour);

using TDraw = std::function<void(QPainter&)>;

// Draws at `scale` times the logical size. Opaque pictures draw their own background; keyed
// ones are drawn on nothing and their background becomes the transparent colour, with the
// half-covered edge pixels mixed with `backdrop` so that they sit well on it.
QImage renderOpaque(int width, int height, int scale, const TDraw& draw);
QImage renderKeyed(int width, int height, int scale, const TDraw& draw, unsigned backdrop);

// A layer of the same size for parts that are tinted, faded or turned as a whole.
QImage layer(const QPainter& like);

} // namespace art
