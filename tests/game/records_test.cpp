// Every message record: its encoder gives the bytes the game sends (samples from the wire
// corpus and the byte-exact tests), its decoder reads them back to the same record, and a
// field missing or out of range is refused by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fatal.h"
#include "game/records.h"

namespace sk {
namespace {

using namespace msg;

// Rows for different record types share one vector because the type is hidden behind the two
// functions. The wire text stays plain, since it labels failures and its first two characters tell
// which code a row covers.
struct TRoundTrip {
    std::string wire;                                  // the whole message
    std::function<std::string()> frameIt;              // frame(record)
    std::function<bool(std::string_view)> decodesBack; // decode(body) == record
};

// The record argument fixes R, so a sample names its type once. Both lambdas keep their own copy
// of the record, because they run long after this call has returned. R needs an equality operator.
template <class R> TRoundTrip row(std::string wire, R record) {
    return {std::move(wire), [record] { return frame(record); },
            [record](std::string_view body) { return decodeBody<R>(body) == record; }};
}

// A new code with fields needs a row here, or the coverage test below fails. Row order does not
// matter. "fi" has two rows so that its last flag travels both as 0 and as 1.
std::vector<TRoundTrip> samples() {
    return {
        row("sp~0~^", TStartingPlayer{0}),
        row("ch~hello~^", TChat{"hello"}),
        row("ps~Kit (Cleric): Kit gets a parting shot!~^",
            TPartingShot{"Kit (Cleric): Kit gets a parting shot!"}),
        row("sm~Kit (Cleric): Attacks Kit with a mace.~^",
            TFight{"Kit (Cleric): Attacks Kit with a mace."}),
        row("sr~Kit (Knight): Attacks Kit with a bow.~^",
            TShotAnnounced{"Kit (Knight): Attacks Kit with a bow."}),
        row("ss~Kit (Cleric): Casts Life Drain on Kit~^",
            TSpellAnnounced{"Kit (Cleric): Casts Life Drain on Kit"}),
        row("dc~0~1~^", TIdleEnd{{0, 1}}),
        row("re~0~2~^", TRegain{{0, 2}}),
        row("ni~0~2~^", TNormalPicture{{0, 2}}),
        row("sh~0~3~^", TShieldEnds{{0, 3}}),
        row("ms~0~0~1~2~5~^", TMoveStep{{0, 0}, 1, 2, 5}),
        row("ga~0~0~Kit (Knight): Got away from Kit.~^",
            TGotAway{{0, 0}, "Kit (Knight): Got away from Kit."}),
        row("am~0~0~10~^", TBlow{{0, 0}, 10}),
        row("as~0~1~1~Rue (Assassin): Attacks Rue by surprise!~^",
            TSurprise{{0, 1}, true, "Rue (Assassin): Attacks Rue by surprise!"}),
        row("ar~0~0~1~0~0~^", TShot{{0, 0}, {1, 0}, 0}),
        row("in~0~1~0~^", TInvisibility{{0, 1}, false}),
        row("mi~0~1~1~^", TEngagement{{0, 1}, true}),
        row("sf~1~0~3~^", TSelfSpellCast{1, {0, 3}}),
        row("rs~3~0~2~0~0~12~^", TRangedSpellCast{3, {0, 2}, {0, 0}, 12}),
        row("te~6~0~0~2~3~3~^", TTeleportCast{6, {0, 0}, 2, 3, 3}),
        row("st~0~2~10~10~^", TTrapLaid{{0, 2}, 10, 10}),
        row("fi~5~0~3~1~0~9~0~0~0~0~^", TFireballCast{5, {0, 3}, {1, 0}, 9, {0, 0}, 0, false}),
        row("fi~5~0~0~1~1~7~1~0~7~1~^", TFireballCast{5, {0, 0}, {1, 1}, 7, {1, 0}, 7, true}),
        row("sw~0~3~0~^", TSwordDrawn{{0, 3}, false}),
    };
}

TEST(Records, EncodeGivesTodaysBytesAndDecodeReadsThemBack) {
    for (const TRoundTrip& r : samples()) {
        SCOPED_TRACE(r.wire);
        EXPECT_EQ(r.frameIt(), r.wire);
        // Drops the two-letter code and its "~", so "sp~0~^" leaves "0~^". The closing "^" stays
        // in the body here, while the refusal cases below leave it out; decoding has to cope with
        // both.
        const std::string_view body = std::string_view(r.wire).substr(3);
        EXPECT_TRUE(r.decodesBack(body));
    }
}

TEST(Records, EveryCodeWithFieldsHasASample) {
    // The fieldless messages travel without a record; the handshake's records, "rj"'s and
    // "rp"'s too, are the session's (tests/session/handshake_records_test.cpp).
    const std::vector<std::string_view> fieldless = {
        clientVersion, versionReply,   clientSetup,     playerSetup, leaving,
        nextTurn,      rematchRequest, rematchAccepted, rejoin,      resumeProof};
    for (std::string_view code : allCodes) {
        bool sampled = false;
        for (const TRoundTrip& r : samples())
            sampled = sampled || r.wire.substr(0, 2) == code;
        const bool exempt = std::find(fieldless.begin(), fieldless.end(), code) != fieldless.end();
        // Exactly one of the two must hold. Neither means a code nobody samples, and both means an
        // exemption that has gone stale, so the list above cannot hide a code that has gained a
        // sample.
        EXPECT_NE(sampled, exempt) << code;
    }
}

TEST(Records, TextFieldsTravelWithTheirDelimitersMadeBlanks) {
    // Each delimiter becomes one blank, so "a~b^" turns into "a b " and the last "~" is the
    // field's own end. The change cannot be undone by decoding, which is why such text is not
    // among the round-trip samples.
    EXPECT_EQ(frame(TChat{"a~b^"}), "ch~a b ~^");
    EXPECT_EQ(frame(TGotAway{{1, 2}, "x~y"}), "ga~1~2~x y~^");
}

struct TRefusal {
    const char* name;
    // The decoded record is thrown away; only the exception counts.
    std::function<void()> decode;
    const char* text;
};

TEST(Records, DecodeRefusesAFieldOutOfRangeByName) {
    // Each body has one bad field, either one step past a bound, such as 21 for 0..20, or not a
    // number at all. The expected text pins the field's name, the message code, the raw value and
    // the limits.
    const std::vector<TRefusal> cases = {
        {"mover player", [] { decodeBody<TMoveStep>("2~0~1~1~1~"); },
         "Bad mover player in message \"ms\": \"2\" is outside 0..1."},
        {"column", [] { decodeBody<TMoveStep>("0~0~9~1~1~"); },
         "Bad column in message \"ms\": \"9\" is outside 1..8."},
        {"bump", [] { decodeBody<TTeleportCast>("6~0~0~2~3~0~"); },
         "Bad bump direction in message \"te\": \"0\" is outside 1..8."},
        {"amount", [] { decodeBody<TBlow>("0~0~21~"); },
         "Bad amount in message \"am\": \"21\" is outside 0..20."},
        {"target character", [] { decodeBody<TShot>("0~0~1~4~3~"); },
         "Bad target character in message \"ar\": \"4\" is outside 0..3."},
        {"percent", [] { decodeBody<TTrapLaid>("0~2~10~101~"); },
         "Bad percent in message \"st\": \"101\" is outside 0..100."},
        {"second target flag", [] { decodeBody<TFireballCast>("5~0~0~1~1~7~1~0~7~x~"); },
         "Bad second target flag in message \"fi\": \"x\" is not a decimal number."},
        {"spell", [] { decodeBody<TSelfSpellCast>("128~0~3~"); },
         "Bad spell in message \"sf\": \"128\" is outside -128..127."},
        {"starting player", [] { decodeBody<TStartingPlayer>("2~"); },
         "Bad player number in message \"sp\": \"2\" is outside 0..1."},
    };
    for (const TRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.decode();
            // Reached only when decoding did not throw. Unlike FAIL, this does not leave the test,
            // so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const TProtocolError& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
}

TEST(Records, AMissingFieldStopsTheReadWithTheRestOfTheBody) {
    try {
        // Four fields are closed by "~", but the fifth, "7", is not. The search for its end fails,
        // and the error quotes what was left unread, here just "7".
        decodeBody<TShot>("0~0~1~0~7");
        FAIL() << "accepted";
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Oops - couldn't find next delimiter in: 7");
        EXPECT_TRUE(e.beep());
    }
}

} // namespace
} // namespace sk
