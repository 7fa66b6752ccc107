// The handshake's records: the bytes the copies exchange today, read back to the same record,
// and the refusals by field name.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "game/fatal.h"
#include "game/fixture.h"
#include "game/records.h"
#include "session/handshake.h"

namespace sk {
namespace {

// Builds a side in field order: name, kind, colour, characters. A side has a fixed number of
// character rows, so the callers below fill unused ones with class 0 and the name "none", as they
// appear on the wire.
TSideRecord side(std::string name, int kind, int colour,
                 std::array<TCharacterEntry, characterRowCount> characters) {
    return {std::move(name), kind, colour, std::move(characters)};
}

const TSideRecord dee = side("Dee", 1, 1, {{{2, "Eve"}, {4, "Fay"}, {0, "none"}, {0, "none"}}});
const TSideRecord annHosting =
    side("Ann", 1, 0, {{{1, "Bo"}, {3, "Cy"}, {0, "none"}, {0, "none"}}});
// The same side as dee but with kind 0, because in an "ap" message the second side is written
// "Dee~0~1" while the host's comes first with kind 1.
const TSideRecord deeOwn = side("Dee", 0, 1, {{{2, "Eve"}, {4, "Fay"}, {0, "none"}, {0, "none"}}});

// Checks both directions, so R needs an equality operator as well as encoding and decoding. The
// cut drops three characters in front and one behind: "cv~SK~1.0.2~^" has 13, and substr(3, 9)
// leaves "SK~1.0.2~", with the last separator kept.
template <class R> void expectRoundTrip(const R& record, std::string_view wire) {
    SCOPED_TRACE(wire);
    EXPECT_EQ(msg::frame(record), wire);
    // The body as the reader hands it on: without the code and the terminator.
    EXPECT_EQ(msg::decodeBody<R>(wire.substr(3, wire.size() - 4)), record);
}

TEST(HandshakeRecords, EncodeGivesTheProtocolsBytesAndDecodeReadsThemBack) {
    expectRoundTrip(TClientVersion{}, "cv~SK~1.0.2~^");
    expectRoundTrip(TVersionReply{true, "1.0.2", "Ann"}, "rv~1~1.0.2~Ann~^");
    expectRoundTrip(TVersionReply{false, "1.0.2", "Ann"}, "rv~0~1.0.2~Ann~^");
    expectRoundTrip(TClientSetup{dee}, "rc~Dee~2~Eve~4~Fay~0~none~0~none~^");
    expectRoundTrip(TPlayerSetup{{annHosting, deeOwn}},
                    "ap~Ann~1~0~1~Bo~3~Cy~0~none~0~none~Dee~0~1~2~Eve~4~Fay~0~none~0~none~^");
    // 64 lower-case hex digits, the only shape the reader takes; the next test has 63, 65 and an
    // upper-case letter refused.
    const std::string digest(64, 'a');
    expectRoundTrip(TRejoin{17, digest}, "rj~17~" + digest + "~^");
    expectRoundTrip(TResumeProof{digest}, "rp~" + digest + "~^");
}

TEST(HandshakeRecords, AResumeMessageWithABadCountOrDigestIsRefused) {
    const std::string digest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
    // Wrapping each decoder in a lambda gives both the same signature, so one table can hold cases
    // for either record. The result is dropped because only the exception matters.
    const auto rejoin = [](const std::string& body) { (void)msg::decodeBody<TRejoin>(body); };
    const auto proof = [](const std::string& body) { (void)msg::decodeBody<TResumeProof>(body); };
    const struct {
        std::function<void(const std::string&)> decode;
        std::string body;
        const char* text;
    } cases[] = {
        {rejoin, "-1~" + digest + "~",
         "Bad messages held in message \"rj\": \"-1\" is outside 0..10000000."},
        {rejoin, "x~" + digest + "~", nullptr},
        {rejoin, "3~" + digest.substr(1) + "~", nullptr},  // 63 digits
        {rejoin, "3~" + digest.substr(1) + "A~", nullptr}, // upper case
        {rejoin, "3~" + digest + "0~", nullptr},           // 65 digits
        {rejoin, "3~~", nullptr},
        {rejoin, "3~" + digest + "~zz~", "The other copy's \"rj\" has a field too many: zz~"},
        {proof, digest.substr(1) + "~", nullptr},
        {proof, digest.substr(1) + "G~", nullptr},
        {proof, "~", nullptr},
        {proof, "3~" + digest + "~", nullptr},
        {proof, digest + "~zz~", "The other copy's \"rp\" has a field too many: zz~"},
    };
    // A null text asks only that TProtocolError is thrown, whatever its wording. An accepted body
    // is recorded as a failure without leaving the loop, so the remaining cases still run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            c.decode(c.body);
            ADD_FAILURE() << "accepted";
        } catch (const TProtocolError& e) {
            if (c.text) {
                EXPECT_STREQ(e.what(), c.text);
            }
        }
    }
}

