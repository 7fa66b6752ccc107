// The replay file: what the writer saves reads back the same, and a damaged or foreign file
// is refused with the number of its first bad line.
#include <algorithm>

#include <gtest/gtest.h>

#include "session/wire/replay_file.h"

namespace sk {
namespace {

// Builds the replay that the tests below write out. Its size fixes the line count checked later: 1
// format line, program, date, 2 players, 3 characters, the saver and 3 messages make 12 lines, so
// an item added here changes that number.
TReplay sample() {
    TReplay r;
    r.program = "1.4.0";
    r.date = "2026-12-21 07:52";
    // The second name holds a backslash and a line feed on purpose: both need escaping, since a
    // raw line feed would split the player's line in two.
    r.players = {{0, true, "Ann"}, {1, false, "Dee \\ the\nsecond"}};
    r.characters = {{0, 1, "Bo"}, {0, 3, "Cy"}, {1, 4, "Fay"}};
    r.savedBy = 1;
    // The journal gives the entries their numbers, 1 to 3, so they need not be set by hand. The
    // texts end without the ^ terminator, which the reader refuses inside a message line.
    TJournal j;
    j.record(TJournalWay::applied, 0, 0, "sp~0~");
    j.record(TJournalWay::applied, 0, 1200, "mv~1~3~4~");
    j.record(TJournalWay::sent, 1, 2500, "gn~~");
    r.messages = j.entries();
    return r;
}

// Compares the replay field by field after a write and a read, then writes the result again. The
// size checks use ASSERT because the indexing after them would run past the end of a shorter list.
TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const TReplay r = sample();
    const std::string text = writeReplay(r);
    const TReplayRead back = readReplay(text);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.replay.program, r.program);
    EXPECT_EQ(back.replay.date, r.date);
    ASSERT_EQ(back.replay.players.size(), 2U);
    EXPECT_EQ(back.replay.players[1].name, "Dee \\ the\nsecond");
    EXPECT_FALSE(back.replay.players[1].hosting);
    ASSERT_EQ(back.replay.characters.size(), 3U);
    EXPECT_EQ(back.replay.characters[2].classCode, 4);
    EXPECT_EQ(back.replay.savedBy, 1);
    ASSERT_EQ(back.replay.messages.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back.replay.messages[i].number, r.messages[i].number);
        EXPECT_EQ(back.replay.messages[i].player, r.messages[i].player);
        EXPECT_EQ(back.replay.messages[i].millis, r.messages[i].millis);
        EXPECT_EQ(back.replay.messages[i].way, r.messages[i].way);
        EXPECT_EQ(back.replay.messages[i].text, r.messages[i].text);
    }
    // One item a line: the name's line feed is escaped, so the file has one line per item.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    // Equal text on the second writing also covers what is not compared singly above, such as the
    // characters' names and the first player's side.
    EXPECT_EQ(writeReplay(back.replay), text);
}

