// Plays the kinds of sound in the order a match plays them, through the window's own sound
// player and the real audio output, and prints one line as each sound starts:
//   sound EPOCH_MS KIND HEADER_MS FILE
// KIND is "waited" (the game waits for its end) or "flight" (played without waiting, then
// the flight lasts its length, and the damage sound that follows may cut it).
//
//   e2e_sound_sequence PROGRAM-FOLDER [ROUNDS]
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <string>

#include "ui/program/program_end.h"
#include "ui/sound/sound_player.h"
#include "ui/support/assets_source.h"

namespace {

void waitFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct TSequence {
    sk::TSoundPlayer& player;
    const char* kind = "waited";

    void waited(const char* name) {
        kind = "waited";
        player.playSound(name, true);
    }
    // A missile or spell: its sound without waiting, the flight for `share` of its length
    // (a flight whose frames ran faster than measured ends early), then the hit, which
    // cuts the flight's sound where it starts.
    void flight(const char* name, const char* hit, double share = 1.0) {
        kind = "flight";
        player.playSound(name, false);
        waitFor(static_cast<int>(player.soundLength() * share));
        waited(hit);
    }
};

int playSequence(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: e2e_sound_sequence PROGRAM-FOLDER [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::stoi(argv[2]) : 1;
    const sk::TAssetSources sources = sk::programAssetSources(argv[1]);
    sk::TSoundPlayer player(sources);
    TSequence seq{player};
    player.soundOn = [] { return true; };
    player.pause = waitFor;
    player.hold = waitFor;
    player.showMessage = [](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
    };
    player.started = [&](const std::string& file) {
        std::printf("sound %.1f %s %d %s\n",
                    static_cast<double>(QDateTime::currentMSecsSinceEpoch()), seq.kind,
                    player.soundLength(), file.c_str());
        std::fflush(stdout);
    };
    if (!player.hasDevice()) {
        std::fprintf(stderr, "no audio output\n");
        return 1;
    }
    std::vector<std::string> files;
    for (const char* name :
         {"newGame", "knight\\select", "knight\\move", "knight\\missile", "assassin\\damageBig",
          "sorceress\\fireball", "cleric\\damageSmall", "cleric\\spellFly", "cleric\\heal",
          "assassin\\missile", "knight\\damageSmall", "winGame"})
        if (auto found = sources.soundFiles(name))
            files.insert(files.end(), found->begin(), found->end());
    player.preload(files);
    waitFor(300); // the stream runs in silence before the first sound
    seq.waited("newGame");
    for (int r = 0; r < rounds; ++r) {
        seq.waited("knight\\select");
        for (int step = 0; step < 3; ++step)
            seq.waited("knight\\move");
        seq.flight("knight\\missile", "assassin\\damageBig", 0.6);
        seq.flight("sorceress\\fireball", "cleric\\damageSmall");
        seq.flight("cleric\\spellFly", "cleric\\heal");
        seq.flight("assassin\\missile", "knight\\damageSmall");
    }
    seq.waited("winGame");
    waitFor(300);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    sk::endProgram(playSequence(argc, argv));
}
