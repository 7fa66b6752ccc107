/*
 * Draws the weapon buttons, flights, trap signs and window buttons as vector art in small logical
 * units. The pictures are built from filled polygons and stroked paths, laid down from back to
 * front, so the order of the calls decides what covers what. Side colours come from sideOf(),
 * except that the host and join buttons fix their own side. The painter is shared state:
 * drawWeapon() and drawDisabled() undo their transforms, while drawMoveArrow() leaves the painter
 * moved and turned. drawDisabled() runs another drawing into a separate layer and reuses its
 * coverage as a flat shape.
 */
#include "draw_items.h"

#include <QLinearGradient>
#include <cmath>

#include "draw_common.h"

namespace art {

namespace {

// shape() takes the line colour before the width, so a call that sets its own width has to name
// the colour as well. This is the same colour as the default there.
const QColor kLine = rgb(palette::outline);

// Everything below is drawn along the diagonal from bottom left to top right.
void alongDiagonal(QPainter& p, double size) {
    // Puts the origin in the middle of a square picture and turns the x axis towards the top
    // right. With size 32, the sword's tip at (19.5, 0) lands near (29.8, 2.2). Nothing is
    // restored here, so the caller must save the painter first.
    p.translate(size / 2, size / 2);
    p.rotate(-45);
}

// A blade along the x axis whose point takes up the last `width` units, so `to - from` must be
// larger than `width`. For the sword (-4, 19.5, 3.6) the edges run parallel up to x = 15.9 and
// then close to the tip at 19.5.
void longBlade(QPainter& p, double from, double to, double width, const QColor& metal) {
    shape(p,
          polygon({{from, -width / 2},
                   {to - width, -width / 2},
                   {to, 0},
                   {to - width, width / 2},
                   {from, width / 2}}),
          metal, kLine, 0.8);
    // A pale line off the centre reads as the shine of the metal. It stops half a unit before the
    // taper starts, so it stays inside the outline.
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.6));
    p.drawLine(QPointF(from + 1, -width / 5), QPointF(to - width - 0.5, -width / 5));
}

// `at` is the x where the blade begins: callers pass the same value as the blade's `from`, so the
// guard covers the joint. The grip and pommel extend backwards from there, to 8.8 units behind
// `at`; for the sword that is x = -12.8.
void hilt(QPainter& p, double at, double guard, const QColor& grip, const QColor& pommel) {
    QPainterPath bar;
    bar.addRoundedRect(QRectF(at - 1, -guard / 2, 2, guard), 0.8, 0.8);
    shape(p, bar, rgb(palette::gold), kLine, 0.7);
    shape(p, polygon({{at - 6, -1.1}, {at - 1, -1.1}, {at - 1, 1.1}, {at - 6, 1.1}}), grip, kLine,
          0.6);
    // The pommel overlaps the end of the grip by 0.4 units and is drawn after it, which hides the
    // grip's square end.
    QPainterPath knob;
    knob.addEllipse(QPointF(at - 7.2, 0), 1.6, 1.6);
    shape(p, knob, pommel, kLine, 0.6);
}

} // namespace

