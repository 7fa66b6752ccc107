/*
 * Checks how an announced game, which arrives as raw text fields, becomes a typed offer or is
 * refused with a reason. The tests start from one good announcement and spoil or vary a field at a
 * time, passing it through checkOffer with default limits or with loopback allowed. An accepted
 * check carries the offer, and a refused one carries an error text instead. The last test covers
 * the comparison of versions that decides whether two copies can play together.
 */
#include "lobby/game_offer.h"

#include <gtest/gtest.h>

namespace sk::lobby {
namespace {

TRawOffer goodOffer() {
    return {"1.0.2", "2222", "4", {"203.0.113.5"}, 300};
}

TEST(GameOffer, AGoodAnnouncementGivesItsFieldsInTheirUsualForm) {
    TRawOffer raw = goodOffer();
    // The first and third are one IPv6 address written in two ways. They are merged only after
    // being brought to one form, and the place of the first is kept.
    raw.addresses = {"2001:DB8:0:0::7", "192.168.1.20", "2001:db8::7"};
    const TOfferCheck check = checkOffer(raw, {});
    ASSERT_TRUE(check.offer) << check.error;
    EXPECT_EQ(check.offer->version, "1.0.2");
    EXPECT_EQ(check.offer->port, 2222);
    EXPECT_EQ(check.offer->sides, 4);
    // The same address twice is listed once.
    EXPECT_EQ(check.offer->addresses, (std::vector<std::string>{"2001:db8::7", "192.168.1.20"}));
    // The usual form is stable: written back as raw fields and checked again, an offer comes out
    // equal to itself.
    EXPECT_EQ(checkOffer(rawOf(*check.offer), {}).offer, check.offer);
}

TEST(GameOffer, HostileFieldsAreRefusedWithAReason) {
    struct Case {
        const char* what;
        TRawOffer raw;
        const char* error;
    };
    // One byte over the limit of 64 for a field.
    const std::string huge(65, '1');
    // Each row spoils one thing, and the limits are tried at their first forbidden value: 4097
    // bytes, port 65536, side 5. The five addresses are all the same, so they are counted before
    // duplicates are merged. The row with a nul gives its length, 13, because the 11 characters of
    // the address, the nul and the x would otherwise be cut at the nul.
    std::vector<Case> cases = {
        {"stanza", {"1.0.2", "2222", "4", {"203.0.113.5"}, 4097}, "larger than 4096 bytes"},
        {"long field", {"1.0.2", huge, "4", {"203.0.113.5"}, 10}, "longer than 64 bytes"},
        {"no address", {"1.0.2", "2222", "4", {}, 10}, "names no address"},
        {"five addresses",
         {"1.0.2", "2222", "4", std::vector<std::string>(5, "203.0.113.5"), 10},
         "more than 4 addresses"},
        {"version words", {"one", "2222", "4", {"203.0.113.5"}, 10}, "version"},
        {"version parts", {"1.0.2.3", "2222", "4", {"203.0.113.5"}, 10}, "version"},
        {"version empty part", {"1..2", "2222", "4", {"203.0.113.5"}, 10}, "version"},
        {"port zero", {"1.0.2", "0", "4", {"203.0.113.5"}, 10}, "port"},
        {"port high", {"1.0.2", "65536", "4", {"203.0.113.5"}, 10}, "port"},
        {"port sign", {"1.0.2", "+22", "4", {"203.0.113.5"}, 10}, "port"},
        {"port spaces", {"1.0.2", " 22", "4", {"203.0.113.5"}, 10}, "port"},
        {"sides zero", {"1.0.2", "2222", "0", {"203.0.113.5"}, 10}, "side"},
        {"sides five", {"1.0.2", "2222", "5", {"203.0.113.5"}, 10}, "side"},
        {"host name", {"1.0.2", "2222", "4", {"example.org"}, 10}, "address"},
        {"loopback", {"1.0.2", "2222", "4", {"127.0.0.1"}, 10}, "address"},
        {"loopback v6", {"1.0.2", "2222", "4", {"::1"}, 10}, "address"},
        {"mapped loopback", {"1.0.2", "2222", "4", {"::ffff:127.0.0.1"}, 10}, "address"},
        {"unspecified", {"1.0.2", "2222", "4", {"0.0.0.0"}, 10}, "address"},
        {"unspecified v6", {"1.0.2", "2222", "4", {"::"}, 10}, "address"},
        {"multicast", {"1.0.2", "2222", "4", {"239.1.1.1"}, 10}, "address"},
        {"broadcast", {"1.0.2", "2222", "4", {"255.255.255.255"}, 10}, "address"},
        {"multicast v6", {"1.0.2", "2222", "4", {"ff02::1"}, 10}, "address"},
        {"link-local", {"1.0.2", "2222", "4", {"169.254.3.4"}, 10}, "address"},
        {"link-local v6", {"1.0.2", "2222", "4", {"fe80::1"}, 10}, "address"},
        {"scoped", {"1.0.2", "2222", "4", {"2001:db8::1%eth0"}, 10}, "address"},
        {"octal-looking", {"1.0.2", "2222", "4", {"010.0.0.1"}, 10}, "address"},
        {"nul inside", {"1.0.2", "2222", "4", {std::string("203.0.113.5\0x", 13)}, 10}, "address"},
        {"one bad of two", {"1.0.2", "2222", "4", {"203.0.113.5", "localhost"}, 10}, "address"},
    };
    for (const Case& c : cases) {
        const TOfferCheck check = checkOffer(c.raw, {});
        EXPECT_FALSE(check.offer) << c.what;
        // Only a fragment of the reason is compared, so its wording may change around that
        // fragment.
        EXPECT_NE(check.error.find(c.error), std::string::npos) << c.what << ": " << check.error;
    }
}

TEST(GameOffer, LoopbackIsAcceptedOnlyWhenAllowed) {
    TOfferLimits limits;
    limits.allowLoopback = true;
    for (const char* address : {"127.0.0.1", "::1"}) {
        TRawOffer raw = goodOffer();
        raw.addresses = {address};
        EXPECT_TRUE(checkOffer(raw, limits).offer) << address;
    }
    // The allowance covers loopback alone: the unspecified address stays refused under the same
    // limits.
    TRawOffer raw = goodOffer();
    raw.addresses = {"0.0.0.0"};
    EXPECT_FALSE(checkOffer(raw, limits).offer);
}

// The parts are compared as whole numbers or words, so 1 and 10 differ, and the third part may
// differ freely. It must be there, though: "1.0" does not match even itself.
TEST(GameOffer, CopiesOfOneMajorAndMinorVersionPlayTogether) {
    EXPECT_TRUE(sameRelease("1.0.2", "1.0.7"));
    EXPECT_FALSE(sameRelease("1.0.2", "1.1.2"));
    EXPECT_FALSE(sameRelease("1.0.2", "10.0.2"));
    EXPECT_FALSE(sameRelease("1.0", "1.0"));
}

} // namespace
} // namespace sk::lobby
