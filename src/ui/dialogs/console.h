#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QPlainTextEdit;

namespace sk {

// "Skirmark Console": every message received and sent, and the debug log, in three panes.
// Logging works whether the window is shown or not; the panes keep every line of the run.
// The lines are kept as plain text and fill the panes' memos only while the window is shown:
// a memo spends a text layout on every line, which over a long series of matches costs far
// more than the lines themselves.
class TconsoleWindow : public QWidget {
    Q_OBJECT
public:
    explicit TconsoleWindow(QWidget* parent = nullptr);

    // Run whenever the window is hidden, so that the menu's check mark follows it.
    std::function<void()> onHidden;

    void logReceived(const std::string& text);
    void logSent(const std::string& text);
    void logDebug(const std::string& text);

    // The three panes as one text file; false when it cannot be written.
    bool saveTo(const QString& path) const;
    QString panesText() const;
    // "Save...": asks for a file and writes the panes to it.
    void saveAs();

    // The replay of the match under way or of the last one (empty: none yet), for "Save
    // Replay...", which is offered only while there is one.
    std::function<std::string()> replayText;
    // Writes the replay to `path`; false when there is none or it cannot be written.
    bool saveReplayTo(const QString& path) const;
    // "Save Replay...": asks for a file and writes the replay to it.
    void saveReplayAs();

    // The lines of a pane ("receivePane", "sendPane" or "debugPane"), one after another.
    const std::string& lines(const QString& pane) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct TPane {
        QPlainTextEdit* memo = nullptr;
        std::string lines; // UTF-8, one line after another, each ended by a line break
        bool atEnd = true; // shows its newest line, and so follows new ones
    };
    void follow(TPane& pane);
    void append(TPane& pane, const std::string& text);
    std::string paneText(const TPane& pane) const;

    TPane receive_;
    TPane send_;
    TPane debug_;         // the user may edit it while it is shown
    bool placed_ = false; // centred on the screen at its first showing
};

} // namespace sk
