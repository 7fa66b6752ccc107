/*
 * Fills a tab widget with one read-only text pane for each page that buildHelpPages returns, and
 * shows the window beside the game or beside a modal dialog. The constructor makes the pages once,
 * so their texts stay as they were at that moment. Each pane gets its sheet name as object name,
 * and showPage and currentSheet rely on that name. Between showings home_ keeps the parent to go
 * back to, and placed_ tells whether the window has had its first position.
 */
#include "ui/dialogs/help.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/dialogs/help_pages.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"

namespace sk {

ThelpWindow::ThelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    home_ = parent;
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Skirmark Help"));
    resize(523, 400);
    setStyleSheet(QStringLiteral("ThelpWindow { background: silver; }"));
    setAutoFillBackground(true);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    helpPage_ = new QTabWidget(this);
    helpPage_->setObjectName(QStringLiteral("helpPage"));
    helpPage_->setUsesScrollButtons(true);
    nameForReaders(*helpPage_, tr("Help pages"));
    for (const THelpPage& page : buildHelpPages()) {
        auto* memo = new QPlainTextEdit;
        memo->setObjectName(toQt(page.sheet));
        memo->setReadOnly(true);
        // buildHelpPages only marks the captions for translation, in the context sk::ThelpWindow;
        // this tr looks them up, so the two contexts must stay equal.
        nameForReaders(*memo, tr(page.caption.c_str()));
        memo->setPlainText(toQt(page.text));
        memo->setFont(arialPx(12));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
        helpPage_->addTab(memo, tr(page.caption.c_str()));
    }
    auto* footer = new QWidget;
    footer->setObjectName(QStringLiteral("contactPanel"));
    footer->setFixedHeight(26);
    auto* footerLayout = new QVBoxLayout(footer);
    footerLayout->setContentsMargins(6, 0, 6, 0);
    footerLayout->setSpacing(0);
    auto* line1 = new QLabel(tr("Send any comments, suggestions, or bug reports to:"));
    auto* line2 = new QLabel(tr("the Skirmark developers, through the project's issue tracker."));
    for (QLabel* l : {line1, line2}) {
        l->setFont(arialPx(10));
        footerLayout->addWidget(l);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(2);
    layout->addWidget(helpPage_);
    layout->addWidget(footer);
    helpPage_->setCurrentIndex(0); // the Introduction
}

void ThelpWindow::showPage(const std::string& sheet) {
    if (!sheet.empty()) {
        // Finds the pane by the object name set in the constructor; an unknown name finds nothing
        // and keeps the current page.
        if (auto* page = helpPage_->findChild<QWidget*>(toQt(sheet))) {
            helpPage_->setCurrentWidget(page);
        }
    }
    // A modal dialog blocks every window but its own children: the help window joins the
    // dialog that asks for it, so that it can be read and scrolled beside it.
    QWidget* owner = QApplication::activeModalWidget();
    // A window cannot become its own parent, nor the child of a dialog it owns, so both cases fall
    // back to home_.
    if (owner == this || (owner && owner->window() == this)) {
        owner = nullptr;
    }
    if (!owner) {
        owner = home_;
    }
    if (owner && parentWidget() != owner) {
        // setParent hides the window and may lose its position, hence the saved geometry. The
        // flags are passed again because the call without them would make it an ordinary child
        // widget.
        const QRect where = geometry();
        setParent(owner, windowFlags());
        if (placed_) {
            setGeometry(where);
        }
    }
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
    show();
    raise();
    activateWindow();
}

QString ThelpWindow::currentSheet() const {
    const QWidget* page = helpPage_->currentWidget();
    return page ? page->objectName() : QString();
}

void ThelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sk
