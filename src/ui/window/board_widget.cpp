/*
 * Paints the board from the window model and turns mouse releases into signals. Painting reads the
 * model itself, while refresh compares a snapshot of it with the previous one to decide whether a
 * repaint is due. The flying picture and the keyboard focus frame are not in that snapshot:
 * showFlight, hideFlight and setKeyFrame ask for their own repaints. A glass area is a separate
 * widget that takes clicks and reports its selection to screen readers. Small helpers translate
 * the model's colours, cursors and frames for Qt.
 */
#include "ui/window/board_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "ui/support/dialog_support.h"
#include "ui/support/pictures.h"
#include "view/window_model.h"

namespace sk {

// The lowest byte is red, then come green and blue: 0x00FFFF gives red 255 and green 255, which is
// yellow. Higher bits are dropped.
QColor toQColor(TColour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

Qt::CursorShape cursorShape(int cursor) {
    switch (cursor) {
    case cursors::crosshair:
        return Qt::CrossCursor;
    case -21: // the pointing hand
        return Qt::PointingHandCursor;
    case -11: // the hourglass
        return Qt::WaitCursor;
    default:
        return Qt::ArrowCursor;
    }
}

namespace {
// A glass area as screen readers see it: a plain widget that says when it is selected.
class TGlassAccessible : public QAccessibleWidget {
public:
    explicit TGlassAccessible(TGlassArea* area) : QAccessibleWidget(area), area_(area) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Read from the area at each query, so there is no copy to keep in step. An unselected
        // area is not reported as selectable either.
        s.selectable = s.selected = area_->selected();
        return s;
    }

private:
    TGlassArea* area_;
};

} // namespace

TGlassArea::TGlassArea(const QString& name, QWidget* parent) : QWidget(parent) {
    // Qt keeps each factory once, however often it is installed. however often it is installed.
    QAccessible::installFactory(readingOf<TGlassArea, TGlassAccessible>);
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
}

void TGlassArea::setSelected(bool selected) {
    if (selected == selected_)
        return;
    // Stored before the event goes out, because the event names just the flag that changed and a
    // screen reader asks state() for its value.
    selected_ = selected;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TGlassArea::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, so the left release that
    // follows no longer counts as a click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// released comes for whichever button goes up inside the area; clicked follows it and also needs a
// left press that began here. The enabled test runs after released, so a slot that disables the
// area suppresses clicked.
void TGlassArea::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool inside = rect().contains(at);
    const bool click = pressed_ && event->button() == Qt::LeftButton && inside;
    pressed_ = false;
    event->accept();
    if (inside)
        emit released(at, event->button(), event->modifiers());
    if (click && isEnabled())
        emit clicked();
}

TBoardWidget::TBoardWidget(const TWindowModel& model, TPictureCache& pictures, QWidget* parent)
    : QWidget(parent), model_(model), pictures_(pictures) {
    setObjectName("boardBevel");
    setAutoFillBackground(false);
    // With this set Qt does not clear the widget, so paintEvent has to begin by filling the area
    // it was asked to paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Flattens what paintBoard and paintGlyphs draw into a list that can be compared. A model value
// newly used in painting must be added here too, or its change brings no repaint through
// refresh(). Pictures count by file name; a trap symbol carries no size because it is drawn at its
// picture's own.
std::vector<TBoardWidget::TDrawn> TBoardWidget::drawnState() const {
    std::vector<TDrawn> state;
    state.reserve(64 + 8 + model_.trapSymbols.size() + 1);
    state.push_back({0, 0, 0, 0, {}, model_.boardFrame, 0, true});
    for (const auto& column : model_.squares)
        for (const TBevel& b : column)
            state.push_back({b.left, b.top, b.width, b.height, {}, b.highlight, b.shadow, true});
    for (const TTrapSymbol& t : model_.trapSymbols)
        state.push_back({t.left, t.top, 0, 0, t.picture.fileName, 0, 0, t.visible});
    for (const auto& side : model_.glyphs)
        for (const TGlyph& g : side)
            state.push_back(
                {g.left, g.top, g.width, g.height, g.picture.fileName, g.frame, 0, g.visible});
    return state;
}

bool TBoardWidget::refresh() {
    std::vector<TDrawn> now = drawnState();
    if (now == drawn_)
        return false;
    drawn_ = std::move(now);
    update();
    return true;
}

// repaint draws at once instead of waiting for the event loop, so the step is painted when the
// call returns. The old rectangle is taken before the position changes, and uniting it with the
// new one erases the old picture in the same paint. On the first step it is null and adds nothing.
void TBoardWidget::showFlight(QPoint topLeft, const std::string& picture) {
    const QRect before = flightShown_ ? flightRect() : QRect();
    flightAt_ = topLeft;
    flightPicture_ = picture;
    flightShown_ = true;
    repaint(before.united(flightRect()));
}

void TBoardWidget::hideFlight() {
    if (!flightShown_)
        return;
    // The flag must drop first: repaint paints before it returns and would otherwise draw the
    // picture again.
    flightShown_ = false;
    repaint(flightRect());
}

namespace {
// A raised bevel of one pixel: highlight on the top and left, shadow on the bottom and right.
void bevel(QPainter& p, const QRect& r, QColor highlight, QColor shadow, int width) {
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(e.left(), e.top(), e.width(), 1, highlight);
        p.fillRect(e.left(), e.top(), 1, e.height(), highlight);
        p.fillRect(e.left(), e.bottom(), e.width(), 1, shadow);
        p.fillRect(e.right(), e.top(), 1, e.height(), shadow);
    }
}
} // namespace

void TBoardWidget::paintBoard(QPainter& p) const {
    const QColor frame = toQColor(model_.boardFrame);
    // One colour on both edges makes a flat frame. Two pixels wide from (3, 3), it encloses 481 by
    // 337 pixels starting at (5, 5), the same size that mouseReleaseEvent tests.
    bevel(p, QRect(3, 3, 485, 341), frame, frame, 2);
    for (const auto& column : model_.squares)
        for (const TBevel& b : column)
            bevel(p, QRect(b.left, b.top, b.width, b.height), toQColor(b.highlight),
                  toQColor(b.shadow), 1);
    const qreal ratio = devicePixelRatioF();
    for (const TTrapSymbol& t : model_.trapSymbols)
        if (t.visible)
            p.drawPixmap(t.left, t.top, pictures_.pixmap(t.picture.fileName, ratio, true));
}

// The line pattern changes along with the colour, so lime, yellow and red frames can be told apart
// without seeing colour.
TFrameStyle frameStyle(TColour frame) {
    switch (frame) {
    case colours::lime:
        return {2, Qt::SolidLine};
    case colours::yellow:
        return {2, Qt::DashLine};
    case colours::red:
        return {2, Qt::DotLine};
    default:
        return {1, Qt::SolidLine};
    }
}

void TBoardWidget::paintGlyphs(QPainter& p) const {
    const qreal ratio = devicePixelRatioF();
    for (const auto& side : model_.glyphs)
        for (const TGlyph& g : side) {
            // A glyph skipped here loses its frame too, whereas one whose pixmap turns out null
            // still gets its frame below.
            if (!g.visible || g.parked() || g.picture.empty())
                continue;
            const QPixmap picture = pictures_.pixmap(g.picture.fileName, ratio);
            if (!picture.isNull())
                p.drawPixmap(g.left, g.top, picture);
            const TFrameStyle style = frameStyle(g.frame);
            QPen pen(toQColor(g.frame), style.width, style.line);
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setCosmetic(false);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            // A thick frame lies inside the glyph's rectangle, as the thin one does.
            const qreal inset = (style.width - 1) / 2.0 + (style.width > 1 ? 0.5 : 0.0);
            // For a glyph at x = 100, 40 wide, the thin pen runs from 100 to 139. The two-pixel
            // pen has an inset of 0.5 + 0.5 = 1 and runs from 101 to 138, so its stroke spans 100
            // to 139.
            p.drawRect(QRectF(g.left + inset, g.top + inset, g.width - 1 - 2 * inset,
                              g.height - 1 - 2 * inset));
        }
}

namespace {
// The focus frame: four corner brackets just outside the rectangle, white on a black edge, so
// that it shows on every colour of the board and differs from every glyph frame by shape.
constexpr int kFrameGap = 2;  // between the rectangle and the brackets
constexpr int kFrameWide = 4; // a bracket's black edge; its white core is 2 wide inside it
constexpr int kFrameArm = 10; // a bracket's arm along each side

// Grows the rectangle by 2 + 4 = 6 on each side: 32 by 32 at (100, 100) gives 44 by 44 at (94,
// 94). The brackets lie wholly within the result, so it also serves as the area to repaint.
QRect keyFrameBounds(QRect around) {
    const int out = kFrameGap + kFrameWide;
    return around.adjusted(-out, -out, out, out);
}

// right() and bottom() name the last pixel inside, hence the + 1 when stepping back from them.
// With an inset of 1 the arm shrinks from 10 to 9, so the white and black arms end at the same
// pixel.
void bracket(QPainter& p, QRect box, int inset, int thick, QColor colour) {
    const QRect r = box.adjusted(inset, inset, -inset, -inset);
    const int arm = kFrameArm - inset;
    p.fillRect(r.left(), r.top(), arm, thick, colour);
    p.fillRect(r.left(), r.top(), thick, arm, colour);
    p.fillRect(r.right() - arm + 1, r.top(), arm, thick, colour);
    p.fillRect(r.right() - thick + 1, r.top(), thick, arm, colour);
    p.fillRect(r.left(), r.bottom() - thick + 1, arm, thick, colour);
    p.fillRect(r.left(), r.bottom() - arm + 1, thick, arm, colour);
    p.fillRect(r.right() - arm + 1, r.bottom() - thick + 1, arm, thick, colour);
    p.fillRect(r.right() - thick + 1, r.bottom() - arm + 1, thick, arm, colour);
}
} // namespace

// An empty rectangle means no frame. The old place is repainted to erase the brackets and the new
// one to draw them; update() merges both into one later paint.
void TBoardWidget::setKeyFrame(QRect around) {
    if (around == keyFrame_)
        return;
    if (!keyFrame_.isEmpty())
        update(keyFrameBounds(keyFrame_));
    keyFrame_ = around;
    if (!keyFrame_.isEmpty())
        update(keyFrameBounds(keyFrame_));
}

void TBoardWidget::paintKeyFrame(QPainter& p) const {
    if (keyFrame_.isEmpty())
        return;
    const QRect box = keyFrameBounds(keyFrame_);
    // Black goes first, four pixels thick; the white core of two is then laid over it, one pixel
    // in.
    bracket(p, box, 0, kFrameWide, Qt::black);
    bracket(p, box, 1, kFrameWide - 2, Qt::white);
}

// Later layers cover earlier ones, so the picture in flight passes over the focus frame and the
// glyphs. The layers are drawn in full whatever area the event names, and Qt clips them to it.
void TBoardWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(event->rect(), QColor(128, 128, 128));
    paintBoard(p);
    paintGlyphs(p);
    paintKeyFrame(p);
    if (flightShown_) {
        const QPixmap flight = pictures_.pixmap(flightPicture_, devicePixelRatioF(), true);
        if (!flight.isNull())
            p.drawPixmap(flightAt_, flight);
    }
}

void TBoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const TBoardOverlay& o = model_.boardOverlay;
    const QPoint at = event->position().toPoint();
    // The overlay's position comes from the model, its size is fixed. The signal carries a point
    // relative to the overlay: with the overlay at (5, 5), a release at (105, 45) is reported as
    // (100, 40).
    const QRect overlay(o.left, o.top, 481, 337);
    if (o.enabled && overlay.contains(at))
        emit overlayReleased(at - overlay.topLeft(), event->button());
    // The base handler ignores the event, so the release travels on to the parent even after the
    // signal.
    QWidget::mouseReleaseEvent(event);
}

} // namespace sk
