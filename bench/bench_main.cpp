// Whole checked matches per second in the lockstep harness (copies compared by words and, as
// before, by text), what its checks cost, and what applying one message costs beside only
// cutting it out of the stream and reading its fields.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/board.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/game.h"
#include "game/invariants.h"
#include "game/player.h"
#include "harness/digest.h"
#include "harness/lockstep.h"
#include "session/wire/dispatcher.h"
#include "session/wire/framing.h"
#include "view/headless_display.h"

namespace {

using namespace sk;

// A whole checked match; argument 1 compares the copies by their texts, as the harness did
// before, 0 by the words of their shared state. Same seeds, so the same matches.
void BM_WholeMatch(benchmark::State& state) {
    std::uint64_t seed = 1;
    std::int64_t messages = 0;
    for (auto _ : state) {
        TMatchSetup setup = randomSetup(seed);
        setup.compareTexts = state.range(0) == 1;
        TMatchResult r = TLockstepMatch(seed, setup).play();
        if (!r.ok)
            state.SkipWithError(r.failure.c_str());
        messages += r.messages;
        seed = seed % 200 + 1;
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["messages/match"] =
        static_cast<double>(messages) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeMatch)->ArgName("byText")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The joining copy in the middle of the host's turn: Kay (host) and Lot (joiner) share a
// square, Tor (host) walks to and fro.
struct TMidMatch {
    TMidMatch() : game({display, display, dice, line, options, session}, false) {
        game.addPlayer(TPlayerKind::other, "Ann", 0, 1, 0);
        game.addPlayer(TPlayerKind::user, "Bob", 1, 8, 1);
        game.assignPlayerRoles();
        game.createBoard();
        game.players[0]->addCharacter("Kay", 1);
        game.players[0]->addCharacter("Tor", 1);
        game.players[1]->addCharacter("Lot", 1);
        game.players[0]->character(0)->enterSquare(game.board().square(4, 4), 1);
        game.players[1]->character(0)->enterSquare(game.board().square(4, 4), 1);
        game.players[0]->character(1)->enterSquare(game.board().square(2, 2), 1);
        game.currentPlayer = game.players[0];
    }
    struct TNoLine : TMessageLine {
        void write(const std::string&) override {}
    };
    THeadlessDisplay display;
    TSeededDice dice{1};
    TNoLine line;
    TOptions options;
    TSessionHooks session;
    TGame game;
};

// One turn of the host as a fair copy sends it: Tor's two steps, then Kay's fight with a
// blow of 0. Every pass is the host's next turn.
const char* const kStream =
    "ms~0~1~3~2~5~^ms~0~1~2~2~4~^sm~Kay (Knight): Attacks Lot with a sword.~^am~0~0~0~^";

// One quiet-point comparison of the two copies' shared state: by words as the harness does
// (0), by text (1), by hash (2).
void BM_CompareCopies(benchmark::State& state) {
    TMidMatch a, b;
    std::vector<std::uint64_t> wordsA, wordsB;
    for (auto _ : state) {
        switch (state.range(0)) {
        case 0:
            sharedStateWords(a.game, false, wordsA);
            sharedStateWords(b.game, false, wordsB);
            benchmark::DoNotOptimize(wordsA == wordsB);
            break;
        case 1:
            benchmark::DoNotOptimize(sharedState(a.game, false) == sharedState(b.game, false));
            break;
        default:
            benchmark::DoNotOptimize(sharedStateHash(a.game, false) ==
                                     sharedStateHash(b.game, false));
            break;
        }
    }
}
BENCHMARK(BM_CompareCopies)->ArgName("way")->Arg(0)->Arg(1)->Arg(2);

void BM_InvariantCheck(benchmark::State& state) {
    TMidMatch m;
    for (auto _ : state)
        benchmark::DoNotOptimize(findInvariantFault(m.game));
}
BENCHMARK(BM_InvariantCheck);

void BM_ApplyMessages(benchmark::State& state) {
    TMidMatch m;
    TMessageReader reader;
    for (auto _ : state) {
        reader.receive(kStream,
                       [&](std::string_view message) { dispatchGameMessage(m.game, 0, message); });
        m.display.clearRecords();
        ++m.game.turnNumber;
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_ApplyMessages);

void BM_SplitAndParseOnly(benchmark::State& state) {
    TMessageReader reader;
    for (auto _ : state) {
        reader.receive(kStream, [&](std::string_view message) {
            const auto parts = splitMessage(message);
            TFieldReader fields(parts->body, parts->code);
            while (!fields.rest().empty())
                benchmark::DoNotOptimize(fields.nextField());
        });
    }
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_SplitAndParseOnly);

} // namespace

BENCHMARK_MAIN();
