// A match against the computer in one process: a headless user's copy hosts, the computer's
// copy joins through the in-process pairing, and both speak the wire protocol as over the
// network, rematch included.
#include <gtest/gtest.h>

#include "game/character.h"
#include "game/game.h"
#include "game/player.h"
#include "harness/digest.h"
#include "match/computer_match.h"
#include "session/peers.h"

namespace sk::test {
namespace {

TEST(ComputerMatch, TheComputerJoinsPlaysAndPlaysAgain) {
    const TCharacterRows chosen = rows({{1, "Bo"}, {3, "Cy"}, {2, "Al"}});
    TBotOptions h = hostOptions("Ann", chosen);
    h.games = 2;
    TPeer user(h);
    TComputerOpponent computer(user.peer->session(), TComputerSkill::average, chosen, 5);
    // The joining, the lockstep and the rematch are what is proved here, not the strength of
    // the play: a short bound on each decision, as ComputerThinkMs=10 gives.
    computer.setThinkLimits(TThinkLimits::ofMs(10));
    computer.start();
    bool sawComputerPlayer = false;
    bool sawSameClasses = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const TGame* g = user.peer->session().core().game();
        if (!g || !g->remotePlayer)
            return;
        sawComputerPlayer |= dynamic_cast<const TComputerPlayer*>(g->remotePlayer) != nullptr;
        const auto& theirs = g->remotePlayer->characters;
        bool same = theirs.size() == 3;
        for (std::size_t i = 0; same && i < theirs.size(); ++i)
            same = static_cast<int>(theirs[i]->classCode()) == chosen[i].classCode;
        sawSameClasses |= same;
    });
    look.start(1);
    // The lockstep check: whenever nothing is in flight either way, both copies agree.
    int compared = 0;
    std::string difference;
    const auto compare = [&] {
        const TGame* a = user.peer->session().core().game();
        const TGame* b = computer.session().core().game();
        if (!a || !b || a->turnNumber == 0 || a->processingMessage || b->processingMessage ||
            !a->incomingMessages.empty() || !b->incomingMessages.empty() ||
            !user.peer->session().nothingInFlight() || !computer.session().nothingInFlight())
            return;
        ++compared;
        const std::string sa = sharedState(*a, false), sb = sharedState(*b, false);
        if (sa != sb && difference.empty())
            difference = "user's copy:\n" + sa + "computer's copy:\n" + sb;
    };
    QObject::connect(&user.peer->session(), &TskDataModule::messageApplied, compare);
    QObject::connect(&computer.session(), &TskDataModule::messageApplied, compare);
    std::string failure;
    QObject::connect(&computer, &TComputerOpponent::failed,
                     [&](const std::string& text) { failure = text; });
    user.start();
    ASSERT_TRUE(waitFor([&] { return user.peer->finished() || !failure.empty(); }, 60000))
        << user.out.str();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(difference, "");
    EXPECT_GT(compared, 20) << compared;
    EXPECT_EQ(user.peer->exitStatus(), bot_exit::done) << user.err.str();
    EXPECT_EQ(user.peer->matchesPlayed(), 2);
    EXPECT_EQ(outcomeLines(user.out.str()).size(), 2u);
    EXPECT_TRUE(sawComputerPlayer);
    EXPECT_TRUE(sawSameClasses);
    // Nothing went over the network.
    EXPECT_EQ(user.peer->session().listeningPort(), 0);
}

} // namespace
} // namespace sk::test