TEST(HandshakeRecords, TheSetUpsAreMadeFromTheUsersChoicesAndThePlayers) {
    // Names must not carry the separator or the terminator, so "~" and "^" become spaces, and they
    // are cut to ten characters: "A~very^long name" goes out as "A very lon". An empty name is
    // sent as "none", while a row of class 0 that has a name keeps it.
    TCharacterRows rows{{{2, "Eve"}, {4, "Fay"}, {0, ""}, {0, "A~very^long name"}}};
    EXPECT_EQ(clientSetupMessage("Dee~", rows), "rc~Dee ~2~Eve~4~Fay~0~none~0~A very lon~^");
    test::TCopy copy;
    copy.host().addCharacter("Bo", 1);
    copy.host().addCharacter("Cy", 3);
    copy.joiner().addCharacter("Di", 2);
    // Encoding alone gives the body without code, terminator or closing "~". Players with fewer
    // than four characters are padded with "0~none".
    EXPECT_EQ(TPlayerSetup::of(copy.game.players, 1).encode(),
              "Ann~1~0~1~Bo~3~Cy~0~none~0~none~Bob~0~1~2~Di~0~none~0~none~0~none");
    // With all four rows taken there is no padding, and the entries are encoded without the name,
    // kind and colour before them.
    copy.host().addCharacter("Di", 2);
    copy.host().addCharacter("Ed", 4);
    EXPECT_EQ(TPlayerSetup::of(copy.game.players, 0).sides[0].encodeEntries(),
              "1~Bo~3~Cy~2~Di~4~Ed");
}

// The third body stops right after the bad colour, so the refusal has to come as that field is
// read, before the missing character rows are noticed.
TEST(HandshakeRecords, DecodeRefusesByFieldName) {
    const struct {
        std::string_view body;
        bool playerSetup;
        const char* text;
    } cases[] = {
        {"Dee~5~Eve~0~none~0~none~0~none~", false,
         "Bad class code in message \"rc\": \"5\" is outside 0..4."},
        {"Ann~0~0~1~Bo~0~none~0~none~0~none~", true,
         "Bad host player kind in message \"ap\": \"0\" is outside 1..1."},
        {"Ann~1~0~1~Bo~0~none~0~none~0~none~Dee~0~0~", true,
         "Bad own player colour in message \"ap\": \"0\" is outside 1..1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            if (c.playerSetup)
                (void)msg::decodeBody<TPlayerSetup>(c.body);
            else
                (void)msg::decodeBody<TClientSetup>(c.body);
            ADD_FAILURE() << "accepted";
        } catch (const TProtocolError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

// The body has no version field, so a reader that went on past the tag would fail on the missing
// field instead. A foreign tag raises TFatalError, not the TProtocolError of a malformed field.
TEST(HandshakeRecords, AForeignProductTagEndsBeforeTheVersionIsRead) {
    try {
        (void)msg::decodeBody<TClientVersion>("XX~");
        FAIL() << "accepted";
    } catch (const TFatalError& e) {
        // Making one side a std::string compares the characters, where two plain char pointers
        // would be compared by address.
        EXPECT_EQ(e.what(), std::string(notSkirmarkText));
        EXPECT_TRUE(e.beep());
    }
}

} // namespace
} // namespace sk
