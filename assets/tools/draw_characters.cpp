// The four classes at 29 x 40. Each has its own outline at a glance: the knight broad with
// shield, plume and upright sword; the assassin thin and hooded with two blades; the cleric
// in a bell-shaped robe under a mitre with a mace; the sorceress in a long gown under a
// pointed hat with a staff taller than she is.
#include "draw_characters.h"

#include <QLinearGradient>
#include <cmath>

#include "draw_common.h"

namespace art {

namespace {

// Paints the character tiles in units of a 29 by 40 tile, leaving the real size to the painter's
// transform. drawCharacter puts down tile, ground shadow and any glow, has figureLayer render the
// class figure on a separate image, places that image with drawLayer, and adds effects and the
// side's badge on top. The class functions draw from back to front, so the order of their calls
// decides what hides what. Poses are shared out: arms and weapons change in the class functions,
// while tint, fading, tilt and shift are applied to the finished layer. drawDead reuses the tile
// without a side and draws no figure.
const QColor kLine = rgb(palette::outline);

// True for melee alone. The sword pose is handled inside sorceress; the other three classes draw
// it as they stand at rest.
bool striking(TPose pose) {
    return pose == TPose::melee;
}

// The tile behind every character: stone with a base in the side's colour carrying the
// side's marks, so that the side shows even where the colour does not.
void tile(QPainter& p, const TSide* side) {
    QLinearGradient g(0, 0, 0, 40);
    g.setColorAt(0, rgb(palette::tileTop));
    g.setColorAt(1, rgb(palette::tileBottom));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, 0, 29, 40));
    // drawDead passes null and gets the bare stone without a coloured base.
    if (!side)
        return;
    // The base, five pixels high at 1x: light dots on dark for Purple, light stripes on the
    // light main colour for Blue, so that the two differ in lightness wherever they lie.
    const double top = 35;
    p.setBrush(side->purple ? side->dark : side->main);
    p.drawRect(QRectF(0, top, 29, 40 - top));
    p.save();
    // The clip trims the slanted stripes, which run past the tile: the first starts at x -4 and
    // the last ends at 29.8. The dots fit by themselves, six of them from x 2.6 to 26.6. The
    // restore below lifts the clip again, or the figure's surroundings drawn later would be cut to
    // the base.
    p.setClipRect(QRectF(0, top, 29, 40 - top));
    p.setBrush(side->light);
    if (side->purple) {
        for (double x = 2.6; x < 29; x += 4.8)
            p.drawEllipse(QPointF(x, 37.9), 1.45, 1.45);
    } else {
        for (double x = -4; x < 31; x += 4)
            p.drawPath(polygon({{x, 40}, {x + 1.8, 40}, {x + 6.2, top}, {x + 4.4, top}}));
    }
    p.restore();
    // A one pixel edge on top of the base, in the side's colour that the base itself does not use:
    // main over dark for Purple, dark over main for Blue.
    p.setBrush(side->purple ? side->main : side->dark);
    p.drawRect(QRectF(0, top, 29, 1));
}

// Must come after the tile and before the figure, so that the feet stand on it.
void groundShadow(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(palette::shadow, 150));
    p.drawEllipse(QPointF(14.5, 35.2), 8.5, 1.4);
}

// Angles follow the painter: 0 points right and positive turns clockwise, so -90 is straight up.
// The knight's resting sword, hilt at (21.8, 24.6) and length 19, therefore ends at y 5.6. The
// grip reaches 3 units back behind the hilt point, and the last 1.6 of the length taper to the
// tip, so keep the length well above 2.
void blade(QPainter& p, QPointF hilt, double angleDeg, double length, const QColor& metal,
           double width = 1.6) {
    p.save();
    p.translate(hilt);
    p.rotate(angleDeg);
    // Drawn pointing right from the hilt.
    shape(p,
          polygon({{0, -width / 2},
                   {length - 1.6, -width / 2},
                   {length, 0},
                   {length - 1.6, width / 2},
                   {0, width / 2}}),
          metal, kLine, 0.5);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.35));
    p.drawLine(QPointF(0.5, -width / 4), QPointF(length - 2, -width / 4));
    // Drawn after the blade to cover its square end; the grip then follows in the same turned
    // coordinates.
    shape(p, QPainterPath([] {
              QPainterPath guard;
              guard.addRoundedRect(QRectF(-0.7, -2.2, 1.4, 4.4), 0.5, 0.5);
              return guard;
          }()),
          rgb(palette::gold), kLine, 0.45);
    shape(p, polygon({{-3, -0.6}, {-0.7, -0.6}, {-0.7, 0.6}, {-3, 0.6}}), rgb(palette::leather),
          kLine, 0.4);
    p.restore();
}

