/*
 * Gives the dialogs their shared groundwork: placing windows and child controls, shrinking fonts
 * until text fits, wording for screen readers, loading pictures, a port field and a fly-over tip
 * label. The fitting functions step a pixel size down to a floor and return the last face even if
 * the text is still too big. Widgets made here belong to the parent passed in, which deletes them.
 * The tip label reuses the wrapped fitting for each new tip, while the port field bases its focus
 * and Enter handling on its own validation.
 */
#include "ui/support/dialog_support.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include "ui/assets/asset_catalogue.h"
#include "ui/assets/asset_locator.h"
#include "ui/support/pictures.h"
#include "ui/support/plain_text.h"

namespace sk {

void centreOver(QWidget& dialog, const QWidget* mainWindow) {
    if (!mainWindow) {
        centreOnScreen(dialog);
        return;
    }
    // Frame geometry counts the title bar and borders. A main window at left 100, 800 wide, puts a
    // dialog 300 wide at 100 + 400 - 150 = 350. The result is not limited to the screen.
    const QRect main = mainWindow->frameGeometry();
    const QSize size = dialog.frameGeometry().size();
    dialog.move(main.left() + main.width() / 2 - size.width() / 2,
                main.top() + main.height() / 2 - size.height() / 2);
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    // A window larger than the area keeps its top left corner in view: 1200 wide on 1024 would
    // give -88, which is raised to 0.
    window.move(area.left() + std::max(0, (area.width() - size.width()) / 2),
                area.top() + std::max(0, (area.height() - size.height()) / 2));
}

QFont arialPx(int pixels, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels rather than points makes pixelSize() return a real number, which the
    // fitting loops count down from.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

bool helpKey(const QKeyEvent& event, const std::function<void()>& onTips) {
    if (event.key() != Qt::Key_F1) {
        return false;
    }
    // F1 counts as taken even with no handler, so the caller does not pass it on.
    if (onTips) {
        onTips();
    }
    return true;
}

QFont fittedFont(QFont font, const QString& text, int width) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    const auto widest = [&lines](const QFont& f) {
        int w = 0;
        for (const QString& line : lines) {
            w = std::max(w, QFontMetrics(f).horizontalAdvance(line));
        }
        return w;
    };
    // Stops at 7 pixels even if a line is still too wide. A font set in points reports -1 here and
    // comes back unchanged.
    while (font.pixelSize() > 7 && widest(font) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

bool wrappedTextFits(const QFont& font, const QString& text, const QSize& box) {
    // The height of 1 << 20 leaves the wrapped text room to grow, so the true height can be
    // compared with the box. The width needs its own check, because wrapping at words does not
    // break a single word wider than the box.
    const QRect need = QFontMetrics(font).boundingRect(
        QRect(0, 0, box.width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return need.width() <= box.width() && need.height() <= box.height();
}

QFont fittedWrappedFont(QFont font, const QString& text, const QSize& box) {
    // A font set in points reports a pixel size of -1, which would end the loop at once, so its
    // resolved pixel size is put in first.
    if (font.pixelSize() < 0) {
        font.setPixelSize(QFontInfo(font).pixelSize());
    }
    while (font.pixelSize() > 7 && !wrappedTextFits(font, text, box)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void showBesideModal(QWidget& window) {
    // Read before show(), since showing a window that is itself modal would make it the active
    // one.
    QWidget* modal = QApplication::activeModalWidget();
    window.show();
    window.raise();
    window.activateWindow();
    // Asked for after show(), because a widget has no window handle until its native window is
    // made.
    QWindow* handle = window.windowHandle();
    if (handle == nullptr || modal == nullptr || modal == &window) {
        return;
    }
    handle->setTransientParent(modal->windowHandle());
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // With the window as context the connection ends if the window is destroyed first, and as
        // a single shot it does not pile up over repeated calls.
        QObject::connect(
            dialog, &QDialog::finished, &window, [handle] { handle->setTransientParent(nullptr); },
            Qt::SingleShotConnection);
    }
}

void fitText(QLabel& label, int width) {
    QFont font = label.font();
    QString text = label.text();
    // The mnemonic mark is not drawn, so it is left out of the measured copy; the label keeps its
    // own text.
    text.remove(QLatin1Char('&'));
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    label.setFont(font);
}

QPushButton* placeButton(QWidget& parent, const QString& text, const QString& name, int x, int y,
                         int w, int h, const QString& tip) {
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    // Otherwise a dialog could make this button its default and Enter would press it.
    button->setAutoDefault(false);
    if (!tip.isEmpty()) {
        button->setToolTip(tip);
    }
    return button;
}

QLabel* placeLabel(QWidget& parent, const QString& text, const QString& name, int x, int y) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->move(x, y);
    // No layout sizes the label, so it takes the size its text needs in the font it has now; a
    // later change of font or text does not resize it.
    label->adjustSize();
    return label;
}

namespace {

// A list box as a screen reader reads it: its name (the shown entry when it has none, as
// Qt reads it), the shown entry as its value, its list as its one child, which the press
// and menu actions show or hide.
class TListBoxAccessible : public QAccessibleWidget {
public:
    explicit TListBoxAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox), box_(box) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || (t == QAccessible::Name && box_->accessibleName().isEmpty()))
            return box_->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box_->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == box_->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return {showMenuAction(), pressAction(), setFocusAction()};
    }
    void doAction(const QString& action) override {
        // Both popup actions act as one toggle on the list's visibility; anything else, such as
        // setting the focus, goes to the base class.
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (box_->view()->isVisible()) {
            box_->hidePopup();
        } else {
            box_->showPopup();
        }
    }

private:
    QComboBox* box_;
};

} // namespace

void installListBoxReadings() {
    // Qt keeps each factory once, however often it is installed.
    QAccessible::installFactory(readingOf<QComboBox, TListBoxAccessible>);
}

QString readableCaption(const QString& caption) {
    QString read;
    read.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // On "&" the index moves on and the character after it is copied whatever it is, so "Save
        // && E&xit" reads "Save & Exit". A lone "&" at the end has nothing after it and is
        // dropped.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size()) {
            break;
        }
        read += caption[i];
    }
    return read;
}

