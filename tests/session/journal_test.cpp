// The journal each copy keeps of a whole match: what one copy sent is what the other
// applied, in the same order and under the same player, and chat stays out of it.
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "peers.h"
#include "session/replay_store.h"
#include "session/session_core.h"
#include "session/wire/playback.h"
#include "session/wire/replay_file.h"
#include "view/headless_display.h"

namespace sk::test {
namespace {

// Plays one whole match between two headless copies in one process, compares the journals they
// hold in memory, then reads back the replay file each one saved. Comparing one copy's sent
// entries with the other's applied ones, in both directions, shows that nothing was lost,
// reordered or credited to the wrong player. The remaining tests need no match: they call the
// replay store directly on temporary folders and check how many replays it keeps, where it puts
// them and how it reports failure.
std::vector<std::pair<int, std::string>> way(const TJournal& j, TJournalWay w) {
    std::vector<std::pair<int, std::string>> out;
    for (const TJournalEntry& e : j.entries()) {
        if (e.way == w) {
            out.emplace_back(e.player, e.text);
        }
    }
    return out;
}

// Reads in binary so the replay parser gets the exact bytes on disk; a file that cannot be opened
// gives an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(SessionJournal, WhatOneCopySentTheOtherApplied) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}})));
    // Set before the start, and different for each copy, so neither replay can land in the other's
    // folder.
    host.peer->session().core().setReplayFolder(folder.filePath("host").toStdString());
    host.start();
    // The host must already be started here: its port is chosen by the system, and listening()
    // waits until it is known.
    TPeer joiner(joinOptions("Dee", rows({{4, "Fay"}, {1, "Kay"}}), host.listening()));
    joiner.peer->session().core().setReplayFolder(folder.filePath("join").toStdString());
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }, 60000));

    const TJournal& hosting = host.peer->session().core().journal();
    const TJournal& joining = joiner.peer->session().core().journal();
    ASSERT_FALSE(hosting.empty());
    // The directions are compared separately because sent and applied entries may interleave
    // differently on each side.
    EXPECT_EQ(way(hosting, TJournalWay::sent), way(joining, TJournalWay::applied));
    EXPECT_EQ(way(joining, TJournalWay::sent), way(hosting, TJournalWay::applied));
    // The host names the starting player, and the joiner applies it before anything else.
    ASSERT_FALSE(joining.entries().empty());
    EXPECT_EQ(joining.entries().front().text.substr(0, 3), "sp~");
    EXPECT_EQ(joining.entries().front().way, TJournalWay::applied);
    for (const TJournal* j : {&hosting, &joining}) {
        std::uint32_t n = 0;
        std::int64_t time = 0;
        for (const TJournalEntry& e : j->entries()) {
            // Numbers run 1, 2, 3 with no gap, while times may repeat but not go back.
            EXPECT_EQ(e.number, ++n);
            EXPECT_GE(e.millis, time) << e.text;
            time = e.millis;
            EXPECT_FALSE(e.text.starts_with("ch~")) << e.text;
            // On the wire "^" ends a message; the journal holds the text without it.
            EXPECT_FALSE(e.text.ends_with("^")) << e.text;
        }
    }
    // Each copy saved the match at its end: its header from its own side, its journal whole.
    for (const auto& [peer, hosts] :
         {std::pair{host.peer.get(), true}, {joiner.peer.get(), false}}) {
        const TSessionCore& core = peer->session().core();
        ASSERT_FALSE(core.lastReplayPath().empty());
        const TReplayRead read = readReplay(contents(core.lastReplayPath()));
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_EQ(read.replay.players.size(), 2U);
        // The size check above makes both indexes valid, whichever player saved.
        const TReplayPlayer& saver =
            read.replay.players[read.replay.savedBy == read.replay.players[0].number ? 0 : 1];
        EXPECT_EQ(saver.hosting, hosts);
        EXPECT_EQ(saver.name, hosts ? "Ann" : "Dee");
        EXPECT_EQ(read.replay.characters.size(), 4U);
        // Fatal on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(read.replay.messages.size(), core.journal().entries().size());
        for (std::size_t i = 0; i < read.replay.messages.size(); ++i) {
            EXPECT_EQ(read.replay.messages[i].text, core.journal().entries()[i].text);
        }
    }
}

