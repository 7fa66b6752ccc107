/*
 * Keeps the status bar's prompt label in step with the window's tip. setWindowTip() stores the
 * text and schedules refresh(), which looks at what lies under the pointer and hands the tip's
 * long part to hintChanged(); that method picks the colour from the first character and shows the
 * rest.
 */
#include "ui/prompt.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "ui/plain_text.h"

namespace sk {

QString plainToolTip(const QString& text) {
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

TPromptTracker::TPromptTracker(QWidget& window, QLabel& label) : window_(window), label_(label) {}

void TPromptTracker::setWindowTip(const std::string& tip) {
    windowTip_ = tip;
    scheduleRefresh();
}

void TPromptTracker::scheduleRefresh() {
    // Several requests before the next idle moment make one refresh, which reads the latest tip.
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { refresh(); });
}

QString TPromptTracker::longPart(const QString& tip) {
    // "a|!b" gives "!b", "!b" stays as it is, and "a|" gives an empty text, which hintChanged()
    // ignores.
    const qsizetype bar = tip.indexOf('|');
    return bar < 0 ? tip : tip.mid(bar + 1);
}

bool TPromptTracker::hasOwnTip(const QWidget& widget) {
    return widget.property("skTip").toBool();
}

// The nearest enclosing control with a tip decides; the window's own tip is the prompt.
void TPromptTracker::refresh() {
    pending_ = false;
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    // widgetAt() is null when the pointer is over no widget of this program.
    if (!under || under->window() != &window_)
        return;
    for (QWidget* w = under; w && w != &window_; w = w->parentWidget())
        if (hasOwnTip(*w))
            return; // its long part is empty: nothing changes
    hintChanged(longPart(toQt(windowTip_)));
}

void TPromptTracker::hintChanged(const QString& longTip) {
    if (!window_.isActiveWindow() || longTip.isEmpty())
        return;
    const QChar code = longTip.front();
    const char* colour = code == '!'   ? "#00ff00"
                         : code == '~' ? "#ffff00"
                         : code == '@' ? "#ff0000"
                         : code == '#' ? "#00ffff"
                                       : nullptr;
    if (!colour) {
        if (onUnknownCode)
            onUnknownCode("Oops - unknown state for status prompt : " + fromQt(longTip));
        return;
    }
    QPalette p = label_.palette();
    p.setColor(QPalette::WindowText, QColor(colour));
    label_.setPalette(p);
    // The code character is left out, and at most 255 characters are shown.
    showPlainText(label_, fromQt(longTip.mid(1, 255)));
}

} // namespace sk
