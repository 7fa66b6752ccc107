#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace sk {

// Answers the program's dialogs by itself, as a user who confirms everything would, so that
// two copies can go through the whole flow unattended (tests, demonstrations): Set To
// Defaults and OK in the character dialog, Connect in the host and join dialogs (a name is
// typed when none is stored), Move in the movement alert, OK in message boxes (their text is
// written to `log`), a rematch until `games` matches are played, then Disconnect and Quit.
// It looks at the active modal window a few times a second and clicks its buttons, so the
// dialogs run exactly as they do for a user.
class TDialogAnswerer : public QObject {
    Q_OBJECT
public:
    TDialogAnswerer(int games, std::ostream& log, QObject* parent = nullptr);

    // Whether this copy hosts (it then asks for the rematch; the joining copy accepts).
    std::function<bool()> hosting;
    // The session's connection mode: a welcome dialog that goes on by itself is left alone.
    std::function<std::uint8_t()> connectionMode;
    // Called while no dialog is up: one action of the virtual user, if it can act.
    std::function<void()> play;

private:
    void look();
    void answerSummary(QWidget& summary);
    bool click(QWidget& dialog, const char* button);

    QTimer timer_;
    QTimer playTimer_;
    std::ostream& log_;
    int games_;
    int summariesSeen_ = 0;
    bool summaryCounted_ = false;
    bool sawConnection_ = false;
    QWidget* lastModal_ = nullptr;
};

} // namespace sk
