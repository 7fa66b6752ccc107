// The game's framing: a message written with its delimiters, the received bytes cut into
// messages however the reads fall, each split into its code and body and its fields read.
#include "game/message_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/fatal.h"
#include "game/fields.h"
#include "util/text_encoding.h"

namespace sk {
namespace {

using Messages = std::vector<std::string>;

// A reader and everything it handed out.
class ReaderTest : public ::testing::Test {
protected:
    // Collects each delivered message. A view does not own its text, so it is copied into a string
    // before the callback returns.
    void receive(std::string_view bytes) {
        reader.receive(bytes, [this](std::string_view m) { messages.emplace_back(m); });
    }

    TMessageReader reader;
    Messages messages;
};

// Feeds the stream to a single reader, split at the given byte offsets: "gn~~^" with a cut at 2
// arrives as "gn" and then "~~^". Cuts must be in ascending order, since cut - from is unsigned
// and would wrap; equal cuts, or a cut at either end, just give an empty read.
Messages readInPieces(std::string_view stream, const std::vector<std::size_t>& cuts) {
    TMessageReader reader;
    Messages out;
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        reader.receive(stream.substr(from, cut - from),
                       [&](std::string_view m) { out.emplace_back(m); });
        from = cut;
    }
    reader.receive(stream.substr(from), [&](std::string_view m) { out.emplace_back(m); });
    return out;
}

TEST(FrameMessage, WritesCodeBodyDelimiterAndTerminator) {
    EXPECT_EQ(frameMessage("gn", ""), "gn~~^");
    EXPECT_EQ(frameMessage("am", "1~0~7"), "am~1~0~7~^");
    const std::string longBody(400, 'x');
    EXPECT_EQ(frameMessage("ch", longBody), "ch~" + longBody + "~^");
}

TEST(FrameMessage, FieldTextTurnsDelimitersIntoBlanks) {
    // Each delimiter becomes exactly one blank, so text typed by a user cannot end a field or a
    // message early. Other characters, including multi-byte ones, pass unchanged.
    EXPECT_EQ(fieldText("a~b^"), "a b ");
    EXPECT_EQ(fieldText("Grüße"), "Grüße");
}

TEST_F(ReaderTest, OneMessageInOneRead) {
    receive("gn~~^");
    // The reader drops the "^" but keeps the closing "~", which the field reader needs to find the
    // end of the last field.
    EXPECT_EQ(messages, Messages{"gn~~"});
    EXPECT_TRUE(reader.pendingFragment().empty());
}

TEST_F(ReaderTest, TwoMessagesInOneReadInOrder) {
    receive("sm~Hi~^ss~Ho~^");
    EXPECT_EQ(messages, (Messages{"sm~Hi~", "ss~Ho~"}));
}

TEST_F(ReaderTest, FragmentIsCompletedByTheNextRead) {
    receive("gn~~^sm~H");
    EXPECT_EQ(messages, Messages{"gn~~"});
    EXPECT_EQ(reader.pendingFragment(), "sm~H");
    receive("i~^");
    EXPECT_EQ(messages, (Messages{"gn~~", "sm~Hi~"}));
}

TEST_F(ReaderTest, EmptyMessageIsSkippedAndTheRestStillRouted) {
    // The second "^" closes a message with nothing in it, and so does the lone one in the next
    // read; neither is delivered or disturbs what follows.
    receive("gn~~^^sm~Hi~^");
    receive("^");
    receive("ss~Ho~^");
    EXPECT_EQ(messages, (Messages{"gn~~", "sm~Hi~", "ss~Ho~"}));
}

TEST_F(ReaderTest, LongMessageIsReadWhole) {
    const std::string text = "ch~" + std::string(1000, 'z') + "~";
    const std::string stream = text + "^";
    // The stream is 1005 bytes long, so it arrives as three reads of 255 and one of 240, and only
    // the last one holds the terminator.
    for (std::size_t at = 0; at < stream.size(); at += 255) {
        receive(std::string_view(stream).substr(at, 255));
    }
    EXPECT_EQ(messages, Messages{text});
}

TEST(ReaderCuts, EveryCutGivesTheSameMessages) {
    // Two- three- and four-byte characters, so that some cuts fall inside a character.
    const std::string stream = "ap~Ann~1~0~1~Bö~3~Cy~^^ch~Grüße € 🎲~^gn~~^ms~0~1~3~4~5~^";
    const Messages expected{"ap~Ann~1~0~1~Bö~3~Cy~", "ch~Grüße € 🎲~", "gn~~", "ms~0~1~3~4~5~"};
    // The uncut stream is the baseline. It is an ASSERT because, if this fails, each cut below
    // would only repeat the same failure.
    ASSERT_EQ(readInPieces(stream, {}), expected);
    std::vector<std::size_t> everyByte;
    // The bound includes the size itself, so the first and last passes also try an empty read
    // before and after the stream. The collected cuts then deliver it one byte at a time.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(readInPieces(stream, {cut}), expected);
        everyByte.push_back(cut);
    }
    EXPECT_EQ(readInPieces(stream, everyByte), expected);
}

