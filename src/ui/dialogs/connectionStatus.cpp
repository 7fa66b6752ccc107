/*
 * Shows how a connection is coming along, with a status line, a block gauge and a Cancel button.
 * In an ordinary showing, showEvent clears the old state and calls onShown to start the work, and
 * the owner then sends in status and progress. The same window also serves to resume a lost
 * connection: showReconnecting sets reconnecting_ before showing it, which keeps showEvent from
 * starting anything. Both uses share cancelBtnClick, which reports through onCancel.
 */
#include "ui/dialogs/connectionStatus.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "session/session_dialogs.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"

namespace sk {

namespace {
constexpr int gaugeBlocks = 26;
} // namespace

TConnectionGauge::TConnectionGauge(QWidget* parent) : QWidget(parent) {}

// Clamping keeps the count of lit blocks between 0 and gaugeBlocks, so none is painted outside the
// frame.
void TConnectionGauge::setProgress(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    repaint(); // drawn at once, before the connection goes on
}

void TConnectionGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::gray);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the
    // reduced size.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    // Adding 50 rounds to the nearest block: 1% gives 76 / 100 = 0 blocks, 2% gives 102 / 100 = 1,
    // and 100% gives all 26.
    const int lit = (percent_ * gaugeBlocks + 50) / 100;
    // Kept as a fraction, and each block is placed from its index, so rounding errors do not add
    // up. At a width of 315 the step is about 11.96: block 0 covers pixels 2 to 11 and block 1
    // starts at 13, leaving a gap of one pixel.
    const double step = (area.width() - 4) / static_cast<double>(gaugeBlocks);
    for (int i = 0; i < lit; ++i) {
        const int left = 2 + static_cast<int>(i * step);
        const int right = 2 + static_cast<int>((i + 1) * step) - 2;
        painter.fillRect(QRect(QPoint(left, 3), QPoint(right, area.height() - 4)),
                         QColor(0, 0, 255));
    }
}

TconnectionDlg::TconnectionDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ConnectionDlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setFixedSize(393, 117);
    placeLabel(*this, tr("Status:"), QStringLiteral("statusLabel"), 16, 20);
    statusValueLabel_ = new QLabel(this);
    statusValueLabel_->setObjectName(QStringLiteral("statusValueLabel"));
    statusValueLabel_->setTextFormat(Qt::PlainText);
    QFont bold = statusValueLabel_->font();
    bold.setBold(true);
    statusValueLabel_->setFont(bold);
    statusValueLabel_->setStyleSheet(QStringLiteral("color: black;"));
    // endReconnecting restores this same geometry, so the two must be changed together.
    statusValueLabel_->setGeometry(60, 20, 325, 16);
    gauge_ = new TConnectionGauge(this);
    gauge_->setObjectName(QStringLiteral("statusGauge"));
    gauge_->setGeometry(60, 40, 315, 21);
    cancelBtn_ = placeButton(*this, tr("&Cancel"), QStringLiteral("cancelBtn"), 289, 78, 86, 28);
    connect(cancelBtn_, &QPushButton::clicked, this, &TconnectionDlg::cancelBtnClick);
}

void TconnectionDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOver(*this, mainWindow);
    if (reconnecting_) {
        return; // the session is under way already: nothing to start
    }
    // The dialog can be shown again after a cancel, which left the button disabled and its message
    // in place.
    gauge_->setProgress(0);
    statusValueLabel_->clear();
    cancelBtn_->setEnabled(true);
    // Called last, so that a status set by the callback is not wiped by the clearing above.
    if (onShown) {
        onShown();
    }
}

void TconnectionDlg::setConnectionStatus(const std::string& text) {
    showPlainText(*statusValueLabel_, text); // names from the other copy are plain text
}

void TconnectionDlg::setConnectionProgress(int percent) {
    gauge_->setProgress(percent);
}

QString TconnectionDlg::statusText() const {
    return statusValueLabel_->text();
}

int TconnectionDlg::progress() const {
    return gauge_->progress();
}

void TconnectionDlg::cancelBtnClick() {
    // Esc arrives here through reject even when the button is disabled; a second cancel during the
    // first is ignored.
    if (!cancelBtn_->isEnabled()) {
        return;
    }
    setConnectionStatus(fromQt(tr("Canceling connection. This may take a moment...")));

    // Disabled before the callback, so that a cancel arriving while it runs stops at the test
    // above.
    cancelBtn_->setEnabled(false);
    if (onCancel) {
        onCancel(); // closes the dialog with Cancel through the session
    }
    // The callback may have closed the dialog already; this closes it when it is still open or no
    // callback is set.
    if (isVisible()) {
        done(dialog_results::cancel);
    }
}

// The layout is changed on the first call only; later calls just replace the text.
void TconnectionDlg::showReconnecting(const std::string& text) {
    if (!reconnecting_) {
        reconnecting_ = true;
        setWindowTitle(tr("Reconnecting"));
        // The status takes two lines where the gauge was: a long name must fit.
        gauge_->hide();
        statusValueLabel_->setWordWrap(true);
        statusValueLabel_->setGeometry(60, 20, 325, 44);
        statusValueLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Needed here because showEvent returns before its own reset while reconnecting.
        cancelBtn_->setEnabled(true);
        // Set before show, since Qt applies a change of modality only when the window is next
        // shown.
        setWindowModality(Qt::NonModal);
        show();
    }
    setConnectionStatus(text);
}

void TconnectionDlg::endReconnecting() {
    // Reads and clears the flag in one step: without a reconnection under way nothing happens, and
    // the next showing starts a connection again.
    if (std::exchange(reconnecting_, false)) {
        hide();
        statusValueLabel_->setWordWrap(false);
        statusValueLabel_->setGeometry(60, 20, 325, 16);
        gauge_->show();
    }
}

// Esc follows the path of the Cancel button, so the session hears of it and the dialog does not
// just vanish.
void TconnectionDlg::reject() {
    cancelBtnClick();
}

} // namespace sk
