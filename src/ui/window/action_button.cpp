/*
 * Draws a bevelled push button by hand, reports which mouse button was released over it, and
 * paints three small pictures. The colours from setColours and the icon from setPicture are kept
 * until paintEvent reads them, together with the pressed state that QPushButton maintains. Left
 * clicks pass through the base class, so clicked works as usual and mouseUp follows it. The
 * picture functions share canvas, which lets them draw in logical units whatever the pixel ratio.
 */
#include "ui/window/action_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace sk {

TActionButton::TActionButton(const QString& name, QWidget* parent) : QPushButton(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setColours(QColor(128, 128, 128), QColor(192, 192, 192), Qt::black);
    // paintEvent fills the whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TActionButton::setColours(QColor face, QColor highlight, QColor shadow, bool bold) {
    // The colour fields start out as invalid colours, so the constructor's call gets past this
    // test; a later call with the same look costs no repaint.
    if (face == face_ && highlight == highlight_ && shadow == shadow_ && bold == bold_)
        return;
    face_ = face;
    highlight_ = highlight;
    shadow_ = shadow;
    bold_ = bold;
    update();
}

// Face, a two-pixel bevel (swapped while pressed), then the picture or the caption; a
// disabled caption is dimmed against its face.
void TActionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);
    const bool down = isDown();
    const QColor top = down ? shadow_ : highlight_;
    const QColor bottom = down ? highlight_ : shadow_;
    // The bottom and right strips are filled last, so they take the two corners they share with
    // the top and left ones.
    for (int i = 0; i < 2; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(e.left(), e.top(), e.width(), 1, top);
        p.fillRect(e.left(), e.top(), 1, e.height(), top);
        p.fillRect(e.left(), e.bottom(), e.width(), 1, bottom);
        p.fillRect(e.right(), e.top(), 1, e.height(), bottom);
    }
    const QPoint shift = down ? QPoint(1, 1) : QPoint(0, 0);
    if (!icon().isNull()) {
        const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatioF(),
                                              isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // The pixmap may hold more pixels than it covers on screen, so centring uses its logical
        // size. A 16 by 16 picture in a 32 by 32 button lands at (15, 15) - (7, 7) = (8, 8), or at
        // (9, 9) while pressed.
        const QSize logical = picture.deviceIndependentSize().toSize();
        p.drawPixmap(QRect(QPoint(), logical)
                         .translated(r.center() - QRect(QPoint(), logical).center() + shift),
                     picture);
        return;
    }
    QFont f = font();
    f.setBold(bold_);
    p.setFont(f);
    p.setPen(isEnabled()              ? QColor(Qt::black)
             : face_.lightness() < 80 ? QColor(192, 192, 192)
                                      : QColor(90, 90, 90));
    p.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void TActionButton::setPicture(const QIcon& picture) {
    setIcon(picture);
    const QList<QSize> sizes = picture.availableSizes();
    // The sizes count device pixels, the icon size logical ones: 32 by 32 at ratio 2 becomes 16 by
    // 16. An icon that lists no sizes leaves the former icon size in force.
    if (!sizes.isEmpty())
        setIconSize(sizes.front() / devicePixelRatioF());
}

void TActionButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    event->accept(); // the right button is ours too: its release must come here
}

// The base class emits clicked first, so a slot that disables the button there also stops mouseUp.
// Dragging off the button before letting go emits no mouseUp.
void TActionButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool inside = rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (inside && isEnabled())
        emit mouseUp(event->button(), event->modifiers());
}

namespace {
QPixmap canvas(int size, qreal ratio) {
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap moveArrowPicture(int dx, int dy, qreal ratio) {
    QPixmap pixmap = canvas(16, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    // The arrow is drawn pointing right and turned about the centre. Since y grows downwards,
    // positive angles turn clockwise: (0, -1) gives -90 degrees, up, and (1, 1) gives 45, down and
    // right.
    p.rotate(std::atan2(dy, dx) * 180.0 / 3.14159265358979);
    QPainterPath arrow;
    arrow.moveTo(7, 0);
    arrow.lineTo(0, -6);
    arrow.lineTo(0, -2.5);
    arrow.lineTo(-6, -2.5);
    arrow.lineTo(-6, 2.5);
    arrow.lineTo(0, 2.5);
    arrow.lineTo(0, 6);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 64, 0), 1));
    p.setBrush(QColor(0, 220, 0));
    p.drawPath(arrow);
    return pixmap;
}

QPixmap spellPicture(qreal ratio) {
    QPixmap pixmap = canvas(32, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the radii 14 and 5.5, starting at the
        // top: i = 0 lands on (16, 2).
        const double angle = -3.14159265358979 / 2 + i * 3.14159265358979 / 5;
        const double r = i % 2 == 0 ? 14.0 : 5.5;
        const QPointF at(16 + r * std::cos(angle), 16 + r * std::sin(angle));
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    QRadialGradient glow(16, 16, 14);
    glow.setColorAt(0, QColor(255, 255, 210));
    glow.setColorAt(1, QColor(230, 190, 0));
    p.setPen(QPen(QColor(110, 70, 0), 1));
    p.setBrush(glow);
    p.drawPath(star);
    return pixmap;
}

QPixmap sendPicture(qreal ratio) {
    QPixmap pixmap = canvas(16, ratio);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath plane;
    plane.moveTo(1, 3);
    plane.lineTo(15, 8);
    plane.lineTo(1, 13);
    // Lying 3 units in from the tail's edge at x = 1, this corner makes the notch.
    plane.lineTo(4, 8);
    plane.closeSubpath();
    p.setPen(QPen(QColor(0, 0, 90), 1));
    p.setBrush(QColor(240, 240, 255));
    p.drawPath(plane);
    return pixmap;
}

} // namespace sk
