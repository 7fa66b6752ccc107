#include "ui/window/prompt.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/support/plain_text.h"

namespace sk {

QString plainToolTip(const QString& text) {
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

TPromptTracker::TPromptTracker(QLabel& label) : label_(label), designFont_(label.font()) {}

// The design's size where the text fits; the widest names step it down, never below
// kSmallestPoints, where a text still too wide (only a peer's could be) is cut with "…".
QFont TPromptTracker::fittingFont(const QString& text) const {
    QFont font = designFont_;
    const int width = label_.contentsRect().width();
    for (qreal size = designFont_.pointSizeF(); size > kSmallestPoints; size -= 0.25) {
        font.setPointSizeF(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            return font;
    }
    font.setPointSizeF(kSmallestPoints);
    return font;
}

void TPromptTracker::setWindowTip(const std::string& tip) {
    windowTip_ = tip;
    show(longPart(toQt(windowTip_)));
}

QString TPromptTracker::longPart(const QString& tip) {
    const qsizetype bar = tip.indexOf('|');
    return bar < 0 ? tip : tip.mid(bar + 1);
}

void TPromptTracker::hintChanged(const QString& longTip) {
    show(longTip);
}

void TPromptTracker::hintEnded() {
    show(longPart(toQt(windowTip_)));
}

// The first character is the colour's code, the rest the text (at most 255 characters).
void TPromptTracker::show(const QString& longTip) {
    if (longTip.isEmpty())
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
    const QString text = longTip.mid(1, 255);
    const QFont font = fittingFont(text);
    label_.setFont(font);
    showPlainText(label_, fromQt(QFontMetrics(font).elidedText(text, Qt::ElideRight,
                                                               label_.contentsRect().width())));
}

} // namespace sk
