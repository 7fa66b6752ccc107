#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <string>
#include <vector>

#include "game/types.h"

namespace sk {

struct TWindowModel;
class TPictureCache;

// A colour as the window system stores it (blue, green, red) for Qt.
QColor toQColor(TColour colour);
// How a glyph's frame is drawn beside its colour, so that the frame kinds differ for a
// colour-blind player too: selected (lime) thick and solid, spell target (yellow) thick and
// dashed, foe to shoot (red) thick and dotted, anything else thin and solid.
struct TFrameStyle {
    int width = 1;
    Qt::PenStyle line = Qt::SolidLine;
    friend bool operator==(const TFrameStyle&, const TFrameStyle&) = default;
};
TFrameStyle frameStyle(TColour frame);

// The Qt cursor for a cursor code of the rules.
Qt::CursorShape cursorShape(int cursor);

// A transparent, windowed click area: the glass buttons over the status panels and the
// square targets, the board overlay, and the click areas of the character glyphs. It draws
// nothing; what lies under it shows through. Screen readers read whether it is selected (the
// selected character's glyph and panel).
class TGlassArea : public QWidget {
    Q_OBJECT
public:
    explicit TGlassArea(const QString& name, QWidget* parent);
    int tag = 0;
    bool selected() const { return selected_; }
    void setSelected(bool selected);

signals:
    // The left button pressed and released over the area.
    void clicked();
    // Any button released, at a position relative to the area.
    void released(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    bool selected_ = false;
};

// The client area of the main window. It paints, bottom to top: the grey background, the
// board's frame, the 64 square bevels, the trap symbols, the character glyphs and the flying
// missile or spell. Every other control is a child lying above it.
class TBoardWidget : public QWidget {
    Q_OBJECT
public:
    TBoardWidget(const TWindowModel& model, TPictureCache& pictures, QWidget* parent);

    // Repaints what changed in the model since the last paint; false when nothing did.
    bool refresh();
    // The flight image: shown at a top-left corner with a picture, or hidden.
    void showFlight(QPoint topLeft, const std::string& picture);
    void hideFlight();
    QRect flightRect() const { return QRect(flightAt_, QSize(20, 20)); }
    bool flightShown() const { return flightShown_; }
    // The keyboard's focus frame around a glyph's or a square's rectangle; empty: none.
    void setKeyFrame(QRect around);
    QRect keyFrame() const { return keyFrame_; }

signals:
    // A mouse button released over the board overlay where no enabled control took it.
    void overlayReleased(QPoint position, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct TDrawn {
        int left, top, width, height;
        std::string picture;
        TColour frame;
        TColour shade;
        bool shown;
        friend bool operator==(const TDrawn&, const TDrawn&) = default;
    };
    std::vector<TDrawn> drawnState() const;
    void paintBoard(class QPainter& p) const;
    void paintGlyphs(class QPainter& p) const;
    void paintKeyFrame(class QPainter& p) const;

    const TWindowModel& model_;
    TPictureCache& pictures_;
    std::vector<TDrawn> drawn_;
    QPoint flightAt_;
    std::string flightPicture_;
    bool flightShown_ = false;
    QRect keyFrame_;
};

} // namespace sk
