// Figures of the main window, each printed as one line for scripts/window_figures.py:
//   --bare | --window        show a bare window with one label, or the main window, then end
//   --idle SECONDS           CPU share of a window waiting for the opponent
//   --wait                   CPU share during a 1.5 s wait with the sound off
//   --flights                flight durations against their sounds' lengths
//   --screens FOLDER         screenshots: the start of a turn, a spell's target choice, a flight
// --assets FOLDER names the folder that holds skGraphics and skSounds.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/character.h"
#include "game/controller.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/player.h"
#include "ui/sound/sound_player.h"
#include "ui/window/Main.h"

using namespace sk;

namespace {

// Adds the user and system time of the whole process, all threads included. Only the difference
// between two calls is used, so work done before the first reading drops out.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Handles events until the platform reports the window as exposed, or gives up after 10 seconds;
// the caller isn't told which. The handle is tested first because a widget has none until its
// native window exists. Each pass spends at most 5 ms on events, so the deadline is looked at
// often.
void untilExposed(QWidget& w) {
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct TNoLine : TMessageLine {
    void write(const std::string&) override {}
};

// One copy with a few characters of each side on the board; Ann is this copy's user.
struct TScene {
    // The asset sources are set before the characters show their pictures, and the board is made
    // before they step on it. The window gets the game last, when both sides are in place.
    explicit TScene(const std::string& assets)
        : window(options), dice(7),
          game(TGameServices{window.display(), window, dice, line, options, hooks}, true) {
        options.confirmMoves = false;
        options.autoEndTurn = false;
        // The idle, wait and screenshot modes run silent; flights() turns the sound on for itself.
        options.sound = false;
        window.setAssetSources(programAssetSources(assets));
        game.addPlayer(TPlayerKind::user, "Ann", 0, 1, 0);
        game.addPlayer(TPlayerKind::other, "Bob", 1, 8, 1);
        game.assignPlayerRoles();
        game.createBoard();
        // The order of these calls fixes each character's index within its player. Mira and Nim
        // are both number 1 of their side, and screens() picks them by that number.
        put(*game.players[0], TClassCode::knight, "Kay", 3, 4);
        put(*game.players[0], TClassCode::sorceress, "Mira", 2, 5);
        put(*game.players[0], TClassCode::cleric, "Anselm", 2, 3);
        put(*game.players[0], TClassCode::assassin, "Vex", 4, 6);
        put(*game.players[1], TClassCode::knight, "Lot", 6, 4);
        put(*game.players[1], TClassCode::sorceress, "Nim", 7, 5);
        put(*game.players[1], TClassCode::cleric, "Bede", 6, 2);
        window.setGame(&game);
    }
    void put(TPlayer& p, TClassCode code, const std::string& name, int column, int row) {
        TCharacter& c = p.addCharacter(name, static_cast<int>(code));
        c.showPicture(c.normalPicture);
        c.enterSquare(game.board().square(column, row), 1);
    }
    // Sets the game's state first, then the texts on the display, then starts the turn and brings
    // the window up to date. The turn number is given twice, to the game and to the display, and
    // the two must agree. The pointer is put at a fixed spot of the window, turned into screen
    // coordinates.
    void beginTurn() {
        game.currentPlayer = game.localPlayer;
        game.turnNumber = 3;
        window.display().showTurn(3, "Ann");
        window.display().setReceiveLabel("Bob");
        window.display().setReceiveText("good luck!");
        game.refreshPanels();
        game.localPlayer->startTurn();
        window.syncNow();
        QCursor::setPos(window.mapToGlobal(QPoint(250, 330)));
    }

    // The order of these members matters: the window is built from the options, and the game from
    // the window, dice, line, options and hooks. Destruction runs the other way, so the game goes
    // before what it was given.
    TOptions options;
    TMainForm window;
    TSeededDice dice;
    TNoLine line;
    TSessionHooks hooks;
    TGame game;
};

void shot(QWidget& w, const std::string& file) {
    w.grab().save(QString::fromStdString(file));
}

// Goes through one turn in order, since each picture builds on the state the one before left: the
// start, then Mira's spell, then the flight.
int screens(TScene& s, const std::string& folder) {
    s.window.show();
    s.window.activateWindow();
    untilExposed(s.window);
    s.beginTurn();
    s.window.calibrateFlight();
    QCoreApplication::processEvents();
    shot(s.window, folder + "/turn_start.png");
    // Mira chooses Lightning Bolt: the foes in reach get yellow frames.
    TController controller(s.game);
    // Index 1 is Mira, the second character added for Ann.
    controller.charPanelClick(1);
    s.window.syncNow();
    controller.spellMenuItemClick(7);
    s.window.syncNow();
    QCoreApplication::processEvents();
    shot(s.window, folder + "/spell_target.png");
    // A bolt from Mira to Nim, photographed half-way.
    const TGlyph from = s.window.display().characterGlyph(0, 1);
    const TGlyph to = s.window.display().characterGlyph(1, 1);
    // The timer is set before the flight starts because animateFlight returns only when the flight
    // is over; the picture has to be taken from within it, 450 ms on.
    QTimer::singleShot(450, [&] { shot(s.window, folder + "/flight.png"); });
    // Builds the file name for one direction: "L" gives lightningFlyL.bmp.
    auto pic = [&](const char* d) {
        return s.window.loadPicture(std::string("lightningFly") + d + ".bmp");
    };
    // The flight runs from centre to centre: a glyph at left 100 with width 30 gives x = 115.
    s.window.animateFlight(from.left + from.width / 2, from.top + from.height / 2,
                           to.left + to.width / 2, to.top + to.height / 2, pic("L"), pic("R"),
                           pic("U"), pic("D"));
    std::cout << "screens " << folder << "\n";
    return 0;
}

// Each flight sound is started without waiting and the flight follows, as the game does.
int flights(TScene& s) {
    s.window.show();
    untilExposed(s.window);
    s.options.sound = true;
    s.window.soundPlayer().setDeviceOverride(true);
    std::cout << "flightFrameTime " << s.window.calibrateFlight() << "\n";
    const char* const sounds[] = {"sorceress\\lightningBolt", "sorceress\\fireball",
                                  "cleric\\lifeDrain",        "knight\\missile",
                                  "assassin\\missile",        "cleric\\aid"};
    const TPicture fly = s.window.loadPicture("fireballFlyR.bmp");
    int i = 0;
    // Six sounds of three rounds each make 18 flights.
    for (const char* name : sounds)
        for (int round = 0; round < 3; ++round) {
            s.window.playSound(name, false);
            // The length is read right after the sound is started, before another one can replace
            // it, and outside the time measured for the flight.
            const int soundMs = s.window.soundPlayer().soundLength();
            QElapsedTimer t;
            t.start();
            // The counter runs on across the sounds, so distances vary. With i = 1 the target is x
            // = 36 + 60 * 3 = 216, y = 27 + 42 * 5 = 237. As 3 and 5 share no factor with 8, eight
            // different squares come up before the pattern repeats; at i = 0, 8 and 16 the flight
            // ends where it began.
            const int x1 = 36 + 60 * ((i * 3) % 8), y1 = 27 + 42 * ((i * 5) % 8);
            s.window.animateFlight(36, 27, x1, y1, fly, fly, fly, fly);
            std::cout << "flight " << name << " " << soundMs << " " << t.elapsed() << "\n";
            ++i;
        }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Qt takes this policy only before the application object exists. A screen scale of 1.25 then
    // counts as 1, and 1.5 as 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string assets = QCoreApplication::applicationDirPath().toStdString() + "/../src/";
    // Stops one short of the end, so a last --assets without a folder is ignored; of several, the
    // last counts. The mode is read from the first argument alone, so --assets has to follow it.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--assets")
            assets = args[i + 1];
    const std::string mode = args.empty() ? "--window" : args[0];

    if (mode == "--bare") {
        QWidget w;
        // Declared after its parent, the label is destroyed first and takes itself out of the
        // parent's children, so it isn't deleted twice.
        QLabel label("Skirmark", &w);
        w.show();
        untilExposed(w);
        return 0;
    }
    // Handled before the scene is built, so that neither a game nor its pictures count towards the
    // window's start-up.
    if (mode == "--window") {
        QElapsedTimer t;
        t.start();
        TOptions options;
        TMainForm w(options);
        const qint64 built = t.elapsed();
        w.show();
        untilExposed(w);
        // Goes to standard error, which keeps standard output for the figures.
        if (std::getenv("SKIRMARK_FIGURES_VERBOSE"))
            std::cerr << "built " << built << " ms, shown " << t.elapsed() << " ms\n";
        return 0;
    }
    TScene scene(assets);
    if (mode == "--screens")
        return screens(scene, args.size() > 1 ? args[1] : ".");
    if (mode == "--flights")
        return flights(scene);
    scene.window.show();
    untilExposed(scene.window);
    scene.window.display().setTurnOwner(false); // the opponent's turn: nothing to do but wait
    if (mode == "--idle") {
        const int seconds = args.size() > 1 ? std::stoi(args[1]) : 5;
        // Events still waiting from the showing of the window are handled before the first
        // reading, so they don't count as idle work.
        QCoreApplication::processEvents();
        const double before = cpuSeconds();
        QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        app.exec();
        // A share of one core: 0.1 s of CPU time over 5 seconds prints 0.02.
        std::cout << "idle_cpu " << (cpuSeconds() - before) / seconds << "\n";
        return 0;
    }
    if (mode == "--wait") {
        QCoreApplication::processEvents();
        const double before = cpuSeconds();
        QElapsedTimer t;
        t.start();
        scene.window.waitMs(1500);
        // Divides by the time that really passed, in seconds, not by the 1500 ms asked for: 0.03 s
        // of CPU over 1500 ms prints 0.02.
        std::cout << "wait_cpu "
                  << (cpuSeconds() - before) / (static_cast<double>(t.elapsed()) / 1000)
                  << " wall_ms " << t.elapsed() << "\n";
        return 0;
    }
    std::cerr << "unknown mode " << mode << "\n";
    return 2;
}
