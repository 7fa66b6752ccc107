/*
 * Checks the invitations players send each other: the text that carries the command line for
 * joining, and the box that holds those received until they are taken. The box answers a receipt
 * with an empty string when it keeps the invitation and with a reason when it refuses.
 */
#include "lobby/invitation.h"

#include <gtest/gtest.h>

namespace sk::lobby {
namespace {

TRawOffer offer(std::string address = "203.0.113.5") {
    return {"1.0.2", "2222", "4", {address}, 300};
}

TEST(Invitation, TheBodyGivesTheCommandLineOfTheJoin) {
    const TGameOffer v4{"1.0.2", {"203.0.113.5"}, 2222, 4};
    EXPECT_EQ(invitationBody("Ann", v4),
              "Ann invites you to a match of Skirmark: skirmark /CLIENT 203.0.113.5 2222");
    // Only the first address goes into the command, and an IPv6 one is put in brackets.
    const TGameOffer v6{"1.0.2", {"2001:db8::7", "203.0.113.5"}, 4000, 4};
    EXPECT_EQ(invitationBody("Bo", v6),
              "Bo invites you to a match of Skirmark: skirmark /CLIENT [2001:db8::7] 4000");
    EXPECT_EQ(invitationPrompt("Bo"), "Bo invites you to a match");
}

TEST(Invitation, TheBoxHoldsOnePerSenderAndIsBounded) {
    TInvitationBox box(3);
    EXPECT_EQ(box.receive("ann@example.org/desk", offer()), "");
    // The same sender again: the newer offer replaces the older one and takes no second place.
    EXPECT_EQ(box.receive("ann@example.org/desk", offer("203.0.113.9")), "");
    ASSERT_EQ(box.pending().size(), 1u);
    EXPECT_EQ(box.pending()[0].name, "ann@example.org");
    EXPECT_EQ(box.pending()[0].offer.addresses[0], "203.0.113.9");

    // Ann holds one of the three places, so two of these hundred senders get in and 98 are
    // refused.
    for (int k = 0; k < 100; ++k) {
        box.receive("eve" + std::to_string(k) + "@example.org", offer());
    }
    ASSERT_EQ(box.pending().size(), 3u);
    EXPECT_EQ(box.pending()[0].sender, "ann@example.org/desk"); // the first stay put
    EXPECT_NE(box.receive("late@example.org", offer()).find("3 invitations"), std::string::npos);

    EXPECT_EQ(box.take("nobody@example.org"), std::nullopt);
    const auto taken = box.take("ann@example.org/desk");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->offer.port, 2222);
    EXPECT_EQ(box.pending().size(), 2u);
}

TEST(Invitation, HostileInvitationsAreRefusedBeforeTheyAreShown) {
    TInvitationBox box;
    EXPECT_NE(box.receive("eve@example.org", offer("127.0.0.1")), "");
    EXPECT_NE(box.receive("eve@example.org", offer("example.org")), "");
    EXPECT_NE(box.receive(std::string(4000, 'e'), offer()), "");
    // These two bytes are not valid UTF-8.
    EXPECT_NE(box.receive("\xc0\x80@example.org", offer()), "");
    EXPECT_TRUE(box.pending().empty());
}

} // namespace
} // namespace sk::lobby