TEST_F(ReaderTest, LongestMessageIsTakenAndOneByteMoreIsRefused) {
    const std::string longest(TMessageReader::maxMessageBytes, 'a');
    // The limit counts the message without its "^", so a message of exactly maxMessageBytes still
    // passes.
    receive(longest + "^");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].size(), TMessageReader::maxMessageBytes);

    // Across reads, and the message completed before it is still handed out.
    receive("gn~~^" + longest);
    // The fragment already fills the limit, so one more byte is refused at once, without waiting
    // for a terminator that might never come.
    EXPECT_THROW(receive("a"), TProtocolError);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.back(), "gn~~");
    // The reader stays refused: nothing after a fault is trusted.
    EXPECT_THROW(receive("gn~~^"), TProtocolError);
    EXPECT_EQ(messages.size(), 2u);
    // The oversized fragment is dropped with the fault rather than kept in memory.
    EXPECT_TRUE(reader.pendingFragment().empty());
}

// An older copy sends plain 8-bit text in the Windows code page: it is read as such, never
// refused, and every message around it is kept.
TEST(ReaderUtf8, TextThatIsNotUtf8IsReadAsWindows1252) {
    // Each pair holds the bytes received and the UTF-8 text expected. Every byte is read as one
    // character of its own, so the single byte EB becomes the two bytes C3 AB.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Zo\xEB", "Zo\xC3\xAB"},                         // a Latin-1 name
        {"\x80 5", "\xE2\x82\xAC 5"},                     // the euro sign of the code page
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // what would be an overlong "/"
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // what would be a surrogate
        {"\x81", "\xC2\x81"},                             // unassigned: kept as U+0081
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},             // a character cut short
    };
    for (const auto& [bytes, utf8] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_FALSE(isValidUtf8(bytes));
        TMessageReader reader;
        Messages out;
        const auto keep = [&](std::string_view m) { out.emplace_back(m); };
        // The odd text travels between two plain messages in one read, to show that converting it
        // neither loses nor shifts its neighbours.
        reader.receive("gn~~^ch~" + bytes + "~^sm~x~^", keep);
        EXPECT_EQ(out, (Messages{"gn~~", "ch~" + utf8 + "~", "sm~x~"}));
        EXPECT_TRUE(isValidUtf8(out[1]));
    }
}

TEST(ReaderUtf8, MalformedFormsAreNotUtf8) {
    // These sit on the edges of the UTF-8 rules: overlong forms, a surrogate, F4 90 80 80 as the
    // first value past U+10FFFF, a lone continuation byte and a sequence cut short. Whatever
    // asUtf8 makes of them must be valid.
    for (const std::string bytes : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                    "\xF5\x80\x80\x80", "\x80", "\xE2\x82"}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_FALSE(isValidUtf8(bytes));
        EXPECT_EQ(asUtf8("ok"), "ok");
        EXPECT_TRUE(isValidUtf8(asUtf8(bytes)));
    }
}

