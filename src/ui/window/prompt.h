#pragma once

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLabel;

namespace sk {

// A tip that shows its text literally, markup and all (names can come from the other copy).
QString plainToolTip(const QString& text);

// The prompt on the status bar. It always shows the latest prompt, wherever the pointer is,
// so that it describes the moment the game is in; only while the user moves over an open
// spell menu does the highlighted entry's tip stand in for it.
class TPromptTracker : public QObject {
    Q_OBJECT
public:
    explicit TPromptTracker(QLabel& label);

    // The window's tip: "|" + code + text; the code gives the colour. Shown at once.
    void setWindowTip(const std::string& tip);
    const std::string& windowTip() const { return windowTip_; }
    // A spell menu entry is highlighted: its tip ("~" + text) shows in the prompt's place.
    void hintChanged(const QString& longTip);
    // The spell menu closed: the prompt shows again.
    void hintEnded();
    // A tip whose first character is no prompt code: an internal error, with its text.
    std::function<void(const std::string& text)> onUnknownCode;
    // The long part of a tip: what follows its "|", or all of it without one.
    static QString longPart(const QString& tip);

    // The smallest size a prompt steps down to, in points.
    static constexpr qreal kSmallestPoints = 6.0;

private:
    void show(const QString& longTip);
    QFont fittingFont(const QString& text) const;

    QLabel& label_;
    QFont designFont_;
    std::string windowTip_;
};

} // namespace sk
