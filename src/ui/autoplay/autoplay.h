#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ui/autoplay/autoplay_options.h"
#include "view/user_click.h"

class QMainWindow;
class QWidget;

namespace sk {

class TGame;
class TSessionCore;
class TVirtualUser;
struct TWindowModel;

// `--autoplay`: the virtual user plays this copy's side through the real widgets. Every
// step is a mouse or key event posted to the control it chooses, found by its name, so the
// window's own handlers run with their sounds and flights, at the pace of a player. It
// answers the dialogs as a player would and reads only what the window shows: the controls'
// states in the window model, the dialogs' widgets, and the busy cursor of a pause.
class TAutoplay : public QObject {
public:
    TAutoplay(QMainWindow& window, const TWindowModel& model, const TSessionCore& session,
              TAutoplayOptions options, std::ostream& log);
    ~TAutoplay() override;

    void start();
    // 0 when every planned match was played through; 1 otherwise.
    int exitStatus() const;
    // A line of the console's debug pane: a flight is about to fly.
    void debugLine(const std::string& line);
    // The measured flights, as "measured ms / sound ms" pairs, for the figures.
    struct TFlightTiming {
        int soundMs = 0;
        qint64 measuredMs = 0;
    };
    const std::vector<TFlightTiming>& flights() const { return flights_; }
    // Whether the flight image is on the board (the window knows); lets flights be timed.
    std::function<bool()> flightShown;
    // Draws the window from its model at once, before a screenshot (the window knows how).
    std::function<void()> drawNow;

private:
    using TStep = std::function<bool()>; // true when done; a dialog's answer, one a tick

    void tick();
    bool answerMenu();
    void answerDialog(QWidget& dialog);
    void planDialog(QWidget& dialog);
    void planSummary(QWidget& dialog);
    void play();
    bool turnJustPassed(const TGame& game) const;
    bool quiet(const TGame& game) const;
    // From this turn on, the first moment the other side's turn begins is pictured as
    // "late-opponent-turn".
    static constexpr int lateTurn = 9;
    void perform(const TUserClick& click);
    void openSpellMenu(int tag);
    QWidget* control(const QString& name) const;
    // `why` is logged when the series was not completed.
    void finish(bool completed, const char* why = "");
    void placeWindow();
    void logTurn(bool mine);
    void shoot(const QString& moment, QWidget* area = nullptr);
    void watchFlight(int soundMs);
    int thinkMs() const;
    bool hosting() const;

    QMainWindow& window_;
    const TWindowModel& model_;
    const TSessionCore& session_;
    TAutoplayOptions options_;
    std::ostream& log_;
    QTimer timer_;
    QElapsedTimer idle_;  // since the last step, so a player's pause lies between them
    QElapsedTimer shown_; // since the dialog being answered appeared

    std::unique_ptr<TVirtualUser> user_;
    std::uint64_t serial_ = 0;
    std::optional<int> pendingSpellTag_;
    bool confirmMove_ = true;
    bool mineShown_ = false;

    QPointer<QWidget> dialog_; // the dialog being answered, and its plan
    std::deque<TStep> steps_;
    int gamesPlayed_ = 0;
    bool quitting_ = false;
    bool completed_ = false;
    bool failed_ = false;
    std::set<QString> shots_;
    std::vector<TFlightTiming> flights_;
};

} // namespace sk
