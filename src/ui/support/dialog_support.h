#pragma once

#include <QAccessible>
#include <QObject>
#include <QSpinBox>
#include <QString>

#include <functional>
#include <string>

#include <QFont>
class QKeyEvent;
class QPixmap;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace sk {

// A factory for QAccessible::installFactory: the reading A for the widgets of class W, and
// only for those of that very class (Qt asks with the class name of each widget it reads).
template <class W, class A> QAccessibleInterface* readingOf(const QString& key, QObject* object) {
    auto* widget = qobject_cast<W*>(object);
    return widget && key == QLatin1String(W::staticMetaObject.className()) ? new A(widget)
                                                                           : nullptr;
}

// Moves a dialog so that it is centred over the main window (the session's centreOnMainX
// and centreOnMainY); without a main window it stays where it is.
void centreOver(QWidget& dialog, const QWidget* mainWindow);
// F1 in a dialog shows its help; true when the key was taken.
bool helpKey(const QKeyEvent& event, const std::function<void()>& onTips);
// Centres a window on its screen.
void centreOnScreen(QWidget& window);

// The dialogs' fonts: Arial at a pixel size (a sans-serif face stands in where Arial is
// missing).
QFont arialPx(int pixels, bool bold = false);

// Makes a label's font smaller, a pixel at a time, until its text fits `width` (a face wider
// than Arial stands in on some systems).
void fitText(QLabel& label, int width);

// The largest face, from `font` down, in which every line of `text` fits `width`.
QFont fittedFont(QFont font, const QString& text, int width);

// Whether `text`, wrapped at its words, fits `box` in `font`.
bool wrappedTextFits(const QFont& font, const QString& text, const QSize& box);
// The largest face, from `font` down, in which `text` wrapped at its words fits `box`.
QFont fittedWrappedFont(QFont font, const QString& text, const QSize& box);

// A child control at a fixed place, named for lookups by tests and the dialog answerer.
QPushButton* placeButton(QWidget& parent, const QString& text, const QString& name, int x, int y,
                         int w, int h, const QString& tip = {});
QLabel* placeLabel(QWidget& parent, const QString& text, const QString& name, int x, int y);

// Lets screen readers read a list box (QComboBox) by its accessible name, where Qt on Linux
// reads it by the entry it shows, with that entry as its value. Call it before the dialog
// makes its list boxes: Qt keeps the reading it made first for each control.
void installListBoxReadings();

// Shows a top-level window beside the active modal dialog, if any, as that dialog's own
// window, which its modality leaves free to use; the link goes when the dialog closes.
void showBesideModal(QWidget& window);

// A caption as a screen reader should read it: a mnemonic's "&" left out, "&&" read as "&".
QString readableCaption(const QString& caption);
// Names a control for screen readers (its caption read as above) and, when given, describes
// it; without a description Qt reads its tip.
void nameForReaders(QWidget& control, const QString& caption, const QString& description = {});

// A grid whose first row shows its column headings, its headers hidden: the headers get the
// headings (a line break read as a space) and "Headings", `rowName` 1, 2, ... down the side,
// so that screen readers read each cell's column and row by them.
void headGridForReaders(QTableWidget& grid, const QStringList& headings, const QString& rowName);

// A horizontal line bevel: white over black.
QWidget* placeBevel(QWidget& parent, int x, int y, int w);

// A picture of the graphics folder beside the program, for the screen's device pixel ratio
// as choosePicture says (the 2x drawing when there is one); null when it is missing.
QPixmap graphicsPicture(const QString& fileName);

// Message texts use "\r" for their line breaks.
QString boxText(const std::string& text);

// A port's spin edit that keeps what is typed. A number outside the range stays in the field
// as typed, neither cut to four digits nor put back without a word, so that the dialog's
// Connect refuses it and says why.
class TPortField : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsAPort() const;
};

// Shows the tip of the control under the mouse in a fly-over label; over the dialog's empty
// area the dialog's own tip, one space, leaves the label looking empty. A tip too long for
// the label is shown whole in a smaller face.
class TFlyOverTips : public QObject {
public:
    TFlyOverTips(QWidget& dialog, QLabel& label);
    // Shows `control`'s tip whenever the mouse moves over it or enters it.
    void watch(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(const QString& tip);

    QLabel& label_;
    QFont face_; // the label's own face, for the tips that fit it
};

} // namespace sk
