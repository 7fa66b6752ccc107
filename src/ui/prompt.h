#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QWidget;

namespace sk {

// A tip that shows its text literally, markup and all (names can come from the other copy).
QString plainToolTip(const QString& text);

// The prompt on the status bar follows the tip under the pointer: the window's own tip holds
// the latest prompt, and the prompt label shows it once the pointer rests, at an idle moment,
// on a part of the window without a tip of its own (the board, the labels, the status bar).
// Over buttons, edits, panels and glyphs the label keeps what it shows.
class TPromptTracker : public QObject {
    Q_OBJECT
public:
    TPromptTracker(QWidget& window, QLabel& label);

    // The window's tip: "|" + code + text; the code gives the colour.
    void setWindowTip(const std::string& tip);
    const std::string& windowTip() const { return windowTip_; }
    // Recomputes the current tip at the next idle moment.
    void scheduleRefresh();
    // The current tip changed (the pointer moved, or a spell menu item is highlighted).
    void hintChanged(const QString& longTip);
    // A tip whose first character is no prompt code: an internal error, with its text.
    std::function<void(const std::string& text)> onUnknownCode;
    // The long part of a tip: what follows its "|", or all of it without one.
    static QString longPart(const QString& tip);
    // Whether a widget has a tip of its own.
    static bool hasOwnTip(const QWidget& widget);

private:
    void refresh();

    QWidget& window_;
    QLabel& label_;
    std::string windowTip_;
    bool pending_ = false;
};

} // namespace sk
