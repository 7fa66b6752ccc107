/*
 * Draws a character's status panel from a TStatusPanel that the caller passes to show(). The name
 * and the two gauges are child widgets which keep their own state and repaint themselves when it
 * changes, while the panel paints the background, bevel, frame, picture and hatching. show() hands
 * each child its part, then stores the whole state in shown_, from which paintEvent works. Setting
 * the same values again causes no repaint, so show() can be called often at little cost.
 */
#include "ui/window/status_panel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "ui/support/pictures.h"
#include "ui/support/plain_text.h"
#include "ui/window/board_widget.h"

namespace sk {

namespace {
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

// A bevel `width` pixels wide, raised (light above, dark below) or lowered.
void panelBevel(QPainter& p, QRect r, bool raised, int width, QColor light, QColor dark) {
    const QColor top = raised ? light : dark;
    const QColor bottom = raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        // Ring i lies i pixels further in, and a width of 0 draws nothing. Bottom and right are
        // filled last, so they own the top-right and bottom-left corner pixels.
        const QRect e = r.adjusted(i, i, -i, -i);
        p.fillRect(e.left(), e.top(), e.width(), 1, top);
        p.fillRect(e.left(), e.top(), 1, e.height(), top);
        p.fillRect(e.left(), e.bottom(), e.width(), 1, bottom);
        p.fillRect(e.right(), e.top(), 1, e.height(), bottom);
    }
}
} // namespace

TBlockGauge::TBlockGauge(const QString& name, QColor box, QWidget* parent)
    : QWidget(parent), box_(box) {
    setObjectName(name);
    // Mouse events pass through to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBlockGauge::setProgress(int progress) {
    // Values outside the scale are cut to its ends: 23 becomes 20, -1 becomes 0.
    progress = std::clamp(progress, 0, maximum);
    if (progress == progress_)
        return;
    progress_ = progress;
    update();
}

void TBlockGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kGrey);
    // Whole blocks with a one-pixel gap, as far as the progress reaches. They are laid in the
    // screen's pixels, so that at a ratio such as 1.5 every block and every gap keeps one
    // width rather than the gaps coming out one and two pixels wide by turns.
    const qreal ratio = devicePixelRatioF();
    const int gap = std::max(1, static_cast<int>(ratio));
    // At a ratio of 1.5 the gap is 1 and the step 7 (7.5 cut down), so a block is 6 pixels wide.
    // The lower bound gap + 1 keeps a block at least one pixel wide.
    const int step = std::max(gap + 1, static_cast<int>((blockWidth + 1) * ratio));
    const int top = static_cast<int>(std::lround(ratio));
    const int bottom = static_cast<int>(std::lround((height() - 1) * ratio));
    // Undoes Qt's own scaling, so the coordinates below count the screen's pixels.
    p.scale(1 / ratio, 1 / ratio);
    // Multiplies before dividing to keep the precision: 81 wide at progress 10 gives 40, and at
    // progress 1 gives 4, just enough for one block.
    const int filled = width() * progress_ / maximum;
    // x counts in the widget's units and decides how many blocks fit, at is the place on screen.
    // With filled at 40, x runs from 0 to 35: 8 blocks.
    for (int x = 0, at = 0; x + blockWidth <= filled; x += blockWidth + 1, at += step)
        p.fillRect(at, top, step - gap, bottom - top, box_);
}

TThreeDLabel::TThreeDLabel(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TThreeDLabel::setLook(const QString& text, QColor colour, QColor shadow, bool bold) {
    if (text == text_ && colour == colour_ && shadow == shadow_ && bold == bold_)
        return;
    text_ = text;
    colour_ = colour;
    shadow_ = shadow;
    bold_ = bold;
    update();
}

void TThreeDLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont f = font();
    f.setBold(bold_);
    p.setFont(f);
    // One pixel narrower than the widget, to leave room for the shadow, which is shifted right by
    // one.
    const QString shown = p.fontMetrics().elidedText(text_, Qt::ElideRight, width() - 1);
    // drawText with a plain string never reads markup.
    p.setPen(shadow_);
    // The shadow goes first, so that the text covers it where they overlap.
    p.drawText(rect().translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, shown);
    p.setPen(colour_);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
}

// The children get this panel as parent, so Qt deletes them with it. The picture cache is held by
// reference and must outlive the panel.
TStatusPanelWidget::TStatusPanelWidget(int index, TPictureCache& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    const QString n = QString::number(index);
    setObjectName("c" + n + "StatusPanel");
    name_ = new TThreeDLabel("c" + n + "StatusName", this);
    name_->setGeometry(35, 2, 76, 14);
    life_ = new TBlockGauge("c" + n + "LifeGauge", QColor(0, 255, 0), this);
    life_->setGeometry(36, 18, 81, 13);
    spell_ = new TBlockGauge("c" + n + "SpellGauge", QColor(255, 255, 0), this);
    spell_->setGeometry(36, 32, 81, 13);
}

void TStatusPanelWidget::show(const TStatusPanel& panel) {
    name_->setLook(toQt(panel.name), toQColor(panel.nameColour), toQColor(panel.nameShadow),
                   panel.nameBold);
    life_->setProgress(panel.life);
    spell_->setProgress(panel.spellPoints);
    // Compared before shown_ is overwritten, and limited to what this widget's paintEvent reads; a
    // new field drawn there must be added here, or its change would not show.
    const bool repaintNeeded =
        panel.picture != shown_.picture || panel.pictureShown != shown_.pictureShown ||
        panel.raised != shown_.raised || panel.bevelWidth != shown_.bevelWidth ||
        panel.frameShown != shown_.frameShown || panel.finishMask != shown_.finishMask;
    shown_ = panel;
    if (repaintNeeded)
        update();
}

void TStatusPanelWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kGrey);
    panelBevel(p, rect(), shown_.raised, shown_.bevelWidth, kSilver, Qt::black);
    // The one-pixel frame encloses 29 by 40 pixels starting at (4, 5), the place of the picture
    // and the mask below.
    if (shown_.frameShown)
        panelBevel(p, QRect(3, 4, 31, 42), true, 1, kSilver, Qt::black);
    if (shown_.pictureShown) {
        const QPixmap picture = pictures_.pixmap(shown_.picture.fileName, devicePixelRatioF());
        // A picture that could not be had leaves the grey background visible.
        if (!picture.isNull())
            p.drawPixmap(4, 5, picture);
    }
    // Painted last so that it lies over the picture; the pattern fills only its lines, and the
    // picture shows between them.
    if (shown_.finishMask)
        p.fillRect(QRect(4, 5, 29, 40), QBrush(Qt::black, Qt::DiagCrossPattern));
}

} // namespace sk