// The match digest counts the game messages of both players and nothing that goes past the
// match: chat and the rematch's "rr" and "ac" (the end of a match and a rematch in a series)
// change nothing, while any game message, even one whose fields read "rr", does.
TEST(SessionJournal, TheMatchDigestLeavesOutChatAndTheRematch) {
    const std::vector<TJournalEntry> match = {{1, 0, 0, TJournalWay::applied, "sp~0~"},
                                              {2, 0, 10, TJournalWay::sent, "ms~0~0~2~3~1~"},
                                              {3, 1, 20, TJournalWay::applied, "am~1~0~4~"},
                                              {4, 1, 30, TJournalWay::applied, "ni~1~0~"}};
    std::vector<TJournalEntry> series = match;
    series.insert(series.begin() + 2, {0, 1, 15, TJournalWay::applied, "ch~well played~"});
    series.push_back({0, 0, 40, TJournalWay::sent, "rr~~"});
    series.push_back({0, 1, 50, TJournalWay::applied, "ac~~"});
    const std::string digest = matchDigestOf(match);
    EXPECT_EQ(matchDigestOf(series), digest);
    for (const std::string& game : {std::string("gn~~"), std::string("rs~1~0~0~rr~")}) {
        std::vector<TJournalEntry> more = series;
        more.push_back({0, 1, 70, TJournalWay::applied, game});
        EXPECT_NE(matchDigestOf(more), digest) << game;
    }
    std::vector<TJournalEntry> lacking = match;
    lacking.pop_back(); // the "ni" after the deciding blow
    EXPECT_NE(matchDigestOf(lacking), digest);
}

// With "keep chat in replays" on, the host's replay holds both players' chat where it came,
// each under its sender, and still plays back to the end with the match digest of the live
// match; the joiner, with it off, saves no chat. The journal itself never holds chat.
TEST(SessionJournal, ChatIsKeptInTheReplayOnlyWhenAsked) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}})));
    TSessionCore& hosting = host.peer->session().core();
    hosting.setReplayFolder(folder.filePath("host").toStdString());
    hosting.setKeepChatInReplays(true);
    host.start();
    TPeer joiner(joinOptions("Dee", rows({{4, "Fay"}, {1, "Kay"}}), host.listening()));
    TSessionCore& joining = joiner.peer->session().core();
    joining.setReplayFolder(folder.filePath("join").toStdString());
    joiner.start();
    EXPECT_TRUE(hosting.replayText().empty()); // no match has begun yet
    ASSERT_TRUE(waitFor([&] {
        const TGame* g = hosting.game();
        return g && g->turnNumber >= 1 && !g->gameOver && joining.game();
    }));
    hosting.sendChat("hello there");
    joining.sendChat("hi, Ann");
    ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }, 60000));

    const TReplayRead kept = readReplay(contents(hosting.lastReplayPath()));
    ASSERT_TRUE(kept.ok) << kept.error;
    std::vector<std::pair<int, std::string>> chat;
    std::vector<std::string> rest;
    for (const TJournalEntry& e : kept.replay.messages) {
        if (e.text.starts_with("ch~")) {
            chat.emplace_back(e.player, e.text);
        } else {
            rest.push_back(e.text);
        }
    }
    const int ann = kept.replay.savedBy;
    EXPECT_EQ(chat, (std::vector<std::pair<int, std::string>>{{ann, "ch~hello there~"},
                                                              {1 - ann, "ch~hi, Ann~"}}));
    std::vector<std::string> journal;
    for (const TJournalEntry& e : hosting.journal().entries()) {
        journal.push_back(e.text);
    }
    EXPECT_EQ(rest, journal);
    EXPECT_EQ(matchDigestOf(kept.replay.messages), hosting.matchDigest());
    EXPECT_EQ(hosting.matchDigest(), joining.matchDigest());
    EXPECT_EQ(hosting.replayText(), contents(hosting.lastReplayPath()));

    THeadlessDisplay display;
    TOptions options;
    TPlayback playback(kept.replay, kept.firstMessageLine, display, display, options, true);
    EXPECT_TRUE(playback.runTo(playback.size(), true)) << playback.error();
    EXPECT_TRUE(playback.game().gameOver);

    const std::string plain = contents(joining.lastReplayPath());
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain.find("ch~"), std::string::npos);
}