// Without a side, the accents turn to leather and gold and the corner mark is left out, so
// `purple` then has no effect on the picture.
void drawWeapon(QPainter& p, TWeapon weapon, bool hasSide, bool purple) {
    const TSide side = sideOf(purple);
    const QColor accent = hasSide ? side.main : rgb(palette::leather);
    const QColor accentLight = hasSide ? side.light : rgb(palette::gold);
    const QColor steel = rgb(palette::steel);
    // The cases move and turn the painter freely; the restore after the switch brings back the
    // upright coordinates that the side mark needs.
    p.save();
    switch (weapon) {
    case TWeapon::sword:
        alongDiagonal(p, 32);
        longBlade(p, -4, 19.5, 3.6, steel);
        hilt(p, -4, 9, accent, accentLight);
        break;
    case TWeapon::shortSword:
        // Two crossed swords, mirrored about the vertical: the angles are -90 - 40 = -130 and -90
        // + 40 = -50 degrees, so one points up left and the other up right. The second lies on
        // top. The inner save and restore make both start from the same origin.
        for (int k : {-1, 1}) {
            p.save();
            p.translate(16, 16);
            p.rotate(k * 40 - 90);
            p.translate(0, k * 0.5);
            longBlade(p, -3, 12.5, 3, steel);
            hilt(p, -3, 7, accent, accentLight);
            p.restore();
        }
        break;
    case TWeapon::mace:
        alongDiagonal(p, 32);
        shape(p, polygon({{-14, -1.3}, {6, -1.3}, {6, 1.3}, {-14, 1.3}}), rgb(palette::wood), kLine,
              0.7);
        shape(p, polygon({{-14, -1.5}, {-10, -1.5}, {-10, 1.5}, {-14, 1.5}}), accent, kLine, 0.6);
        // The ball drawn next has the star's inner radius, 4, so it hides the middle and leaves
        // six points standing out by up to 3 units.
        shape(p, star(QPointF(9, 0), 7, 4, 6, 0.26), rgb(palette::steelShade), kLine, 0.7);
        {
            QPainterPath ball;
            ball.addEllipse(QPointF(9, 0), 4, 4);
            shape(p, ball, steel, kLine, 0.7);
        }
        // Without this the highlight would get an outline from whatever pen was used last, because
        // drawEllipse() uses the painter's current pen.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 190));
        p.drawEllipse(QPointF(7.8, -1.3), 1.2, 1.2);
        break;
    case TWeapon::staff:
        alongDiagonal(p, 32);
        shape(p, polygon({{-17, -1.2}, {10, -1.2}, {10, 1.2}, {-17, 1.2}}), rgb(palette::wood),
              kLine, 0.7);
        shape(p, polygon({{3, -1.5}, {6, -1.5}, {6, 1.5}, {3, 1.5}}), accent, kLine, 0.5);
        // The neutral staff asks for a fully transparent glow. drawDisabled() turns partial
        // coverage into grey too, so a visible halo here would smear the disabled button.
        glow(p, QPointF(13, 0), 6.5, rgb(palette::magic, hasSide ? 140 : 0));
        {
            QPainterPath orb;
            orb.addEllipse(QPointF(13, 0), 3.6, 3.6);
            shape(p, orb, accentLight, kLine, 0.7);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(12, -1.2), 1.1, 1.1);
        break;
    case TWeapon::bow: {
        alongDiagonal(p, 32);
        QPainterPath limb;
        limb.moveTo(-13, 4.5);
        limb.cubicTo(-6, -8, 6, -8, 13, 4.5);
        // The limb is an open curve, and drawPath() would fill the area between its ends if a
        // brush were set.
        p.setBrush(Qt::NoBrush);
        // The curve is stroked twice, first wide and dark, then narrower in wood. The difference
        // leaves a rim of (3.4 - 2.0) / 2 = 0.7 units on each side.
        p.setPen(QPen(kLine, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(limb);
        p.setPen(QPen(rgb(palette::wood), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(limb);
        p.setPen(QPen(accent, 2.4));
        p.drawLine(QPointF(-1.2, -4.6), QPointF(1.2, -4.6));
        p.setPen(QPen(rgb(palette::bone), 0.7));
        p.drawLine(QPointF(-13, 4.5), QPointF(13, 4.5));
        // The arrow across it.
        p.rotate(-90);
        // The extra quarter turn adds to the 45 degrees already applied, so the arrow flies to the
        // top left, across the string and the limb. Its point at x = 13 ends near (6.8, 6.8) in
        // the picture.
        p.setPen(QPen(kLine, 1.6));
        p.drawLine(QPointF(-8, 0), QPointF(10, 0));
        p.setPen(QPen(rgb(palette::wood), 0.8));
        p.drawLine(QPointF(-8, 0), QPointF(10, 0));
        shape(p, polygon({{9, -2}, {13, 0}, {9, 2}}), steel, kLine, 0.6);
        // The two feathers are mirror images about the shaft at y = 0, so a change to one needs
        // the same change in the other with the sign of y reversed.
        shape(p, polygon({{-4, 0}, {-6.4, -2.6}, {-9, -2.6}, {-6.8, 0}}), accentLight, kLine, 0.5);
        shape(p, polygon({{-4, 0}, {-6.4, 2.6}, {-9, 2.6}, {-6.8, 0}}), accentLight, kLine, 0.5);
        break;
    }
    case TWeapon::throwingDagger:
        // A pair of balanced throwing knives, one behind the other.
        for (int k : {1, -1}) {
            p.save();
            // The offset runs across the blades, not along them, which sets the knives side by
            // side at (20.5, 20.5) and (11.5, 11.5). The upper left one is drawn second and lies
            // in front.
            p.translate(16 + k * 4.5, 16 + k * 4.5);
            p.rotate(-45);
            shape(p, polygon({{-1, -2.4}, {10, 0}, {-1, 2.4}}), steel, kLine, 0.8);
            p.setPen(QPen(QColor(255, 255, 255, 170), 0.6));
            p.drawLine(QPointF(0, -0.7), QPointF(8, -0.2));
            shape(p, polygon({{-7, -1.2}, {-1, -1.2}, {-1, 1.2}, {-7, 1.2}}), accent, kLine, 0.6);
            QPainterPath ring;
            ring.addEllipse(QPointF(-9, 0), 2, 2);
            // The ring uses the bow's double stroke: a dark 1.8 under a light 0.8 leaves a rim of
            // 0.5 units both inside and outside.
            p.setPen(QPen(kLine, 1.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ring);
            p.setPen(QPen(accentLight, 0.8));
            p.drawPath(ring);
            p.restore();
        }
        break;
    }
    p.restore();
    // Drawn last and outside the rotation, so the mark stays upright in the bottom right corner,
    // on top of the weapon. Its radius of 2.4 around 27.5 reaches 29.9, within the 32 units.
    if (hasSide)
        sideMark(p, side, QPointF(27.5, 27.5), 2.4, side.main);
}

// The drawings are laid out around (10, 10), the point the caller turns them about, and must stay
// balanced around the line y = 10 to look right in all directions. Fireball, lightning and the two
// sent spells take nothing from the side.
void drawFlight(QPainter& p, TFlight flight, bool purple) {
    const TSide side = sideOf(purple);
    const QColor steel = rgb(palette::steel);
    switch (flight) {
    case TFlight::arrow:
        // A wide dark line with a thinner wooden one on top gives the shaft its outline; the head
        // and vanes follow and cover its ends.
        p.setPen(QPen(kLine, 1.8));
        p.drawLine(QPointF(2, 10), QPointF(15, 10));
        p.setPen(QPen(rgb(palette::wood), 0.9));
        p.drawLine(QPointF(2, 10), QPointF(15, 10));
        shape(p, polygon({{14, 7.4}, {19.4, 10}, {14, 12.6}, {15.2, 10}}), steel, kLine, 0.6);
        // Vanes swept back from the shaft: a chevron that points the way of flight.
        shape(p, polygon({{7.5, 10}, {4.2, 6.4}, {1.2, 6.4}, {4, 10}}), side.main, kLine, 0.6);
        shape(p, polygon({{7.5, 10}, {4.2, 13.6}, {1.2, 13.6}, {4, 10}}), side.main, kLine, 0.6);
        break;
    case TFlight::dagger:
        // Two faint streaks behind the knife suggest speed. They lie at y = 7 and y = 13, clear of
        // the ring, which spans 8.5 to 11.5.
        p.setPen(QPen(QColor(255, 255, 255, 120), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0.5, 7), QPointF(4, 7));
        p.drawLine(QPointF(0.5, 13), QPointF(4, 13));
        shape(p, polygon({{9, 7.8}, {19.2, 10}, {9, 12.2}}), steel, kLine, 0.7);
        shape(p, polygon({{5, 8.9}, {9, 8.9}, {9, 11.1}, {5, 11.1}}), side.main, kLine, 0.5);
        {
            QPainterPath ring;
            ring.addEllipse(QPointF(3.6, 10), 1.5, 1.5);
            p.setPen(QPen(kLine, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPath(ring);
            p.setPen(QPen(side.light, 0.7));
            p.drawPath(ring);
        }
        break;
    case TFlight::spell:
        // The trail stars alternate above and below the line of flight and shrink towards the orb:
        // (3.5, 7.5) with radius 1.6, (6.1, 12.5) with 1.4 and (8.7, 7.5) with 1.2. Their
        // transparent line colour keeps them free of an outline.
        for (int i = 0; i < 3; ++i)
            shape(p,
                  star(QPointF(3.5 + i * 2.6, 10 + (i % 2 ? 2.5 : -2.5)), 1.6 - i * 0.2, 0.45, 4),
                  rgb(palette::spell), Qt::transparent, 0);
        // The glow comes before the orb, so just its outer part shows as a halo. Its right edge is
        // at 13 + 6.5 = 19.5, still inside the picture.
        glow(p, QPointF(13, 10), 6.5,
             QColor(side.light.red(), side.light.green(), side.light.blue(), 220));
        {
            QPainterPath orb;
            orb.addEllipse(QPointF(13, 10), 3.6, 3.6);
            shape(p, orb, side.main, kLine, 0.7);
        }
        // A white star on the dark purple orb, a dark one on the light blue.
        shape(p, star(QPointF(13, 10), 2.6, 0.8, 4, 0.4),
              side.purple ? QColor(255, 255, 255) : side.dark, Qt::transparent, 0);
        break;
    case TFlight::lifeDrain:
        // The drops have no outline, so the pen must be off before they are drawn.
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(palette::blood, 230));
        for (QPointF drop : {QPointF(3, 8.5), QPointF(5.5, 12.5), QPointF(7.5, 7.5)})
            p.drawEllipse(drop, 1, 1);
        glow(p, QPointF(13, 10), 7, rgb(palette::drain, 200));
        {
            QPainterPath orb;
            orb.addEllipse(QPointF(13, 10), 4, 4);
            shape(p, orb, rgb(palette::drain), kLine, 0.7);
            // The swirl is the one part of this flight that shows the side. It is an open path, so
            // the brush is switched off below to keep it a line.
            QPainterPath swirl;
            swirl.moveTo(13, 10);
            swirl.cubicTo(15, 8.5, 14.5, 6.8, 12.5, 7.3);
            swirl.cubicTo(10, 8, 10, 12, 13, 12.6);
            p.setPen(QPen(side.light, 1.0, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(swirl);
        }
        break;
    case TFlight::fireball: {
        // The flame is traced from the top edge back to its points and forward again along the
        // bottom, the lower half mirroring the upper about y = 10.
        QPainterPath tail;
        tail.moveTo(14, 4.6);
        tail.cubicTo(8, 5, 4, 3, 0.5, 6);
        tail.cubicTo(4, 7.5, 3, 9, 0, 10);
        tail.cubicTo(3, 11, 4, 12.5, 0.5, 14);
        tail.cubicTo(4, 17, 8, 15, 14, 15.4);
        // Closing adds a straight edge at x = 14 from y = 15.4 up to 4.6. The ball drawn
        // afterwards covers it.
        tail.closeSubpath();
        shape(p, tail, rgb(palette::fire), rgb(0xa83a00), 0.6);
        QPainterPath ball;
        ball.addEllipse(QPointF(13.5, 10), 5.5, 5.5);
        shape(p, ball, rgb(palette::fire), rgb(0xa83a00), 0.6);
        // Here the glow goes on top of the ball rather than behind it, so that it brightens the
        // centre instead of making a halo.
        glow(p, QPointF(14, 10), 5, rgb(palette::fireCore, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawEllipse(QPointF(14.6, 10), 1.8, 1.8);
        break;
    }
    case TFlight::lightning: {
        QPainterPath bolt = polygon({{0.5, 9},
                                     {6, 6},
                                     {8, 9},
                                     {13, 4.5},
                                     {12, 8.5},
                                     {19.5, 10},
                                     {13.5, 12.5},
                                     {14, 16},
                                     {8.5, 11.5},
                                     {6, 14},
                                     {5, 10.5}});
        // The halo must come before the bolt, or it would tint the bolt's own colour.
        glow(p, QPointF(10, 10), 10, rgb(palette::magic, 130));
        shape(p, bolt, rgb(palette::lightning), rgb(0x2b5fa8), 0.8);
        p.setPen(QPen(QColor(255, 255, 255), 0.7));
        p.drawLine(QPointF(3, 8.6), QPointF(17, 10.2));
        break;
    }
    case TFlight::sendAid:
    case TFlight::sendHeal: {
        // Both spells share one cross; the heal is larger, white inside and has sparks around it.
        const bool big = flight == TFlight::sendHeal;
        glow(p, QPointF(10, 10), big ? 10 : 7, rgb(palette::heal, 200));
        // `a` is half the length of the cross and `b` half the thickness of its arms. The heal's
        // cross runs from 10 - 6.5 = 3.5 to 16.5, the aid's from 5.5 to 14.5. `b` must stay below
        // `a`, or the outline stops being a cross.
        const double a = big ? 6.5 : 4.5, b = big ? 2.2 : 1.6;
        shape(p,
              polygon({{10 - b, 10 - a},
                       {10 + b, 10 - a},
                       {10 + b, 10 - b},
                       {10 + a, 10 - b},
                       {10 + a, 10 + b},
                       {10 + b, 10 + b},
                       {10 + b, 10 + a},
                       {10 - b, 10 + a},
                       {10 - b, 10 + b},
                       {10 - a, 10 + b},
                       {10 - a, 10 - b},
                       {10 - b, 10 - b}}),
              big ? QColor(255, 255, 255) : rgb(palette::heal), rgb(0x1f7a2a), 0.8);
        if (big)
            for (QPointF at : {QPointF(3, 3.5), QPointF(17, 4), QPointF(16.5, 16.5)})
                shape(p, star(at, 1.8, 0.5, 4), rgb(palette::spark), Qt::transparent, 0);
        break;
    }
    }
}

void drawTrap(QPainter& p, bool holySymbol, bool purple) {
    const TSide side = sideOf(purple);
    // The side's frame shape behind the sign: a ring for Purple, a diamond for Blue.
    QPainterPath frame;
    // Both frames are centred on (4, 5), as are the holy symbol's rays. The disc leaves a margin
    // of 0.4 at the sides, the diamond 0.2.
    if (purple)
        frame.addEllipse(QPointF(4, 5), 3.6, 3.6);
    else
        frame = polygon({{4, 0.4}, {7.8, 5}, {4, 9.6}, {0.2, 5}});
    shape(p, frame, side.dark, side.light, 0.7);
    if (holySymbol) {
        shape(p, star(QPointF(4, 5), 2.6, 1.1, 6), rgb(palette::gold), Qt::transparent, 0);
    } else {
        p.setPen(QPen(side.light, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // The second moveTo() starts a new stroke, so the upright and the angle beside it are
        // drawn as separate lines in one call.
        QPainterPath rune;
        rune.moveTo(3, 2.8);
        rune.lineTo(3, 7.4);
        rune.moveTo(3, 3.6);
        rune.lineTo(5.4, 5);
        rune.lineTo(3, 6.4);
        p.drawPath(rune);
    }
}

void drawSpellButton(QPainter& p) {
    // An open book of spells with a star rising from it.
    glow(p, QPointF(16, 10), 10, rgb(palette::spell, 150));
    // The cover is drawn first and is slightly wider than the pages, so it stays visible as a
    // border around them.
    shape(p, polygon({{3, 16}, {16, 19}, {29, 16}, {29, 28}, {16, 31}, {3, 28}}),
          rgb(palette::drain), kLine, 0.8);
    shape(p, polygon({{4.5, 14.5}, {15.6, 17.4}, {15.6, 28.6}, {4.5, 26}}), rgb(palette::bone),
          kLine, 0.6);
    shape(p, polygon({{27.5, 14.5}, {16.4, 17.4}, {16.4, 28.6}, {27.5, 26}}), rgb(palette::bone),
          kLine, 0.6);
    p.setPen(QPen(rgb(palette::clothShade), 0.6));
    // Lines of writing, three to a page. They fall 1.9 units over 7.3, about the slope of the page
    // edge (2.9 over 11.1), and the right page mirrors the left about x = 16: 32 - 6.5 = 25.5.
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(6.5, 18.5 + i * 2.4), QPointF(13.8, 20.4 + i * 2.4));
        p.drawLine(QPointF(25.5, 18.5 + i * 2.4), QPointF(18.2, 20.4 + i * 2.4));
    }
    shape(p, star(QPointF(16, 9), 6.5, 2.6, 5), rgb(palette::spell), rgb(palette::goldDark), 0.7);
    shape(p, star(QPointF(24.5, 4.5), 2, 0.6, 4), rgb(palette::spark), Qt::transparent, 0);
    shape(p, star(QPointF(7, 6), 1.6, 0.5, 4), rgb(palette::spark), Qt::transparent, 0);
}

void drawMoveArrow(QPainter& p, int direction) {
    // Indexed directly by the direction, so entry 0 is a filler and the valid range is 1 to 8. The
    // order is that of a grid read row by row with its middle left out: 1 is up left, 2 up, 4
    // left, 5 right and 8 down right. The angles turn clockwise from right.
    static const double kAngles[] = {0, -135, -90, -45, 180, 0, 135, 90, 45};
    p.translate(8, 8);
    p.rotate(kAngles[direction]);
    // The gradient lives in the arrow's turned coordinates and so turns with it: the pale flank is
    // at the top of the right arrow but at the left of the up arrow.
    QLinearGradient g(0, -5, 0, 5);
    g.setColorAt(0, QColor(0xb8, 0xff, 0x8a));
    g.setColorAt(1, QColor(0x2e, 0xa8, 0x2e));
    p.setPen(QPen(rgb(0x134d13), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(polygon(
        {{-6, -2.2}, {0.5, -2.2}, {0.5, -5.6}, {6.8, 0}, {0.5, 5.6}, {0.5, 2.2}, {-6, 2.2}}));
}

void drawSendButton(QPainter& p) {
    // A paper dart on its way.
    shape(p, polygon({{1, 7.5}, {15, 1.5}, {10, 14}, {7.5, 9.5}}), QColor(255, 255, 255),
          rgb(0x2a4a7a), 0.8);
    // The shaded fold shares the points (7.5, 9.5) and (15, 1.5) with the white wing; moving them
    // in one polygon alone would open a gap or an overlap.
    shape(p, polygon({{7.5, 9.5}, {15, 1.5}, {8.6, 13.8}}), rgb(palette::blueLight), rgb(0x2a4a7a),
          0.6);
    p.setPen(QPen(rgb(0x2a4a7a, 160), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.5, 12), QPointF(4, 12));
    p.drawLine(QPointF(1.5, 14.5), QPointF(5.5, 14.5));
}

void drawWelcome(QPainter& p, TWelcome button) {
    switch (button) {
    case TWelcome::help: {
        // A book with a question mark drawn as a hook and a dot.
        shape(p, polygon({{7, 5}, {31, 5}, {33, 7}, {33, 36}, {9, 36}, {7, 34}}), rgb(0x8a7a18),
              kLine, 1);
        shape(p, polygon({{9.5, 7}, {31, 7}, {31, 33.5}, {9.5, 33.5}}), rgb(0xd9c24a), kLine, 0.6);
        // Two curves joined at (25.5, 15): the first makes the bow of the question mark, the
        // second bends back to its stem at (20.5, 24). The dot sits on the same x.
        QPainterPath hook;
        hook.moveTo(15.5, 15);
        hook.cubicTo(15.5, 9, 25.5, 9, 25.5, 15);
        hook.cubicTo(25.5, 19, 20.5, 19, 20.5, 24);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kLine, 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(hook);
        p.setPen(QPen(QColor(255, 255, 255), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(hook);
        QPainterPath dot;
        dot.addEllipse(QPointF(20.5, 29), 1.9, 1.9);
        shape(p, dot, QColor(255, 255, 255), kLine, 0.8);
        break;
    }
    case TWelcome::computer: {
        // A clockwork head.
        shape(p, star(QPointF(20, 21), 16, 12.5, 10), rgb(palette::steelShade), kLine, 0.9);
        QPainterPath headShape;
        headShape.addRoundedRect(QRectF(9, 10, 22, 22), 5, 5);
        shape(p, headShape, rgb(palette::steel), kLine, 1);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(palette::regen));
        p.drawEllipse(QPointF(15, 19), 2.6, 2.6);
        p.drawEllipse(QPointF(25, 19), 2.6, 2.6);
        p.setPen(QPen(kLine, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 26.5), QPointF(26, 26.5));
        break;
    }
    case TWelcome::host: {
        // A tower flying the host's purple banner, with its round mark.
        const TSide side = sideOf(true);
        // The pole goes first: its foot at (20, 12) meets the top of the middle battlement, which
        // is drawn over it.
        p.setPen(QPen(kLine, 1.2));
        p.drawLine(QPointF(20, 2), QPointF(20, 12));
        shape(p, polygon({{20, 2.5}, {33, 5.5}, {20, 9}}), side.main, kLine, 0.8);
        shape(p,
              polygon({{9, 12},
                       {13, 12},
                       {13, 15},
                       {17.5, 15},
                       {17.5, 12},
                       {22.5, 12},
                       {22.5, 15},
                       {27, 15},
                       {27, 12},
                       {31, 12},
                       {31, 18},
                       {29, 19},
                       {29, 37},
                       {11, 37},
                       {11, 19},
                       {9, 18}}),
              rgb(palette::steel), kLine, 1);
        shape(p, polygon({{16.5, 37}, {16.5, 29}, {20, 26}, {23.5, 29}, {23.5, 37}}),
              rgb(palette::woodDark), kLine, 0.8);
        sideMark(p, side, QPointF(20, 21), 2.4, side.light);
        break;
    }
    case TWelcome::join: {
        // A road sign pointing the way to someone else's game, with the blue diamond.
        const TSide side = sideOf(false);
        // The post starts at y = 14, behind the board, which covers it down to y = 22. Drawing it
        // later would put it across the sign.
        p.setPen(QPen(kLine, 2.6));
        p.drawLine(QPointF(12, 14), QPointF(12, 38));
        p.setPen(QPen(rgb(palette::wood), 1.4));
        p.drawLine(QPointF(12, 14), QPointF(12, 38));
        shape(p, polygon({{4, 8}, {29, 8}, {36, 15}, {29, 22}, {4, 22}}), side.main, kLine, 1);
        shape(p,
              polygon(
                  {{8, 13.5}, {22, 13.5}, {22, 10.5}, {29, 15}, {22, 19.5}, {22, 16.5}, {8, 16.5}}),
              QColor(255, 255, 255), kLine, 0.6);
        sideMark(p, side, QPointF(26, 31), 3.2, side.light);
        break;
    }
    case TWelcome::quit: {
        // An open door and a step out of it.
        shape(p, polygon({{9, 4}, {29, 4}, {29, 37}, {9, 37}}), rgb(0x5a1010), kLine, 1);
        shape(p, polygon({{11, 6}, {27, 6}, {27, 37}, {11, 37}}), QColor(20, 14, 14), kLine, 0.6);
        // The door leaf hinges at x = 11 and its free edge is longer, from 9 to 39, which makes it
        // seem to swing towards the viewer. It must follow the dark opening that it partly covers.
        shape(p, polygon({{11, 6}, {20, 9}, {20, 39}, {11, 37}}), rgb(palette::wood), kLine, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(palette::gold));
        p.drawEllipse(QPointF(18, 24), 1.2, 1.2);
        shape(p, polygon({{22, 19}, {31, 19}, {31, 15}, {38, 22}, {31, 29}, {31, 25}, {22, 25}}),
              rgb(0xe23b3b), kLine, 0.9);
        break;
    }
    }
}

// Works with any drawing, since it keeps nothing of it but where it painted and how strongly.
void drawDisabled(QPainter& p, int width, int height, const std::function<void(QPainter&)>& draw) {
    QImage mask = layer(p);
    {
        QPainter q(&mask);
        q.setRenderHint(QPainter::Antialiasing);
        // The layer uses the target's transform, so the drawing falls on the same pixels as it
        // would on the target, at either scale.
        q.setTransform(p.transform());
        draw(q);
    }
    const double scale = p.transform().m11();
    // SourceIn replaces the colours but multiplies by the alpha already there. Empty pixels stay
    // empty, and soft edges stay soft. Working on a copy leaves the mask unchanged for the second
    // colour.
    auto flat = [&](const QColor& colour) {
        QImage copy = mask;
        QPainter q(&copy);
        q.setCompositionMode(QPainter::CompositionMode_SourceIn);
        q.fillRect(copy.rect(), colour);
        return copy;
    };
    (void)width;
    (void)height;
    p.save();
    // The layers are already in device pixels; with the transform still on they would be scaled a
    // second time.
    p.resetTransform();
    // The light copy is shifted by one logical unit down and right, which is 2 pixels at scale 2.
    // The grey copy then covers all but a thin edge of it, so the two calls cannot be swapped.
    p.drawImage(QPointF(scale, scale), flat(rgb(palette::disabledLight)));
    p.drawImage(QPointF(0, 0), flat(rgb(palette::disabled)));
    p.restore();
}

} // namespace art
