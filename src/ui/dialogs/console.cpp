#include "ui/dialogs/console.h"

#include <QFile>
#include <QFileDialog>
#include <QHideEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"

namespace sk {

namespace {

// The panes' heights at the first showing: the received messages, the sent, the debug log.
constexpr int paneHeights[] = {185, 13, 100};

QPlainTextEdit* memo(const QString& name, const QColor& colour, bool readOnly) {
    auto* m = new QPlainTextEdit;
    m->setObjectName(name);
    m->setReadOnly(readOnly);
    m->setUndoRedoEnabled(false); // the log is appended to, not undone
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    m->setFont(font);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, colour);
    m->setPalette(p);
    return m;
}

QWidget* pane(const QString& name, const QString& header, QPlainTextEdit* content) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A pane may be dragged down to its header, or below it: the splitter, not the memo's
    // scroll bars, decides its height.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    box->setMinimumSize(1, 1);
    content->setMinimumSize(1, 1);
    if (!header.isEmpty()) {
        // The sent pane starts no taller than its header, which is read all the same.
        auto* label = new QLabel(header);
        label->setFont(arialPx(10));
        label->setFixedHeight(paneHeights[1]);
        layout->addWidget(label);
    }
    layout->addWidget(content);
    return box;
}

} // namespace

TconsoleWindow::TconsoleWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ConsoleWindow"));
    setWindowTitle(tr("Skirmark Console"));
    resize(628, 325);
    receive_.memo = memo(QStringLiteral("receiveMemo"), QColor(0, 0, 255), true);
    send_.memo = memo(QStringLiteral("sendMemo"), QColor(0, 128, 0), true);
    debug_.memo = memo(QStringLiteral("debugMemo"), QColor(255, 0, 0), false);
    nameForReaders(*receive_.memo, tr("Communications received"));
    nameForReaders(*send_.memo, tr("Communications sent"));
    nameForReaders(*debug_.memo, tr("Debug lines"));
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("consoleSplitter"));
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(
        pane(QStringLiteral("receivePane"), tr(" Communications received:"), receive_.memo));
    splitter->addWidget(pane(QStringLiteral("sendPane"), tr(" Communications sent:"), send_.memo));
    splitter->addWidget(pane(QStringLiteral("debugPane"), QString(), debug_.memo));
    auto* menuBar = new QMenuBar;
    QMenu* file = menuBar->addMenu(tr("&File"));
    QAction* save = file->addAction(tr("&Save..."), this, &TconsoleWindow::saveAs);
    save->setObjectName(QStringLiteral("saveAction"));
    save->setShortcut(QKeySequence::Save);
    QAction* saveReplay =
        file->addAction(tr("Save &Replay..."), this, &TconsoleWindow::saveReplayAs);
    saveReplay->setObjectName(QStringLiteral("saveReplayAction"));
    connect(file, &QMenu::aboutToShow, this,
            [this, saveReplay] { saveReplay->setEnabled(replayText && !replayText().empty()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menuBar);
    layout->addWidget(splitter);
    // The window's height less its menu bar is the three panes and two bars.
    resize(628, menuBar->sizeHint().height() + paneHeights[0] + paneHeights[1] + paneHeights[2] +
                    2 * splitter->handleWidth());
    splitter->setSizes({paneHeights[0], paneHeights[1], paneHeights[2]});
    for (TPane* pane : {&receive_, &send_, &debug_}) {
        follow(*pane);
    }
}

// A pane scrolled to its end stays at the end as lines come and as it is laid out; one the
// user has scrolled up stays where it is until it is scrolled down again.
void TconsoleWindow::follow(TPane& pane) {
    QScrollBar* bar = pane.memo->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [&pane, bar](int value) { pane.atEnd = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [&pane, bar](int, int maximum) {
        if (pane.atEnd) {
            bar->setValue(maximum);
        }
    });
}

void TconsoleWindow::append(TPane& pane, const std::string& text) {
    pane.lines += text;
    pane.lines += '\n';
    if (isVisible()) {
        pane.memo->appendPlainText(toQt(text));
    }
}

void TconsoleWindow::logReceived(const std::string& text) {
    append(receive_, text);
}

void TconsoleWindow::logSent(const std::string& text) {
    append(send_, text);
}

void TconsoleWindow::logDebug(const std::string& text) {
    append(debug_, text);
}

const std::string& TconsoleWindow::lines(const QString& pane) const {
    if (pane == QLatin1String("receivePane")) {
        return receive_.lines;
    }
    return pane == QLatin1String("sendPane") ? send_.lines : debug_.lines;
}

// The debug pane shown holds the user's edits; the other panes are their lines.
std::string TconsoleWindow::paneText(const TPane& pane) const {
    if (&pane == &debug_ && isVisible()) {
        const std::string shown = fromQt(pane.memo->toPlainText());
        return shown.empty() ? shown : shown + '\n';
    }
    return pane.lines;
}

QString TconsoleWindow::panesText() const {
    return tr("Communications received:\n") + toQt(paneText(receive_)) +
           tr("\nCommunications sent:\n") + toQt(paneText(send_)) + tr("\nDebug:\n") +
           toQt(paneText(debug_));
}

bool TconsoleWindow::saveTo(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return false;
    }
    const QByteArray bytes = panesText().toUtf8();
    return file.write(bytes) == bytes.size() && file.flush();
}

void TconsoleWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save the Console"),
                                                      QStringLiteral("skirmark-console.txt"),
                                                      tr("Text files (*.txt);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    if (!saveTo(path)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The console could not be saved to:\n%1").arg(path));
    }
}

bool TconsoleWindow::saveReplayTo(const QString& path) const {
    const std::string text = replayText ? replayText() : std::string();
    if (text.empty()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size()) &&
           file.flush();
}

void TconsoleWindow::saveReplayAs() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Replay"),
                                                      QStringLiteral("skirmark-match.replay"),
                                                      tr("Replays (*.replay);;All files (*)"));
    if (path.isEmpty()) {
        return;
    }
    if (!saveReplayTo(path)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The replay could not be saved to:\n%1").arg(path));
    }
}

void TconsoleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
    for (TPane* pane : {&receive_, &send_, &debug_}) {
        std::string_view shown = pane->lines;
        if (!shown.empty()) {
            shown.remove_suffix(1); // the memo ends its last line itself
        }
        pane->memo->setPlainText(toQt(std::string(shown)));
        pane->memo->moveCursor(QTextCursor::End); // may leave the newest line half shown
        pane->atEnd = true;                       // shown at its newest line, and following
        QScrollBar* bar = pane->memo->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
}

// Hidden by its close box or by the menu: the menu's check mark is cleared either way.
void TconsoleWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    debug_.lines = fromQt(debug_.memo->toPlainText());
    if (!debug_.lines.empty()) {
        debug_.lines += '\n';
    }
    for (TPane* pane : {&receive_, &send_, &debug_}) {
        pane->memo->clear();
    }
    if (!event->spontaneous() && onHidden) {
        onHidden();
    }
}

} // namespace sk