// Arc angles run the other way from blade angles: counter-clockwise from three o'clock, so a
// negative span sweeps clockwise. From 85 with a span of -120 the trail starts near the top and
// ends at -35, low on the right.
void swoosh(QPainter& p, QPointF centre, double radius, double fromDeg, double spanDeg) {
    QPainterPath arc;
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Moves to the start of the arc first; without it arcTo would join the arc to the path's
    // origin with a straight line.
    arc.arcMoveTo(box, fromDeg);
    arc.arcTo(box, fromDeg, spanDeg);
    p.setBrush(Qt::NoBrush);
    // A wide faint stroke under a narrow bright one gives the trail a soft edge.
    p.setPen(QPen(QColor(255, 255, 255, 60), 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
}

// Also used for hands, with a radius of about 1, so a change of outline here shows on those too.
void head(QPainter& p, QPointF centre, double radius) {
    QPainterPath face;
    face.addEllipse(centre, radius, radius);
    shape(p, face, rgb(palette::skin), kLine, 0.6);
}

void eyes(QPainter& p, double y, double centre) {
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(palette::outline));
    p.drawEllipse(QPointF(centre - 1.15, y), 0.5, 0.55);
    p.drawEllipse(QPointF(centre + 1.15, y), 0.5, 0.55);
}

// --- Knight -----------------------------------------------------------------------------

void knight(QPainter& p, const TSide& side, TPose pose) {
    // Parts go down from back to front: legs, breastplate, helm, shield, sword arm. Moving a call
    // changes what covers what.
    const QColor steel = rgb(palette::steel), shade = rgb(palette::steelShade);
    // Legs and boots.
    shape(p, polygon({{10.5, 27}, {13.6, 27}, {13.4, 35}, {10.2, 35}}), shade);
    shape(p, polygon({{15.4, 27}, {18.5, 27}, {18.8, 35}, {15.6, 35}}), shade);
    shape(p, polygon({{9.6, 33}, {13.6, 33}, {13.6, 35.6}, {9.2, 35.6}}), rgb(palette::steelDark));
    shape(p, polygon({{15.4, 33}, {19.4, 33}, {19.8, 35.6}, {15.4, 35.6}}),
          rgb(palette::steelDark));
    // Sword arm behind the body when striking.
    const bool strike = striking(pose);
    // Breastplate with the side's tabard.
    shape(p, polygon({{8, 16.5}, {21, 16.5}, {19.5, 28}, {9.5, 28}}), steel);
    shape(p, polygon({{11, 18}, {18, 18}, {18, 31}, {14.5, 29.5}, {11, 31}}), side.main, kLine,
          0.6);
    sideMark(p, side, QPointF(14.5, 22.5), 1.9, side.light);
    shape(p, polygon({{9.6, 26.3}, {19.4, 26.3}, {19.4, 27.5}, {9.6, 27.5}}), rgb(palette::leather),
          kLine, 0.4);
    // Pauldrons.
    QPainterPath shoulders;
    shoulders.addEllipse(QPointF(8.6, 17.5), 2.4, 1.9);
    shoulders.addEllipse(QPointF(20.4, 17.5), 2.4, 1.9);
    shape(p, shoulders, steel);
    // Great helm with a visor slit and a plume in the side's colour.
    QPainterPath plume;
    // The plume comes before the helm so that the helm, which begins at y 6, hides the plume's
    // root.
    plume.moveTo(14.5, 6.5);
    plume.cubicTo(13, 2.2, 9, 1.4, 6.5, 3.6);
    plume.cubicTo(9, 3.6, 11.5, 5, 12.6, 7.5);
    plume.closeSubpath();
    shape(p, plume, side.light, kLine, 0.5);
    QPainterPath helm;
    helm.addRoundedRect(QRectF(10.4, 6, 8.2, 9.6), 3, 2.4);
    shape(p, helm, steel);
    p.setPen(QPen(rgb(palette::outline), 1.0));
    p.drawLine(QPointF(11.4, 10.4), QPointF(17.6, 10.4));
    p.setPen(QPen(shade, 0.6));
    p.drawLine(QPointF(14.5, 11.2), QPointF(14.5, 15.2));
    // Kite shield on the near arm, with the side's mark.
    QPainterPath kite = polygon({{2.8, 17.6}, {10.4, 17.6}, {10.4, 24.4}, {6.6, 31}, {2.8, 24.4}});
    // No arm is drawn on this side; the shield covers x 2.8 to 10.4 and stands in front of the
    // body's edge.
    shape(p, kite, side.main, kLine, 0.7);
    p.setPen(QPen(steel, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygon({{3.6, 18.3}, {9.6, 18.3}, {9.6, 24.2}, {6.6, 29.6}, {3.6, 24.2}}));
    sideMark(p, side, QPointF(6.6, 22.6), 1.6, side.light);
    // Sword arm and sword: upright at rest, thrust out when striking.
    if (strike) {
        // The arm's end and the sword's hilt are set separately. If one moves, the other has to
        // follow, or the sword floats beside the hand.
        shape(p, polygon({{19.5, 17}, {23.6, 18.6}, {23, 20.6}, {19, 20.4}}), shade);
        swoosh(p, QPointF(14, 23), 13, 85, -120);
        blade(p, QPointF(23.4, 19.6), -50, 10.5, steel, 1.8);
    } else {
        shape(p, polygon({{19.4, 17.6}, {22.4, 18}, {22.6, 24.4}, {20, 24.4}}), shade);
        blade(p, QPointF(21.8, 24.6), -90, 19, steel, 1.8);
    }
}

// --- Assassin ---------------------------------------------------------------------------

void assassin(QPainter& p, const TSide& side, TPose pose) {
    const QColor night = rgb(palette::night), light = rgb(palette::nightLight);
    const bool strike = striking(pose);
    // Cloak behind, lined with the side's colour; a pale rim keeps the dark figure clear of
    // the dark tile.
    const QColor rim(0x8a, 0x86, 0x9a);
    shape(p, polygon({{10, 15.5}, {19, 15.5}, {23, 33}, {14.5, 31.5}, {6, 33}}), side.dark, rim,
          0.6);
    // Slightly smaller than the cloak under it, so that a strip of the side's dark colour stays
    // visible as lining.
    shape(p, polygon({{10.8, 16}, {18.2, 16}, {21.2, 32}, {14.5, 30.6}, {7.8, 32}}), night, kLine,
          0.4);
    // Crouching legs.
    shape(p, polygon({{11.4, 26}, {13.8, 26}, {12.6, 31}, {11.6, 35.3}, {9, 35.3}, {10.6, 30.5}}),
          light);
    shape(p, polygon({{15.2, 26}, {17.6, 26}, {18.4, 30.5}, {20, 35.3}, {17.4, 35.3}, {16.2, 31}}),
          light);
    // Narrow body with the side's sash and buckle.
    shape(p, polygon({{11.2, 16.6}, {17.8, 16.6}, {17.2, 27}, {11.8, 27}}), light);
    shape(p, polygon({{11.4, 17.2}, {13.2, 16.8}, {17.6, 25.4}, {15.8, 26.6}}), side.main, kLine,
          0.4);
    sideMark(p, side, QPointF(14.5, 21.6), 1.25, side.light);
    // The pointed hood, its tip falling back, and eyes in the shadow.
    QPainterPath hood;
    hood.moveTo(9.6, 16.4);
    hood.cubicTo(9.2, 9.5, 11, 5.5, 14.2, 4.2);
    // The straight run from the crown to (19.5, 1.6) makes the tip that falls back; the curve
    // after it returns to the right shoulder.
    hood.lineTo(19.5, 1.6);
    hood.cubicTo(18.2, 4.2, 19.8, 9.5, 19.4, 16.4);
    hood.closeSubpath();
    shape(p, hood, night, rim, 0.7);
    QPainterPath opening;
    opening.addEllipse(QPointF(14.6, 11.4), 3, 3.4);
    shape(p, opening, QColor(8, 8, 12), kLine, 0.3);
    p.setPen(Qt::NoPen);
    // The eyes are drawn here in the side's light colour because the eyes function uses the dark
    // outline colour, which would be lost in the black opening.
    p.setBrush(side.light);
    p.drawEllipse(QPointF(13.3, 11), 0.75, 0.55);
    p.drawEllipse(QPointF(15.9, 11), 0.75, 0.55);
    p.setBrush(QColor(8, 8, 12));
    p.drawRect(QRectF(12.4, 12.6, 4.4, 1.8)); // the mask
    // Two short swords: held low and outwards, or both thrust forward.
    const QColor steel = rgb(palette::steel);
    if (strike) {
        shape(p, polygon({{17, 17.6}, {22.4, 19.4}, {21.8, 21}, {16.6, 20}}), light);
        shape(p, polygon({{12, 18}, {20.8, 22.8}, {20, 24.2}, {11.4, 20.6}}), light);
        swoosh(p, QPointF(14, 22), 12.5, 60, -110);
        // One blade rises by 20 degrees and the other dips by 12, so the two stay apart when both
        // point forward.
        blade(p, QPointF(22.6, 20.2), -20, 7.5, steel, 1.3);
        blade(p, QPointF(21, 23.6), 12, 7.5, steel, 1.3);
    } else {
        shape(p, polygon({{11, 17}, {9.8, 17.6}, {8.6, 23.6}, {10.2, 24}}), light);
        shape(p, polygon({{18, 17}, {19.2, 17.6}, {20.4, 23.6}, {18.8, 24}}), light);
        // The pair mirrors itself about x 14.5: the hilts lie 5.3 to either side, and 125 and 55
        // are 35 degrees to either side of straight down.
        blade(p, QPointF(9.2, 24.2), 125, 8, steel, 1.3);
        blade(p, QPointF(19.8, 24.2), 55, 8, steel, 1.3);
    }
}

// --- Cleric -----------------------------------------------------------------------------

void mace(QPainter& p, QPointF hand, double angleDeg) {
    // The hand is the origin and the shaft points right before turning, as with blade. The head
    // sits at 10, beyond the shaft's end at 8.5, and is drawn later so that it covers the joint.
    // At rest, with the hand at (21, 25.4) and -78 degrees, its centre lands near (23.1, 15.6).
    p.save();
    p.translate(hand);
    p.rotate(angleDeg);
    shape(p, polygon({{-1, -0.7}, {8.5, -0.7}, {8.5, 0.7}, {-1, 0.7}}), rgb(palette::wood), kLine,
          0.45);
    shape(p, star(QPointF(10, 0), 3.3, 1.9, 6, 0.3), rgb(palette::steelShade), kLine, 0.45);
    QPainterPath ball;
    ball.addEllipse(QPointF(10, 0), 1.9, 1.9);
    shape(p, ball, rgb(palette::steel), kLine, 0.4);
    p.restore();
}

void cleric(QPainter& p, const TSide& side, TPose pose) {
    const QColor cloth = rgb(palette::cloth), shade = rgb(palette::clothShade);
    const bool strike = striking(pose);
    // Casting lifts the off arm only. The mace arm below depends on strike, so it keeps its
    // resting place during a spell.
    const bool raised = pose == TPose::cast;
    // Bell-shaped robe with the side's stole.
    QPainterPath robe;
    // The path returns to its starting point and mirrors itself about x 14.5, so a change on one
    // side needs its twin: each x there is 29 minus the x here.
    robe.moveTo(10.2, 16.2);
    robe.lineTo(18.8, 16.2);
    robe.cubicTo(20, 24, 22, 30, 23.2, 35.2);
    robe.quadTo(14.5, 36.6, 5.8, 35.2);
    robe.cubicTo(7, 30, 9, 24, 10.2, 16.2);
    shape(p, robe, cloth);
    p.setPen(QPen(shade, 0.6));
    p.drawLine(QPointF(12.2, 24), QPointF(10.4, 34.6));
    p.drawLine(QPointF(16.8, 24), QPointF(18.6, 34.6));
    shape(p, polygon({{11.2, 16.4}, {13, 16.4}, {13.2, 33.6}, {11.4, 33.8}}), side.main, kLine,
          0.4);
    shape(p, polygon({{16, 16.4}, {17.8, 16.4}, {17.6, 33.8}, {15.8, 33.6}}), side.main, kLine,
          0.4);
    sideMark(p, side, QPointF(12.3, 31.6), 0.9, side.light);
    sideMark(p, side, QPointF(16.7, 31.6), 0.9, side.light);
    // The holy sun on the chest.
    shape(p, star(QPointF(14.5, 20.8), 2.8, 1.5, 8), rgb(palette::gold), kLine, 0.45);
    QPainterPath sun;
    sun.addEllipse(QPointF(14.5, 20.8), 1.2, 1.2);
    shape(p, sun, rgb(palette::spark), kLine, 0.3);
    // Sleeves: the off hand at the side, or both raised for a spell.
    if (raised) {
        shape(p, polygon({{10.4, 17}, {8.2, 11.5}, {10, 10.8}, {12, 16.8}}), cloth);
        // drawCharacter puts the cleric's spell star at (9, 9.4), just above this hand. The two
        // places are not linked in code and have to be moved together.
        head(p, QPointF(9, 10.6), 1.1);
    } else {
        shape(p, polygon({{10.4, 17}, {7.6, 24.4}, {9.4, 25}, {11.4, 19}}), cloth);
        head(p, QPointF(8.4, 25.2), 1.1);
    }
    // Face and mitre, the mitre banded in the side's colour.
    head(p, QPointF(14.5, 12.6), 3.3);
    eyes(p, 13, 14.4);
    QPainterPath mitre;
    mitre.moveTo(11.1, 10.6);
    mitre.cubicTo(10.6, 6.5, 12.4, 4, 14.5, 1.8);
    mitre.cubicTo(16.6, 4, 18.4, 6.5, 17.9, 10.6);
    mitre.closeSubpath();
    shape(p, mitre, cloth);
    shape(p, polygon({{13.7, 2.8}, {15.3, 2.8}, {15.3, 10.6}, {13.7, 10.6}}), side.main, kLine,
          0.35);
    shape(p, polygon({{11.1, 9.4}, {17.9, 9.4}, {17.9, 10.8}, {11.1, 10.8}}), rgb(palette::gold),
          kLine, 0.4);
    // The mace in the weapon hand.
    if (strike) {
        shape(p, polygon({{18.6, 17}, {22.4, 17.6}, {22, 19.6}, {18.4, 19.8}}), cloth);
        head(p, QPointF(22.4, 18.6), 1.1);
        swoosh(p, QPointF(15, 22), 12.5, 85, -120);
        // Drawn after the hand, so the shaft passes in front of it.
        mace(p, QPointF(22.4, 18.6), -58);
    } else {
        shape(p, polygon({{18.6, 17}, {21.6, 24}, {19.8, 24.8}, {17.6, 19}}), cloth);
        head(p, QPointF(21, 24.6), 1.1);
        mace(p, QPointF(21, 25.4), -78);
    }
}

// --- Sorceress --------------------------------------------------------------------------

void staff(QPainter& p, QPointF foot, QPointF top, const TSide& side) {
    // The same line drawn twice, 1.8 dark and then 1.0 wood, leaves a dark outline of 0.4 on
    // either side.
    p.setPen(QPen(kLine, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    p.setPen(QPen(rgb(palette::wood), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(foot, top);
    // The glow lies over the staff's end but under the orb, so the orb keeps its full colour.
    glow(p, top, 3.6, rgb(palette::magic, 120));
    QPainterPath orb;
    orb.addEllipse(top, 1.9, 1.9);
    shape(p, orb, side.light, kLine, 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(top + QPointF(-0.6, -0.6), 0.6, 0.6);
}

void sorceress(QPainter& p, const TSide& side, TPose pose) {
    const bool strike = striking(pose);
    const bool raised = pose == TPose::cast;
    // Long hair behind.
    shape(p, polygon({{11.2, 11}, {17.8, 11}, {18.8, 21}, {14.5, 19.6}, {10.2, 21}}),
          rgb(palette::gold), kLine, 0.5);
    // The gown in the side's colour, trimmed light at the hem.
    QPainterPath gown;
    gown.moveTo(11.6, 16.4);
    gown.lineTo(17.4, 16.4);
    gown.cubicTo(18, 24, 20, 30, 21.4, 35.2);
    gown.quadTo(14.5, 36.4, 7.6, 35.2);
    gown.cubicTo(9, 30, 11, 24, 11.6, 16.4);
    shape(p, gown, side.main);
    p.setPen(QPen(side.dark, 0.7));
    p.drawLine(QPointF(13, 22), QPointF(11.4, 34.8));
    p.drawLine(QPointF(16, 22), QPointF(17.6, 34.8));
    p.setPen(QPen(side.light, 0.9));
    p.drawLine(QPointF(8, 34.5), QPointF(21, 34.5));
    shape(p, polygon({{11.8, 21.4}, {17.2, 21.4}, {17.2, 22.6}, {11.8, 22.6}}), rgb(palette::gold),
          kLine, 0.35);
    sideMark(p, side, QPointF(14.5, 18.8), 1.3, side.light);
    // Face and the pointed hat, its tip bent back.
    head(p, QPointF(14.5, 13), 3);
    eyes(p, 13.3, 14.4);
    QPainterPath brim;
    // The brim covers the top of the face and the cone covers the middle of the brim; the gold
    // band then goes over the cone near its foot.
    brim.addEllipse(QPointF(14.5, 10.4), 6.6, 1.5);
    shape(p, brim, side.dark, kLine, 0.6);
    QPainterPath cone;
    cone.moveTo(11.2, 10.2);
    cone.cubicTo(12.2, 6.5, 13.5, 3.5, 16, 2.2);
    cone.lineTo(20.6, 0.8);
    cone.cubicTo(17.6, 3, 17, 6.5, 17.8, 10.2);
    cone.closeSubpath();
    shape(p, cone, side.dark, kLine, 0.6);
    shape(p, polygon({{11.6, 8.6}, {17.6, 8.6}, {17.7, 9.9}, {11.4, 9.9}}), rgb(palette::gold),
          kLine, 0.3);
    // Arms, staff or magic sword.
    const QColor sleeve = side.main;
    // The sword replaces the staff, so this branch draws both arms itself and returns. Going on
    // would reach the resting branch below and add a staff and a second pair of arms.
    if (pose == TPose::sword) {
        shape(p, polygon({{17.2, 17}, {22, 20.6}, {21, 22}, {16.6, 19.6}}), sleeve);
        head(p, QPointF(21.8, 21.4), 1.1);
        // Laid down before the blade, so that the light appears behind it.
        glow(p, QPointF(24.5, 12), 8, rgb(palette::magic, 110));
        blade(p, QPointF(21.8, 21.4), -62, 13, rgb(palette::magic), 1.9);
        shape(p, polygon({{11.8, 17}, {9.4, 23.6}, {10.8, 24.2}, {12.8, 19}}), sleeve);
        head(p, QPointF(10, 24.2), 1.0);
        return;
    }
    if (strike) {
        swoosh(p, QPointF(14, 24), 13, 75, -90);
        // The staff comes before the sleeve and hand, which makes her seem to hold it.
        staff(p, QPointF(10, 30), QPointF(27, 13.5), side);
        shape(p, polygon({{17, 17}, {21.6, 20.2}, {20.8, 21.6}, {16.4, 19.6}}), sleeve);
        head(p, QPointF(21.2, 21), 1.1);
    } else if (raised) {
        staff(p, QPointF(6.2, 35.4), QPointF(6.2, 8.4), side);
        shape(p, polygon({{17.2, 17}, {20.6, 11.4}, {22, 12.4}, {18.4, 18.6}}), sleeve);
        // The spell star in drawCharacter sits at (21.4, 10.2), 1.4 above this hand; keep the two
        // together.
        head(p, QPointF(21.4, 11.6), 1.1);
    } else {
        staff(p, QPointF(6.2, 35.4), QPointF(6.2, 8.4), side);
        shape(p, polygon({{17.2, 17}, {19.6, 23.6}, {18.2, 24.2}, {16.4, 19}}), sleeve);
        head(p, QPointF(19, 24.2), 1.0);
    }
    // The other arm reaches to the upright staff at x 6.2. A strike moves the staff away from
    // there, so the arm is left out.
    if (!strike) {
        shape(p, polygon({{11.8, 17}, {7.6, 21.4}, {8.4, 22.6}, {12.6, 19.4}}), sleeve);
        head(p, QPointF(7.4, 21.6), 1.0);
    }
}

// --- Effects ----------------------------------------------------------------------------

void figure(QPainter& p, TClass type, const TSide& side, TPose pose) {
    switch (type) {
    case TClass::knight:
        knight(p, side, pose);
        break;
    case TClass::assassin:
        assassin(p, side, pose);
        break;
    case TClass::cleric:
        cleric(p, side, pose);
        break;
    case TClass::sorceress:
        sorceress(p, side, pose);
        break;
    }
}

// Draws the figure on a layer of its own, so that it can be tinted, faded or knocked back.
QImage figureLayer(QPainter& p, TClass type, const TSide& side, TPose pose, const QColor& tint) {
    QImage image = layer(p);
    QPainter q(&image);
    q.setRenderHint(QPainter::Antialiasing);
    // The layer takes over the painter's transform, so the figure keeps its tile coordinates and
    // is rendered at the final size, not enlarged afterwards.
    q.setTransform(p.transform());
    figure(q, type, side, pose);
    // An alpha of 0 means no tint. SourceAtop colours only what the figure has already painted; a
    // plain fill would lay a coloured rectangle over the whole tile.
    if (tint.alpha() > 0) {
        q.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        q.fillRect(QRectF(0, 0, 29, 40), tint);
    }
    return image;
}

// Turns the layer about a point given in tile units and then shifts it. At 2x, the point (14.5,
// 35.5) becomes pixel (29, 71) and a shift of -1 becomes -2 pixels. Only the horizontal scale is
// read, so the painter must carry a plain, even scale without turn or offset.
void drawLayer(QPainter& p, const QImage& image, double opacity, double turnDeg, QPointF about,
               QPointF shift = {}) {
    const double scale = p.transform().m11();
    p.save();
    // The layer is already in device pixels; drawing it under the old transform would scale it a
    // second time.
    p.resetTransform();
    p.translate(about * scale + shift * scale);
    p.rotate(turnDeg);
    p.translate(-about * scale);
    p.setOpacity(opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, image);
    p.restore();
}

void hitBurst(QPainter& p, QPointF centre, double size) {
    shape(p, star(centre, size, size * 0.45, 7, 0.2), rgb(palette::blood), rgb(palette::bloodDark),
          0.5);
    shape(p, star(centre, size * 0.55, size * 0.25, 7, 0.6), rgb(palette::spark), Qt::transparent,
          0);
}

void sparkle(QPainter& p, QPointF at, double size, const QColor& colour) {
    shape(p, star(at, size, size * 0.28, 4), colour, Qt::transparent, 0);
}

} // namespace

// Works from back to front in three rounds over the pose: glows behind the figure, then the
// figure's tint and placement, then effects in front. A new pose may need a case in each; without
// one it shows the plain figure.
void drawCharacter(QPainter& p, TClass type, bool purple, TPose pose) {
    const TSide side = sideOf(purple);
    tile(p, &side);
    groundShadow(p);
    switch (pose) {
    case TPose::cast:
        glow(p, QPointF(14.5, 16), 14, rgb(palette::spell, 110));
        break;
    case TPose::regen:
        glow(p, QPointF(14.5, 20), 14, rgb(palette::regen, 90));
        break;
    default:
        break;
    }
    // Alpha 0 tells figureLayer to leave the figure's colours alone unless one of the poses below
    // sets a tint.
    QColor tint(0, 0, 0, 0);
    if (pose == TPose::hurtSmall)
        tint = rgb(palette::blood, 70);
    if (pose == TPose::hurtBig)
        tint = rgb(palette::blood, 115);
    if (pose == TPose::invisible)
        tint = QColor(side.light.red(), side.light.green(), side.light.blue(), 90);
    const QImage body = figureLayer(p, type, side, pose, tint);
    switch (pose) {
    case TPose::hurtBig:
        // Leans back about the feet. A point 22.9 above the pivot moves about 5.2 left through the
        // turn and 1 more through the shift. The burst and drops are drawn straight on the tile,
        // so they do not lean.
        drawLayer(p, body, 1.0, -13, QPointF(14.5, 35.5), QPointF(-1, 0));
        hitBurst(p, QPointF(17.5, 19), 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(palette::blood));
        for (QPointF drop : {QPointF(22.5, 26), QPointF(24.5, 22.5), QPointF(21, 29.5)})
            p.drawEllipse(drop, 0.9, 1.1);
        break;
    case TPose::hurtSmall:
        drawLayer(p, body, 1.0, 0, QPointF(14.5, 35.5));
        hitBurst(p, QPointF(18.5, 20), 3.6);
        break;
    case TPose::invisible: {
        // The body is faint enough for the tile to show through; the dotted ellipse, x 4 to 25 and
        // y 3 to 35, still marks where it stands.
        drawLayer(p, body, 0.38, 0, QPointF(14.5, 35.5));
        p.setPen(QPen(side.light, 0.6, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(14.5, 19), 10.5, 16);
        break;
    }
    case TPose::moving:
        // Two see-through copies 4.5 units apart, the fainter one behind on the left, suggest
        // movement to the right together with the streaks. The stronger copy goes down second to
        // stay on top.
        drawLayer(p, body, 0.32, 0, QPointF(14.5, 35.5), QPointF(-3, 0));
        drawLayer(p, body, 0.6, 0, QPointF(14.5, 35.5), QPointF(1.5, 0));
        p.setPen(QPen(side.light, 0.8, Qt::SolidLine, Qt::RoundCap));
        for (double y : {14.0, 21.0, 28.0})
            p.drawLine(QPointF(1.5, y), QPointF(6, y));
        break;
    case TPose::melee: // a lunge
        // The turn takes a point 22.9 above the feet about 1.6 to the right and the shift takes
        // 1.5 back, so the head stays nearly in place while the feet move left.
        drawLayer(p, body, 1.0, 4, QPointF(14.5, 35.5), QPointF(-1.5, 0));
        break;
    default:
        drawLayer(p, body, 1.0, 0, QPointF(14.5, 35.5));
        break;
    }
    switch (pose) {
    case TPose::cast: {
        // Follows the raised hand of each caster. Any class other than the cleric gets the
        // sorceress's place on the right.
        const QPointF hand = type == TClass::cleric ? QPointF(9, 9.4) : QPointF(21.4, 10.2);
        shape(p, star(hand, 3.6, 1.1, 4, 0.4), rgb(palette::spell), Qt::transparent, 0);
        shape(p, star(hand, 2, 0.5, 4), QColor(255, 255, 255), Qt::transparent, 0);
        sparkle(p, hand + QPointF(3.8, -3.2), 1.4, rgb(palette::spell));
        sparkle(p, hand + QPointF(-2.6, -4.2), 1.1, rgb(palette::spark));
        break;
    }
    case TPose::regen:
        for (QPointF at : {QPointF(4, 12), QPointF(25, 9), QPointF(24.5, 27), QPointF(4.5, 28),
                           QPointF(20, 4)}) {
            p.setPen(QPen(rgb(palette::regen), 0.9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at + QPointF(-1.4, 0), at + QPointF(1.4, 0));
            p.drawLine(at + QPointF(0, -1.4), at + QPointF(0, 1.4));
        }
        break;
    case TPose::shield: {
        QPainterPath bubble;
        bubble.addEllipse(QPointF(14.5, 19), 13, 17.5);
        // The low fill alpha of 55 keeps the figure visible through the bubble, while the rim is
        // nearly opaque. It spans 1.5 to 27.5 by 1.5 to 36.5 and so stays inside the tile.
        shape(p, bubble, rgb(palette::magic, 55), rgb(palette::magic, 230), 0.9);
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree, hence the 16. The highlight runs from 100 to
        // 170 degrees counter-clockwise, which is the upper left.
        p.drawArc(QRectF(4, 4, 12, 12), 100 * 16, 70 * 16);
        break;
    }
    default:
        break;
    }
    // The side's badge in the corner, above everything, big enough to read at 1x: a disc
    // seven pixels across or a diamond eight pixels high.
    sideMark(p, side, QPointF(24.7, 4.3), 3.3, side.light);
}

void drawDead(QPainter& p) {
    tile(p, nullptr);
    // Earth and a headstone with a cross, a little askew.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(palette::leatherDark));
    p.drawEllipse(QPointF(14.5, 36.5), 13, 3.5);
    p.save();
    // Moves the origin to the middle of the stone's foot, so the stone rises into negative y and
    // the turn tips it about its base. The rounded top reaches y -24, about 10 on the tile.
    p.translate(14.5, 34);
    p.rotate(-5);
    QPainterPath stone;
    stone.moveTo(-7, 0);
    stone.lineTo(-7, -18);
    stone.cubicTo(-7, -26, 7, -26, 7, -18);
    stone.lineTo(7, 0);
    stone.closeSubpath();
    shape(p, stone, rgb(palette::steelShade), kLine, 0.8);
    QPainterPath face;
    // Set in from the stone's edge by 1.6 at the sides, which leaves a darker rim around the face.
    face.moveTo(-5.4, -1);
    face.lineTo(-5.4, -17.5);
    face.cubicTo(-5.4, -23.6, 5.4, -23.6, 5.4, -17.5);
    face.lineTo(5.4, -1);
    face.closeSubpath();
    shape(p, face, rgb(palette::steel), Qt::transparent, 0);
    shape(p,
          polygon({{-0.9, -20},
                   {0.9, -20},
                   {0.9, -16},
                   {3.6, -16},
                   {3.6, -14.2},
                   {0.9, -14.2},
                   {0.9, -6},
                   {-0.9, -6},
                   {-0.9, -14.2},
                   {-3.6, -14.2},
                   {-3.6, -16},
                   {-0.9, -16}}),
          rgb(palette::steelDark), Qt::transparent, 0);
    // The crack is drawn before the restore so that it leans with the stone.
    p.setPen(QPen(rgb(palette::steelDark), 0.5));
    p.drawLine(QPointF(3.6, -4), QPointF(5, -9));
    p.drawLine(QPointF(5, -9), QPointF(4, -11));
    p.restore();
    // Grass tufts.
    p.setPen(QPen(QColor(0x5f, 0x9e, 0x3a), 0.8, Qt::SolidLine, Qt::RoundCap));
    // Back in upright tile coordinates: two tufts on either side of the headstone, whose foot
    // spans roughly x 7.5 to 21.5.
    for (double x : {4.0, 6.0, 22.5, 25.0}) {
        p.drawLine(QPointF(x, 36), QPointF(x - 0.8, 33.8));
        p.drawLine(QPointF(x, 36), QPointF(x + 0.9, 34.2));
    }
}

} // namespace art