void nameForReaders(QWidget& control, const QString& caption, const QString& description) {
    control.setAccessibleName(readableCaption(caption));
    if (!description.isEmpty()) {
        control.setAccessibleDescription(description);
    }
}

void headGridForReaders(QTableWidget& grid, const QStringList& headings, const QString& rowName) {
    QStringList columns;
    for (const QString& heading : headings) {
        columns << QString(heading).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    grid.setHorizontalHeaderLabels(columns);
    QStringList rows{QStringLiteral("Headings")};
    // Row 0 holds the headings, so numbering starts at the second row: three rows named "Player"
    // give "Headings", "Player 1", "Player 2". The grid needs its rows and columns before this
    // call, since labels go only to those that exist.
    for (int r = 1; r < grid.rowCount(); ++r) {
        rows << QStringLiteral("%1 %2").arg(rowName).arg(r);
    }
    grid.setVerticalHeaderLabels(rows);
}

QWidget* placeBevel(QWidget& parent, int x, int y, int w) {
    auto* line = new QFrame(&parent);
    // Two pixels high, one for each border line.
    line->setGeometry(x, y, w, 2);
    line->setStyleSheet(QStringLiteral("border-top: 1px solid black; border-bottom: 1px solid "
                                       "white; background: transparent;"));
    line->setFrameShape(QFrame::NoFrame);
    return line;
}

QPixmap graphicsPicture(const QString& fileName) {
    const TAssetLocator locator(fromQt(QCoreApplication::applicationDirPath()));
    if (!locator.found()) {
        return {};
    }
    const std::string name = fromQt(fileName);
    const QImage one = QImageReader(toQt(locator.picturePath(name))).read();
    if (one.isNull()) {
        return {};
    }
    const qreal ratio = qGuiApp->devicePixelRatio();
    const QImage two = QImageReader(toQt(locator.picture2xPath(name))).read();
    // The double drawing counts only at exactly twice the size, 80 x 60 for a 40 x 30 picture. A
    // missing one reads as an empty image and fails the same test.
    const TPictureChoice choice = choosePicture(ratio, two.size() == one.size() * 2);
    // The pictures' background colour is left out when they are drawn.
    QImage source = (choice.drawing == 2 ? two : one).convertToFormat(QImage::Format_ARGB32);
    // Going through QColor makes the colour fully opaque, as the comparison includes the alpha
    // byte. The match is exact, so it is done before scaling, when no pixel has been blended with
    // its neighbours.
    const QRgb background = QColor(QRgb(kTransparentRgb)).rgba();
    for (int y = 0; y < source.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(source.scanLine(y));
        std::replace(line, line + source.width(), background, qRgba(0, 0, 0, 0));
    }
    // The size of the single drawing is passed whichever drawing was chosen, so the double one
    // does not come out twice as large.
    return scaledPixmap(source, one.size(), ratio, choice);
}

QString boxText(const std::string& text) {
    QString shown = toQt(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QValidator::State TPortField::validate(QString& input, int&) const {
    const QString digits = input.trimmed();
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Invalid makes the field refuse the keystroke, so it is kept for non-digits and a sixth
    // digit. Five digits also cannot overflow toInt.
    if (!allDigits || digits.size() > 5) {
        return QValidator::Invalid;
    }
    const int value = digits.toInt();
    // An empty or out-of-range number is Intermediate, which lets it stand while typing. With a
    // range of 1024 to 65535, "80" is Intermediate and "8080" Acceptable.
    return !digits.isEmpty() && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                         : QValidator::Intermediate;
}

bool TPortField::holdsAPort() const {
    // validate takes its text by reference, so it gets a copy.
    QString shown = text();
    int pos = 0;
    return validate(shown, pos) == QValidator::Acceptable;
}

// A number outside the range keeps its text when the focus leaves, where the spin box
// itself would put the last good value back.
void TPortField::focusOutEvent(QFocusEvent* event) {
    if (holdsAPort()) {
        QSpinBox::focusOutEvent(event);
        return;
    }
    // The line edit still has to learn that it lost the focus, as the spin box's handler, which
    // would have told it, is passed over.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

// Enter with a number outside the range goes to the dialog's Connect as it stands.
void TPortField::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !holdsAPort()) {
        // An ignored key event travels on to the parent widget; the spin box's own handler would
        // first interpret the text and could replace it.
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

// The dialog owns this object as its parent. The label's face is copied before any tip can shrink
// it, and mouse tracking is needed for moves to arrive with no button pressed. Plain text keeps
// markup in a tip from being interpreted.
TFlyOverTips::TFlyOverTips(QWidget& dialog, QLabel& label)
    : QObject(&dialog), label_(label), face_(label.font()) {
    label_.setTextFormat(Qt::PlainText);
    label_.setWordWrap(true);
    label_.setText(QStringLiteral(" "));
    dialog.setToolTip(QStringLiteral(" "));
    dialog.setMouseTracking(true);
    dialog.installEventFilter(this);
}

void TFlyOverTips::watch(QWidget& control) {
    control.setMouseTracking(true);
    control.installEventFilter(this);
}

void TFlyOverTips::show(const QString& tip) {
    // Mouse moves come in quick succession, so an unchanged tip skips the fitting.
    if (tip == label_.text()) {
        return;
    }
    // Fitted from the saved face, not the label's present one, so a short tip after a long one
    // returns to full size.
    label_.setFont(fittedWrappedFont(face_, tip, label_.contentsRect().size()));
    label_.setText(tip);
}

bool TFlyOverTips::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::HoverMove) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            // Read at the time of the event, so a tip changed after watch() is picked up at the
            // next move. A control without one blanks the label instead of leaving the previous
            // tip there.
            const QString tip = widget->toolTip();
            show(tip.isEmpty() ? QStringLiteral(" ") : tip);
        }
    }
    // The label shows the tip; no tip window pops up in the dialogs.
    return type == QEvent::ToolTip;
}

} // namespace sk
