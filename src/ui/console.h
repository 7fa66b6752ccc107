#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QPlainTextEdit;

namespace sk {

// "Skirmark Console": every message received and sent, and the debug log, in three panes.
// Logging works whether the window is shown or not; the panes keep every line of the run.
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

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPlainTextEdit* receiveMemo_ = nullptr;
    QPlainTextEdit* sendMemo_ = nullptr;
    QPlainTextEdit* debugMemo_ = nullptr;
    bool placed_ = false; // centred on the screen at its first showing
};

} // namespace sk
