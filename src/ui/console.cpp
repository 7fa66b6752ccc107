/*
 * A separate window with three text panes, for messages received, messages sent and debug lines,
 * which can be saved together as one text file. The log methods append to the panes, and saving
 * reads the text back from them, so the panes are the only store of the log. Showing and hiding
 * are hooked to place the window once and to tell the owner when it goes away.
 */
#include "ui/console.h"

#include <QFile>
#include <QFileDialog>
#include <QHideEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "ui/dialog_support.h"
#include "ui/plain_text.h"

namespace sk {

namespace {

// Builds one pane's text box without a parent; pane() puts it in a layout, which gives it its
// owner.
QPlainTextEdit* memo(const QString& name, const QColor& colour, bool readOnly) {
    auto* m = new QPlainTextEdit;
    m->setObjectName(name);
    m->setReadOnly(readOnly);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    // The hint makes Qt choose another fixed-width font where Courier New is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    m->setFont(font);
    QPalette p = m->palette();
    p.setColor(QPalette::Text, colour);
    m->setPalette(p);
    return m;
}

// Stacks an optional caption over the text box. An empty header adds no label, so the text then
// fills the whole pane. The box has no parent until the splitter takes it.
QWidget* pane(const QString& name, const QString& header, QPlainTextEdit* content) {
    auto* box = new QWidget;
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!header.isEmpty()) {
        layout->addWidget(new QLabel(header));
    }
    layout->addWidget(content);
    return box;
}

} // namespace

// Qt::Window keeps this a window of its own even with a parent, which still deletes it along with
// its other children.
TconsoleWindow::TconsoleWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("ConsoleWindow"));
    setWindowTitle(QStringLiteral("Skirmark Console"));
    resize(628, 325);
    receiveMemo_ = memo(QStringLiteral("receiveMemo"), QColor(0, 0, 255), true);
    sendMemo_ = memo(QStringLiteral("sendMemo"), QColor(0, 128, 0), true);
    // The debug pane alone is editable, so text typed into it is saved with the rest.
    debugMemo_ = memo(QStringLiteral("debugMemo"), QColor(255, 0, 0), false);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("consoleSplitter"));
    splitter->setHandleWidth(3);
    splitter->addWidget(pane(QStringLiteral("receivePane"),
                             QStringLiteral(" Communications received:"), receiveMemo_));
    splitter->addWidget(
        pane(QStringLiteral("sendPane"), QStringLiteral(" Communications sent:"), sendMemo_));
    splitter->addWidget(pane(QStringLiteral("debugPane"), QString(), debugMemo_));
    // QSplitter shares out the real height in these proportions and does not shrink a pane below
    // its minimum size.
    splitter->setSizes({185, 13, 100});
    auto* menuBar = new QMenuBar;
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    QAction* save = file->addAction(QStringLiteral("&Save..."), this, &TconsoleWindow::saveAs);
    save->setObjectName(QStringLiteral("saveAction"));
    save->setShortcut(QKeySequence::Save);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Set as the layout's menu bar, it sits above the splitter and takes its height from the
    // layout.
    layout->setMenuBar(menuBar);
    layout->addWidget(splitter);
    // The panes start empty.
    receiveMemo_->clear();
    sendMemo_->clear();
    debugMemo_->clear();
}

void TconsoleWindow::logReceived(const std::string& text) {
    receiveMemo_->appendPlainText(toQt(text));
}

void TconsoleWindow::logSent(const std::string& text) {
    sendMemo_->appendPlainText(toQt(text));
}

void TconsoleWindow::logDebug(const std::string& text) {
    debugMemo_->appendPlainText(toQt(text));
}

// Reads what the panes hold at this moment, including edits made in the debug pane.
QString TconsoleWindow::panesText() const {
    return QStringLiteral("Communications received:\n") + receiveMemo_->toPlainText() +
           QStringLiteral("\n\nCommunications sent:\n") + sendMemo_->toPlainText() +
           QStringLiteral("\n\nDebug:\n") + debugMemo_->toPlainText() + QLatin1Char('\n');
}

// Replaces an existing file, and the Text flag writes line ends in the platform's form. Returns
// false on failure and leaves telling the user to the caller.
bool TconsoleWindow::saveTo(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        return false;
    }
    const QByteArray bytes = panesText().toUtf8();
    // QFile buffers its writes, so a full disk may show only at the flush; both results are needed
    // to call the save complete.
    return file.write(bytes) == bytes.size() && file.flush();
}

void TconsoleWindow::saveAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save the Console"), QStringLiteral("skirmark-console.txt"),
        QStringLiteral("Text files (*.txt);;All files (*)"));
    // An empty path means the dialog was cancelled, which is no error and gets no message.
    if (path.isEmpty()) {
        return;
    }
    if (!saveTo(path)) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("The console could not be saved to:\n%1").arg(path));
    }
}

void TconsoleWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centred on the first show only, so a window the user has moved is not pulled back when it is
    // opened again.
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
}

// Hidden by its close box or by the menu: the menu's check mark is cleared either way.
void TconsoleWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimised, and is not
    // reported. The callback may be unset, so it is tested before the call.
    if (!event->spontaneous() && onHidden) {
        onHidden();
    }
}

} // namespace sk
