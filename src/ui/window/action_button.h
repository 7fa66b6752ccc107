#pragma once

#include <QColor>
#include <QPushButton>

namespace sk {

// A push button of the action area. It reports the release of either mouse button over it
// (with the keys held), takes no keyboard focus by tabbing, and shows its face, highlight and
// shadow colours.
class TActionButton : public QPushButton {
    Q_OBJECT
public:
    TActionButton(const QString& name, QWidget* parent);
    // The look of a 3-D button: face, bevel colours, bold caption.
    void setColours(QColor face, QColor highlight, QColor shadow, bool bold = false);
    // Shows the picture at its own size, so that it is never resampled.
    void setPicture(const QIcon& icon);

signals:
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_, highlight_, shadow_;
    bool bold_ = false;
};

// Pictures of the buttons whose pictures the game does not supply, drawn for a device pixel
// ratio: an arrow for each move direction (dx, dy), the spell button's star, the Send arrow.
QPixmap moveArrowPicture(int dx, int dy, qreal ratio);
QPixmap spellPicture(qreal ratio);
QPixmap sendPicture(qreal ratio);

} // namespace sk
