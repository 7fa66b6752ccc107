// The replay file: what the writer saves reads back the same, and a damaged or foreign file
// is refused with the number of its first bad line.
#include <algorithm>

#include <gtest/gtest.h>

#include "session/wire/replay_file.h"

namespace sk {
namespace {

TReplay sample() {
    TReplay r;
    r.program = "1.4.0";
    r.date = "2026-12-21 07:52";
    // Dee's name holds a backslash and a line feed, the two characters that would break a format
    // of one item a line if they were not escaped.
    r.players = {{0, true, "Ann"}, {1, false, "Dee \\ the\nsecond"}};
    r.characters = {{0, 1, "Bo"}, {0, 3, "Cy"}, {1, 4, "Fay"}};
    r.savedBy = 1;
    TJournal j;
    // The journal gives out the entry numbers itself, from 1 upwards; the arguments are the way,
    // the player, the milliseconds and the text.
    j.record(TJournalWay::applied, 0, 0, "sp~0~");
    j.record(TJournalWay::applied, 0, 1200, "mv~1~3~4~");
    j.record(TJournalWay::sent, 1, 2500, "gn~~");
    r.messages = j.entries();
    return r;
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const TReplay r = sample();
    // The sample gives twelve lines: the format line, program, date, two players, three
    // characters, saved-by and three messages. A new kind of line in the format changes the count
    // checked below.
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
    // Writing the read replay again has to give the same text, which also covers what is not
    // compared one by one above, such as the characters' names.
    EXPECT_EQ(writeReplay(back.replay), text);
}

TEST(ReplayFile, ACarriageReturnAtLineEndsIsAccepted) {
    std::string text = writeReplay(sample());
    std::string crlf;
    for (const char c : text) {
        // Turns each line feed into a carriage return and line feed, as an editor or a transfer
        // might do to a saved file.
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    EXPECT_TRUE(readReplay(crlf).ok) << readReplay(crlf).error;
}

// line is counted from 1, and says is a part of the error text, not the whole of it.
struct TDamage {
    const char* what;
    std::string text;
    int line;
    const char* says;
};

std::string header() {
    return "skirmark replay 1\nprogram 1.4.0\ndate d\nplayer 0 host Ann\nplayer 1 join Dee\n"
           "saved-by 0\n";
}

TEST(ReplayFile, DamagedFilesAreRefusedAtTheirFirstBadLine) {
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
    for (const TDamage& d : damages) {
        const TReplayRead r = readReplay(d.text);
        EXPECT_FALSE(r.ok) << d.what;
        EXPECT_EQ(r.errorLine, d.line) << d.what << ": " << r.error;
        EXPECT_NE(r.error.find(d.says), std::string::npos) << d.what << ": " << r.error;
        // rfind with start 0 can match only at the beginning, so this checks that the error text
        // opens with the line number.
        EXPECT_EQ(r.error.rfind("line " + std::to_string(d.line) + ": ", 0), 0U) << r.error;
    }
}

TEST(Journal, NumbersEntriesInOrderAndGivesThoseAfterOne) {
    TJournal j;
    j.record(TJournalWay::sent, 0, 10, "a~~");
    j.record(TJournalWay::applied, 1, 20, "b~~");
    j.record(TJournalWay::sent, 0, 30, "c~~");
    ASSERT_EQ(j.entries().size(), 3U);
    EXPECT_EQ(j.entries()[2].number, 3U);
    // after(n) leaves out entry n itself, so passing the last number already held gives just the
    // newer ones. A number at or past the end gives an empty list, not an error.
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
