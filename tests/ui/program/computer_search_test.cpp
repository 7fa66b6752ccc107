// Expert searches on a worker thread while the main window goes on: the board repaints during
// a search, and ending the match against the computer in the middle of one cancels it.
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "game/dice.h"
#include "game/game.h"
#include "session/data_module.h"
#include "ui/computer_program.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/sound/sound_player.h"
#include "ui/window/Main.h"
#include "ui/window/board_widget.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// An Expert computer that thinks for a fifth of a second on each choice.
constexpr const char* kExpertSettings = "[General]\nComputerSkill=expert\nComputerThinkMs=200\n"
                                        "YourName=Ann\n";

// Counts the board's paint events that happen while the computer is searching.
class TPaintCounter : public QObject {
public:
    TPaintCounter(TBoardWidget& board, const TComputerGame& computer)
        : board_(board), computer_(computer) {
        board_.installEventFilter(this);
    }
    int duringSearch = 0;
    int total = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &board_ && event->type() == QEvent::Paint) {
            ++total;
            if (computer_.searching())
                ++duringSearch;
        }
        return false;
    }

private:
    TBoardWidget& board_;
    const TComputerGame& computer_;
};

} // namespace

class ComputerSearchTest : public QObject {
    Q_OBJECT
private slots:
    void theBoardRepaintsWhileExpertSearches();
    void anInterruptedMatchCancelsTheSearch();
};

// The user ends each of its turns at once; the board is asked to repaint every few
// milliseconds, as a flight across it would. A search on the event thread would let no paint
// through until it ended.
void ComputerSearchTest::theBoardRepaintsWhileExpertSearches() {
    TComputerProgram program{11, kExpertSettings};
    program.window.show();
    program.startMatch();
    TGame* game = program.session.core().game();
    QVERIFY(game);
    auto* board = program.window.findChild<TBoardWidget*>();
    QVERIFY(board);
    TPaintCounter paints(*board, program.computer);
    int searchesSeen = 0;
    bool wasSearching = false;
    QTimer pulse;
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        board->update();
        const bool searching = program.computer.searching();
        searchesSeen += searching && !wasSearching ? 1 : 0;
        wasSearching = searching;
        auto* endTurn = program.window.findChild<QPushButton*>("endTurnBtn");
        if (game->localTurn() && !game->processingMessage && endTurn && endTurn->isEnabled())
            endTurn->click();
    });
    pulse.start(4);
    QTRY_VERIFY_WITH_TIMEOUT(paints.duringSearch >= 3 && searchesSeen >= 2, 120000);
    // The computer's searched choices are played: its turns end and the match goes on.
    const int turn = game->turnNumber;
    QTRY_VERIFY_WITH_TIMEOUT(game->turnNumber >= turn + 2 || game->gameOver, 120000);
    pulse.stop();
    program.computer.end();
    QVERIFY(!program.computer.searching());
}

// The computer's match ends in the middle of a search, by the window ending the series or by
// the link between the copies being lost: the worker is told to stop and waited for, and no
// answer of it is played.
void ComputerSearchTest::anInterruptedMatchCancelsTheSearch() {
    struct TCase {
        const char* how;
        void (*interrupt)(TComputerProgram& program);
    };
    const TCase cases[] = {
        {"the series ends", [](TComputerProgram& p) { p.computer.end(); }},
        // The user's copy closes its end: the computer's copy has lost its connection.
        {"the connection is lost", [](TComputerProgram& p) { p.session.core().endSession(true); }},
    };
    for (const TCase& c : cases) {
        TComputerProgram program{11, kExpertSettings};
        program.window.show();
        program.startMatch();
        TGame* game = program.session.core().game();
        QVERIFY2(game, c.how);
        QTimer pulse;
        QObject::connect(&pulse, &QTimer::timeout, [&] {
            auto* endTurn = program.window.findChild<QPushButton*>("endTurnBtn");
            if (game->localTurn() && !game->processingMessage && endTurn && endTurn->isEnabled())
                endTurn->click();
        });
        pulse.start(4);
        QTRY_VERIFY2_WITH_TIMEOUT(program.computer.searching(), c.how, 120000);
        pulse.stop();
        c.interrupt(program);
        QTRY_VERIFY2_WITH_TIMEOUT(!program.computer.searching(), c.how, 10000);
        program.computer.end();
        // The search was stopped, not left to finish.
        QVERIFY2(program.computer.searchesCancelled() >= 1, c.how);
        QVERIFY2(!program.computer.playing(), c.how);
        QVERIFY2(!program.session.pairedInProcess(), c.how);
    }
}

QTEST_MAIN(ComputerSearchTest)
#include "computer_search_test.moc"
