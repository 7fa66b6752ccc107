#include "lobby/lobby_list.h"

#include <gtest/gtest.h>

#include "lobby/plain_name.h"

namespace sk::lobby {
namespace {

TRawOffer offer(std::string port = "2222") {
    return {"1.0.2", port, "3", {"203.0.113.5"}, 200};
}

TEST(LobbyList, PresencesListUpdateAndTakeOffGames) {
    TLobbyList list;
    EXPECT_EQ(list.available("Ann", offer(), 100).result, TPresenceResult::listed);
    EXPECT_EQ(list.available("Bo", offer("3333"), 130).result, TPresenceResult::listed);
    EXPECT_EQ(list.available("Cy", std::nullopt, 140).result, TPresenceResult::ignored);
    ASSERT_EQ(list.games().size(), 2u);
    EXPECT_EQ(list.games()[0].name, "Ann");
    EXPECT_EQ(list.games()[1].offer.port, 3333);

    // A new port keeps the game's place and its waiting time.
    EXPECT_EQ(list.available("Ann", offer("4444"), 200).result, TPresenceResult::updated);
    EXPECT_EQ(list.games()[0].offer.port, 4444);
    EXPECT_EQ(list.games()[0].sinceSec, 100);

    // A presence without the payload is a game that started; leaving the room ends it.
    EXPECT_EQ(list.available("Ann", std::nullopt, 210).result, TPresenceResult::unlisted);
    EXPECT_EQ(list.find("Ann"), nullptr);
    list.unavailable("Bo");
    EXPECT_TRUE(list.games().empty());
}

TEST(LobbyList, AHostileOccupantLosesItsGameAndIsCounted) {
    TLobbyList list;
    list.available("Eve", offer(), 0);
    TRawOffer bad = offer();
    bad.stanzaBytes = 100000;
    const TPresenceOutcome outcome = list.available("Eve", bad, 1);
    EXPECT_EQ(outcome.result, TPresenceResult::refused);
    EXPECT_NE(outcome.error.find("larger"), std::string::npos);
    EXPECT_EQ(list.find("Eve"), nullptr); // its earlier offer is not kept either
    bad = offer();
    bad.addresses = {"224.0.0.1"};
    EXPECT_EQ(list.available("Eve", bad, 2).result, TPresenceResult::refused);
    EXPECT_EQ(list.refusedCount(), 2u);

    const std::string longNick(257, 'x');
    EXPECT_EQ(list.available(longNick, offer(), 3).result, TPresenceResult::refused);
    EXPECT_EQ(list.available("\xff\xfe", offer(), 3).result, TPresenceResult::refused);
    EXPECT_TRUE(list.games().empty());
    // Control characters are dropped from the name shown, never passed to the window.
    EXPECT_EQ(list.available("\x1b[2J", offer(), 3).result, TPresenceResult::listed);
    EXPECT_EQ(list.games().at(0).name, "[2J");
}

TEST(LobbyList, AFloodOfOccupantsIsBoundedAndTheFirstGamesStay) {
    TLobbyLimits limits;
    limits.maxGames = 50;
    TLobbyList list(limits);
    for (int k = 0; k < 10000; ++k) {
        list.available("Host " + std::to_string(k), offer(), k);
    }
    ASSERT_EQ(list.games().size(), 50u);
    EXPECT_EQ(list.games().front().occupant, "Host 0");
    EXPECT_EQ(list.games().back().occupant, "Host 49");
    EXPECT_EQ(list.refusedCount(), 9950u);
    // A listed host may still change its game, and a place freed is taken again.
    EXPECT_EQ(list.available("Host 3", offer("5555"), 1).result, TPresenceResult::updated);
    list.unavailable("Host 0");
    EXPECT_EQ(list.available("Late", offer(), 2).result, TPresenceResult::listed);
    EXPECT_EQ(list.available("Later", offer(), 2).result, TPresenceResult::refused);
}

TEST(LobbyList, NamesAreShownAsPlainTextOfBoundedLength) {
    EXPECT_EQ(plainName("Ann\u202Enigol", 32), "Annnigol"); // no direction override
    EXPECT_EQ(plainName("A\nB\tC\x7f", 32), "ABC");         // no controls
    EXPECT_EQ(plainName("<b>Zoë</b>", 32), "<b>Zoë</b>");   // markup stays text
    EXPECT_EQ(plainName("ÅÅÅÅÅ", 3), "ÅÅÅ\u2026");          // cut by characters
    EXPECT_EQ(plainName("abc", 3), "abc");
    EXPECT_EQ(plainName("ab\xc3", 32), ""); // not UTF-8
    EXPECT_EQ(plainName("\u200F\u2066", 32), "");

    TLobbyList list;
    list.available(std::string(40, 'n'), offer(), 0);
    ASSERT_EQ(list.games().size(), 1u);
    EXPECT_EQ(list.games()[0].name, std::string(32, 'n') + "\u2026");
}

TEST(LobbyList, WaitingTimeIsShort) {
    EXPECT_EQ(waitingText(-5), "0 s");
    EXPECT_EQ(waitingText(59), "59 s");
    EXPECT_EQ(waitingText(60), "1 min");
    EXPECT_EQ(waitingText(3599), "59 min");
    EXPECT_EQ(waitingText(7300), "2 h");
}

} // namespace
} // namespace sk::lobby