TEST(ReplayFile, ACarriageReturnAtLineEndsIsAccepted) {
    std::string text = writeReplay(sample());
    std::string crlf;
    for (const char c : text) {
        // Each line feed becomes a carriage return and line feed, and other characters are copied
        // as they are.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_TRUE(readReplay(crlf).ok) << readReplay(crlf).error;
}

// One damaged file and the refusal expected for it. The line counts from 1, and only a fragment of
// the reason is given, so the rest of the wording may change without breaking the case.
struct TDamage {
    const char* what;
    std::string text;
    int line;
    const char* says;
};

// Each damaged file is refused at its line, with its reason, in a short message.
void expectRefusals(const std::vector<TDamage>& damages) {
    // The checks in the loop are EXPECTs, so one failing case does not hide those after it.
    for (const TDamage& d : damages) {
        const TReplayRead r = readReplay(d.text);
        EXPECT_FALSE(r.ok) << d.what;
        EXPECT_EQ(r.errorLine, d.line) << d.what << ": " << r.error;
        EXPECT_NE(r.error.find(d.says), std::string::npos) << d.what << ": " << r.error;
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the message begins with "line N: ".
        EXPECT_EQ(r.error.rfind("line " + std::to_string(d.line) + ": ", 0), 0U) << r.error;
        // The bound matters for the cases with megabytes of input: a message that quoted the whole
        // refused value would exceed it.
        EXPECT_LT(r.error.size(), 160U) << d.what << ": " << r.error;
    }
}

std::string header() {
    return "skirmark replay 1\nprogram 1.4.0\ndate d\nplayer 0 host Ann\nplayer 1 join Dee\n"
           "saved-by 0\n";
}

TEST(ReplayFile, DamagedFilesAreRefusedAtTheirFirstBadLine) {
    // Something that is absent can only be noticed later than where it belongs: a file with no
    // saver is refused at its last line, and one with a single player at its saved-by line.
    const std::vector<TDamage> damages = {
        {"empty", "", 1, "not a Skirmark replay"},
        {"foreign", "PNG\x89 whatever\n", 1, "not a Skirmark replay"},
        {"newer format", "skirmark replay 2\n", 1, "format \"2\" is not known"},
        {"unknown line", header() + "colour red\n", 7, "unknown line \"colour\""},
        {"cut short", header() + "m 1 0 0 a gn~~", 7, "cut short"},
        {"blank line", header() + "\n", 7, "keyword is missing"},
        {"one player", "skirmark replay 1\nplayer 0 host Ann\nsaved-by 0\n", 3, "1 players"},
        {"player twice", "skirmark replay 1\nplayer 0 host A\nplayer 0 join B\n", 3, "named twice"},
        {"bad side", "skirmark replay 1\nplayer 0 left A\n", 2, "host or join"},
        {"player out of range", "skirmark replay 1\nplayer 2 host A\n", 2, "from 0 to 1"},
        {"no saver", "skirmark replay 1\nplayer 0 host A\nplayer 1 join B\n", 3,
         "which player saved"},
        {"saver unnamed", "skirmark replay 1\nplayer 0 host A\nsaved-by 1\n", 3,
         "player 1 is not named"},
        {"message gap", header() + "m 1 0 0 a sp~0~\nm 3 0 5 a gn~~\n", 8, "should be message 2"},
        {"message not a number", header() + "m x 0 0 a gn~~\n", 7, "\"x\" is not a number"},
        {"negative time", header() + "m 1 0 -5 a gn~~\n", 7, "time \"-5\""},
        {"huge time", header() + "m 1 0 99999999999999999999 a gn~~\n", 7, "time"},
        {"bad way", header() + "m 1 0 0 x gn~~\n", 7, "s (sent) or a (applied)"},
        {"empty message", header() + "m 1 0 0 a\n", 7, "message is empty"},
        {"bad escape", header() + "m 1 0 0 a gn\\t~~\n", 7, "backslash"},
        {"header after messages", header() + "m 1 0 0 a gn~~\ndate later\n", 8,
         "after the messages"},
        {"character of nobody", "skirmark replay 1\nplayer 0 host A\ncharacter 1 1 Bo\n", 3,
         "player 1 is not named"},
    };
    expectRefusals(damages);
}

// "m N 0 0 a TEXT" lines numbered from `first`.
std::string messages(std::size_t first, std::size_t count, const std::string& text) {
    // Callers pass 1 as the first number when the lines follow a header directly, because a gap in
    // the numbering is itself refused.
    std::string out;
    for (std::size_t n = first; n < first + count; ++n) {
        out += "m " + std::to_string(n) + " 0 0 a " + text + "\n";
    }
    return out;
}

// A whole header, 8 lines, player 1 named `name`.
std::string withName(const std::string& name) {
    return "skirmark replay 1\nprogram 1.4.0\ndate d\nplayer 0 host Ann\nplayer 1 join " + name +
           "\ncharacter 0 1 Bo\ncharacter 1 4 Fay\nsaved-by 0\n";
}

// Repeats a string of several bytes, which the std::string fill constructor cannot do as it
// repeats a single char.
std::string repeated(const std::string& part, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

// The line that holds byte `offset` of `text`, from 1.
int lineHolding(const std::string& text, std::size_t offset) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// A file holds no more than a live match can: each refusal names its line and quotes no more
// than a few bytes of what it refuses.
TEST(ReplayFile, WhatNoLiveMatchHoldsIsRefusedAtItsLine) {
    const std::string e = "\xc3\xa9"; // one character, two bytes
    // Each chat line is at its own limit of 100 characters and 40000 messages stay below the 50000
    // allowed, so only the total size, about 4.7 million bytes, can cause the refusal.
    const std::string tooLarge =
        withName("Dee") + messages(1, 40000, "ch~" + std::string(100, 'a') + "~");
    // Must hold before the table is built, since lineHolding is given maxReplayBytes as an offset
    // into this text.
    ASSERT_GT(tooLarge.size(), maxReplayBytes);
    const std::vector<TDamage> damages = {
        {"a name of 21 characters", withName(std::string(21, 'D')), 5,
         "name of player 1 is longer than 20 characters"},
        {"a name of 21 two-byte characters", withName(repeated(e, 21)), 5,
         "name of player 1 is longer than 20 characters"},
        {"a name of 5 MB", withName(std::string(5 << 20, 'D')), 5,
         "name of player 1 is longer than 20 characters"},
        {"a name not UTF-8", withName("D\xc3"), 5, "name of player 1 is not UTF-8"},
        {"a character's name of 11 characters",
         header() + "character 0 1 " + std::string(11, 'B') + "\n", 7,
         "character's name is longer than 10 characters"},
        {"a date of 41 characters", "skirmark replay 1\ndate " + std::string(41, '1') + "\n", 2,
         "date is longer than 40 characters"},
        {"a second program line", "skirmark replay 1\nprogram 1\nprogram 2\n", 3, "given twice"},
        {"a second saver", withName("Dee") + "saved-by 1\n", 9, "saving player is given twice"},
        {"a message longer than the wire takes",
         withName("Dee") + "m 1 0 0 a gn~" + std::string(64 * 1024, '7') + "~\n", 9,
         "message is longer than 65536 bytes"},
        {"an end of turn with 16 MB of digits",
         withName("Dee") + "m 1 0 0 a gn~" + std::string(16 << 20, '7') + "~\n", 9,
         "message is longer than 65536 bytes"},
        {"a message with its terminator", withName("Dee") + "m 1 0 0 a gn~~^\n", 9, "terminator"},
        {"a chat line of 101 characters",
         withName("Dee") + "m 1 0 0 a ch~" + std::string(101, 'a') + "~\n", 9,
         "chat line is longer than 100 characters"},
        {"a chat line of 1 MB",
         withName("Dee") + "m 1 0 0 a ch~" + std::string(1 << 20, 'a') + "~\n", 9,
         "message is longer than 65536 bytes"},
        {"a chat message of two fields", withName("Dee") + "m 1 0 0 a ch~hi~there~\n", 9,
         "one field"},
        {"a message not UTF-8", withName("Dee") + "m 1 0 0 a ch~\xff~\n", 9, "not UTF-8"},
        {"a message number of a million digits",
         withName("Dee") + "m " + std::string(1 << 20, '9') + " 0 0 a gn~~\n", 9,
         "message number \"9999"},
        {"more messages than a match", withName("Dee") + messages(1, maxReplayMessages + 1, "gn~~"),
         static_cast<int>(8 + maxReplayMessages + 1), "more than 50000 messages"},
        {"more than 4 MB", tooLarge, lineHolding(tooLarge, maxReplayBytes), "goes on past 4 MB"},
    };
    expectRefusals(damages);
    // At the limits themselves a file is read.
    const std::string chat100 = "ch~" + std::string(99, 'a') + e + "~";
    // Names and chat lines are measured in characters: 20 two-byte letters pass as a name of 40
    // bytes, and chat100 passes with 101 bytes. Messages are measured in bytes: "gn~", 65532
    // digits and "~" make exactly 65536.
    for (const std::string& text :
         {withName(std::string(20, 'D')) + messages(1, 1, chat100),
          withName(repeated(e, 20)) + messages(1, maxReplayMessages, "gn~~"),
          withName("Dee") + messages(1, 1, "gn~" + std::string(64 * 1024 - 4, '7') + "~")}) {
        const TReplayRead r = readReplay(text);
        EXPECT_TRUE(r.ok) << r.error;
    }
}

// Numbers start at 1, so the entry at index 2 has number 3.
TEST(Journal, NumbersEntriesInOrderAndGivesThoseAfterOne) {
    TJournal j;
    j.record(TJournalWay::sent, 0, 10, "a~~");
    j.record(TJournalWay::applied, 1, 20, "b~~");
    j.record(TJournalWay::sent, 0, 30, "c~~");
    ASSERT_EQ(j.entries().size(), 3U);
    EXPECT_EQ(j.entries()[2].number, 3U);
    // The entry with the given number is left out: after(1) starts at number 2. Asking after the
    // last number, or one beyond it such as 7, gives an empty list.
    const auto rest = j.after(1);
    ASSERT_EQ(rest.size(), 2U);
    EXPECT_EQ(rest[0].text, "b~~");
    EXPECT_EQ(rest[0].number, 2U);
    EXPECT_TRUE(j.after(3).empty());
    EXPECT_TRUE(j.after(7).empty());
    j.clear();
    EXPECT_TRUE(j.empty());
}

} // namespace
} // namespace sk
