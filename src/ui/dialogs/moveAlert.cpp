/*
 * Builds and runs a small modal warning shown before a move, and turns the player's answer into a
 * bool. The constructor lays out the controls once. confirmMove runs the dialog, and showEvent
 * resets the tick box and the focus at every opening, so one instance can be shown again and
 * again. The tick box reports through its own callback at once, apart from the Move or Cancel
 * answer.
 */
#include "ui/dialogs/moveAlert.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygon>
#include <QPushButton>

#include "session/session_dialogs.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/support/dialog_support.h"

namespace sk {

namespace {

// The warning picture from the graphics folder, or a drawn one while it is missing.
QPixmap warningPicture() {
    QPixmap picture = graphicsPicture(QString::fromLatin1(windowPictures::warning));
    if (!picture.isNull()) {
        return picture;
    }
    picture = QPixmap(20, 20);
    // A new pixmap starts with undefined contents, so it is cleared before the triangle and its
    // exclamation mark are painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 204, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolygon(QPolygon({QPoint(10, 1), QPoint(19, 18), QPoint(1, 18)}));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(10, 7, 10, 12);
    painter.drawPoint(10, 15);
    return picture;
}

} // namespace

TmoveAlertDlg::TmoveAlertDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("MoveAlertDlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setWindowTitle(tr("Movement Alert"));
    setFixedSize(361, 151);
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(16, 18, 20, 20);
    image->setPixmap(warningPicture());
    QLabel* text = placeLabel(*this, tr("Movement can't be mixed with fighting or casting."),
                              QStringLiteral("textLabel"), 52, 18);
    QFont bold = text->font();
    // Bold is set before the fit because it widens the text, which has 361 - 52 - 6 = 303 pixels
    // to the right of the picture.
    bold.setBold(true);
    text->setFont(bold);
    fitText(*text, 361 - 52 - 6);
    text->adjustSize();
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("textMemo"));
    memo->setGeometry(52, 42, 298, 66);
    memo->setReadOnly(true);
    nameForReaders(*memo, tr("Details"));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setStyleSheet(QStringLiteral("background: palette(button);"));
    memo->document()->setDocumentMargin(0);
    const QString lines = tr("This character can move MORE THAN ONE square this turn.\n\n"
                             "But if they move, that's the ONLY action they can take this\n"
                             "turn, even if you don't use up all their movement.");
    // The memo neither wraps nor scrolls and the text brings its own line breaks, so the font is
    // fitted to the width instead, here 298 - 8 = 290 pixels.
    memo->setFont(fittedFont(memo->font(), lines, 298 - 8));
    memo->setPlainText(lines);
    dontshowCb_ = new QCheckBox(tr("&Don't show this again"), this);
    dontshowCb_->setObjectName(QStringLiteral("dontshowCb"));
    dontshowCb_->move(17, 118);
    dontshowCb_->adjustSize();
    moveBtn_ = placeButton(*this, tr("&Move"), QStringLiteral("moveBtn"), 163, 114, 75, 25);
    QPushButton* cancel =
        placeButton(*this, tr("&Cancel Move"), QStringLiteral("cancelBtn"), 250, 114, 101, 25);
    moveBtn_->setDefault(true);
    // clicked, unlike toggled, isn't emitted by setChecked, so the reset in showEvent doesn't
    // report a change of the option.
    connect(dontshowCb_, &QCheckBox::clicked, this, &TmoveAlertDlg::dontshowCbClick);
    connect(moveBtn_, &QPushButton::clicked, this, [this] { done(dialog_results::ok); });
    connect(cancel, &QPushButton::clicked, this, &TmoveAlertDlg::reject);
}

// exec returns the code given to done. Anything but ok, such as Cancel Move or Escape, answers
// false.
bool TmoveAlertDlg::confirmMove() {
    setResult(0);
    return exec() == dialog_results::ok;
}

void TmoveAlertDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnScreen(*this);
    dontshowCb_->setChecked(false);
    moveBtn_->setFocus();
}

// The box is the opposite of the option: ticking it passes false, unticking it passes true. The
// call is made at the click, even if the player then cancels the move.
void TmoveAlertDlg::dontshowCbClick() {
    if (onConfirmMovesChanged) {
        onConfirmMovesChanged(!dontshowCb_->isChecked());
    }
}

void TmoveAlertDlg::reject() {
    done(dialog_results::cancel);
}

} // namespace sk