// A match broken off when one user leaves in its third turn is saved by both copies, and each
// replay plays back to its last message, the match undecided, as far as that copy had come.
TEST(SessionJournal, AMatchBrokenOffIsSavedByBothCopies) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}})));
    TSessionCore& hosting = host.peer->session().core();
    hosting.setReplayFolder(folder.filePath("host").toStdString());
    host.start();
    TPeer joiner(joinOptions("Dee", rows({{4, "Fay"}, {1, "Kay"}}), host.listening()));
    TSessionCore& joining = joiner.peer->session().core();
    joining.setReplayFolder(folder.filePath("join").toStdString());
    joiner.start();
    ASSERT_TRUE(waitFor([&] {
        const TGame* g = joining.game();
        return g && g->turnNumber >= 3 && !g->gameOver && !g->processingMessage;
    }));
    joining.leaveMatch();
    ASSERT_TRUE(waitFor(
        [&] { return !hosting.lastReplayPath().empty() && !joining.lastReplayPath().empty(); }));

    for (const TSessionCore* core : {&hosting, &joining}) {
        ASSERT_FALSE(core->lastReplayPath().empty());
        const TReplayRead read = readReplay(contents(core->lastReplayPath()));
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_FALSE(read.replay.messages.empty());
        THeadlessDisplay display;
        TOptions options;
        TPlayback playback(read.replay, read.firstMessageLine, display, display, options, true);
        EXPECT_TRUE(playback.runTo(playback.size(), true)) << playback.error();
        EXPECT_FALSE(playback.game().gameOver);
        EXPECT_GE(playback.game().turnNumber, 3);
    }
}

TEST(ReplayStore, KeepsOnlyTheNewestReplays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.filePath("matches").toStdString();
    std::ofstream(folder + "-not-a-folder"); // beside it, untouched
    std::vector<std::string> paths;
    for (const char* stamp : {"20261221-070000", "20261221-070000", "20261220-230000",
                              "20261221-080000", "20261221-090000"}) {
        // The folder does not exist before the first call, so the store has to create it.
        paths.push_back(storeReplay(folder, stamp, "x\n", 3));
        ASSERT_FALSE(paths.back().empty()) << stamp;
    }
    std::ofstream(folder + "/notes.txt") << "kept";
    // Sixth replay with a limit of 3, so three must go: 20261220-230000, though written third, and
    // both of 07:00. The notes file does not count towards the limit.
    storeReplay(folder, "20261221-100000", "y", 3);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        left.push_back(e.path().filename().string());
    }
    // Directory iteration has no fixed order.
    std::sort(left.begin(), left.end());
    // The two of 07:00 do not overwrite each other; the oldest by name go first.
    EXPECT_EQ(left,
              (std::vector<std::string>{"20261221-080000-001.replay", "20261221-090000-001.replay",
                                        "20261221-100000-001.replay", "notes.txt"}));
    // Both files are pruned by now, so only the returned paths can show they were distinct.
    EXPECT_NE(paths[0], paths[1]);
}

TEST(ReplayStore, AnUnpackedCopyKeepsItsMatchesBesideItsSettings) {
    EXPECT_EQ(replayFolderFor("/opt/sk/skirmark.ini", "/opt/sk/"), "/opt/sk/matches");
    EXPECT_EQ(replayFolderFor("/opt/sk/skirmark.ini", "/opt/sk"), "/opt/sk/matches");
    // The environment is shared by the whole process, so it is unset again below; EXPECT lets the
    // test reach that line even on failure.
    qputenv("XDG_DATA_HOME", "/tmp/data-home");
    EXPECT_EQ(replayFolderFor("/home/u/.config/skirmark/skirmark.ini", "/usr/games/"),
              "/tmp/data-home/skirmark/matches");
    qunsetenv("XDG_DATA_HOME");
}

TEST(ReplayStore, AFolderThatCannotBeMadeSavesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath("plain-file").toStdString();
    std::ofstream(file) << "in the way";
    // A plain file stands where a parent folder is needed, and the empty path is how the caller
    // learns of it.
    EXPECT_EQ(storeReplay(file + "/matches", "20261221-070000", "x"), "");
}

} // namespace
} // namespace sk::test