TEST(ReaderUtf8, WellFormedTextIsTaken) {
    // The accepted side of the same edges: ED 9F BF is U+D7FF, the last value before the
    // surrogates, and F4 8F BF BF is U+10FFFF, the highest there is.
    for (const std::string text : {"ascii", "\xC2\xA9", "\xE2\x82\xAC", "\xED\x9F\xBF",
                                   "\xF0\x9F\x8E\xB2", "\xF4\x8F\xBF\xBF"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_TRUE(isValidUtf8(text));
    }
}

TEST_F(ReaderTest, ReadDuringDeliveryKeepsTheOrderOnTheWire) {
    // A handler that lets window events run can see the next read arrive meanwhile.
    bool nested = false;
    const TMessageReader::TDeliver deliver = [&](std::string_view m) {
        messages.emplace_back(m);
        // The flag lets only the first delivery start an inner read; without it each delivery
        // would start another.
        if (!nested) {
            nested = true;
            // This call comes in while the outer one is still handing out messages, so it has to
            // return without delivering. Otherwise "b1~~" would overtake "a2~~", which reached the
            // reader first.
            reader.receive("b1~~^", [&](std::string_view n) { messages.emplace_back(n); });
            EXPECT_EQ(messages, Messages{"a1~~"}); // held back until "a2~~" is out
        }
    };
    reader.receive("a1~~^a2~~^", deliver);
    EXPECT_EQ(messages, (Messages{"a1~~", "a2~~", "b1~~"}));
}

TEST(SplitMessage, TakesCodeAndBodyOrReportsMalformed) {
    struct Case {
        std::string message;
        std::optional<std::pair<std::string, std::string>> parts;
    };
    // A message needs a two-character code with "~" right after it; the rest is the body, which
    // may be empty. So "gn~~" gives the body "~", while "gn" lacks the delimiter and "gnx~" has it
    // one place too late.
    const std::vector<Case> cases{
        {"gn~~", std::pair{"gn", "~"}},
        {"am~1~0~7~", std::pair{"am", "1~0~7~"}},
        {"gn~", std::pair{"gn", ""}},
        {"", std::nullopt},
        {"g", std::nullopt},
        {"gn", std::nullopt},
        {"gnx~", std::nullopt},
        {"g~~", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::optional<TMessageParts> parts = splitMessage(c.message);
        // Stops the test on a mismatch, so that neither optional is read below while it is empty.
        ASSERT_EQ(parts.has_value(), c.parts.has_value());
        if (parts) {
            EXPECT_EQ(parts->code, c.parts->first);
            EXPECT_EQ(parts->body, c.parts->second);
        }
    }
}

TEST(ParseStrictInt, AcceptsPlainDecimalOnly) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus is applied. Leading zeros and "-0" are accepted.
    const std::vector<std::pair<std::string, int>> good{{"0", 0},
                                                        {"7", 7},
                                                        {"-1", -1},
                                                        {"08", 8},
                                                        {"-0", 0},
                                                        {"2147483647", 2147483647},
                                                        {"-2147483648", -2147483647 - 1}};
    for (const auto& [text, value] : good) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseStrictInt(text), value);
    }
    // Nothing is trimmed or guessed: blanks, a plus sign, other notations and trailing characters
    // are refused, and so are the numbers one past either end of int.
    const std::vector<std::string> bad{
        "",        "-",  "+1",         " 1",          "1 ",
        "1a",      "a1", "0x10",       "$1F",         "1.0",
        "--1",     "1-", "2147483648", "-2147483649", "99999999999999999999",
        "\xD9\xA1"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseStrictInt(text), std::nullopt);
    }
}

TEST(FieldReader, ReadsEachFieldUpToItsDelimiter) {
    // Two delimiters in a row enclose an empty field, which is read as "" rather than skipped;
    // skipping it would shift all the fields after it.
    TFieldReader fields("1~0~~Hi there~", "am");
    EXPECT_EQ(fields.readInt(0, 1, "player number"), 1);
    EXPECT_EQ(fields.readInt(0, 3, "character number"), 0);
    EXPECT_EQ(fields.readText(), "");
    EXPECT_EQ(fields.nextField(), "Hi there");
    EXPECT_EQ(fields.rest(), "");
}

TEST(FieldReader, LastFieldWithoutDelimiterGivesTheDelimiterError) {
    TFieldReader fields("1~0~7", "am");
    // Two fields are consumed first, so the error quotes only what is still unread, "7", and not
    // the whole body.
    fields.nextField();
    fields.nextField();
    try {
        fields.nextField();
        FAIL() << "no error";
    } catch (const TFatalError& error) {
        EXPECT_STREQ(error.what(), "Oops - couldn't find next delimiter in: 7");
        EXPECT_TRUE(error.beep());
    }
}

TEST(FieldReader, BadNumbersNameTheFieldAndTheValue) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"9~", "Bad column in message \"ms\": \"9\" is outside 1..8."},
        {"0~", "Bad column in message \"ms\": \"0\" is outside 1..8."},
        {"x~", "Bad column in message \"ms\": \"x\" is not a decimal number."},
        {" 3~", "Bad column in message \"ms\": \" 3\" is not a decimal number."},
    };
    // The text tells a value that is no number from one outside the range, and both ends of 1..8
    // are allowed. " 3" counts as no number because the blank is not trimmed.
    for (const auto& [body, text] : cases) {
        SCOPED_TRACE(body);
        TFieldReader fields(body, "ms");
        try {
            fields.readInt(1, 8, "column");
            ADD_FAILURE() << "no error";
        } catch (const TProtocolError& error) {
            EXPECT_EQ(std::string(error.what()), text);
        }
    }
    // For a flag only the sign matters here: 1 is true, 0 and -5 are false, and text that is no
    // number still throws.
    TFieldReader flags("1~0~-5~x~");
    EXPECT_TRUE(flags.readFlag("flag"));
    EXPECT_FALSE(flags.readFlag("flag"));
    EXPECT_FALSE(flags.readFlag("flag"));
    EXPECT_THROW(flags.readFlag("flag"), TProtocolError);
}

TEST(FieldReader, LongBadValueIsShortenedInTheErrorText) {
    // The sender chooses how long a bad value is, so the error text must stay short even for 5000
    // digits.
    const std::string body = std::string(5000, '7') + "~";
    TFieldReader fields(body, "am");
    try {
        fields.readInt(0, 20, "amount");
        FAIL() << "no error";
    } catch (const TProtocolError& error) {
        EXPECT_LT(std::string(error.what()).size(), 120u);
    }
}

} // namespace
} // namespace sk
