// Opening a replay file: only a regular file is read, at once and no further than a replay
// may go. A named pipe, a device or a folder is refused by its kind, without waiting for a
// writer or reading without end.
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session/replay_store.h"
#include "session/wire/replay_file.h"

namespace sk::test {
namespace {

std::string sampleText() {
    std::ifstream in(SKIRMARK_REPLAY_SAMPLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before anything loads it.
void write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The sample with one line changed.
std::string withLine(const std::string& start, const std::string& line) {
    std::string text = sampleText();
    // The search includes the newline before the line, so `start` must begin a line after the
    // first; the + 1 then steps onto its first character. A `start` that is not found gives npos +
    // 1, which wraps to 0, the first line.
    const std::size_t at = text.find("\n" + start) + 1;
    // The old line's newline stays, so later lines keep their numbers.
    return text.replace(at, text.find('\n', at) - at, line);
}

TEST(ReplayFileKinds, OnlyARegularFileIsReadAndNoFurtherThanAReplayGoes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    const std::string fifo = folder + "/pipe.replay";
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would hang
    // here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bigName = folder + "/name.replay";
    write(bigName, withLine("player 1 ", "player 1 join " + std::string(64 << 20, 'N')));
    const std::string longChat = folder + "/chat.replay";
    write(longChat, withLine("m 20 ", "m 20 0 0 s ch~" + std::string(64 << 20, 'c') + "~"));
    const std::string digits = folder + "/digits.replay";
    write(digits, withLine("m 20 ", "m 20 0 0 s gn~" + std::string(16 << 20, '7') + "~"));

    struct TCase {
        const char* what;
        std::string path;
        const char* says; // what loadReplayFile or readReplay says
        int line;         // 0: refused as a file
    };
    const std::vector<TCase> cases = {
        {"a named pipe", fifo, "it is a named pipe (FIFO), not a replay file", 0},
        {"a folder", folder, "it is a folder, not a replay file", 0},
        {"a device", "/dev/zero", "it is a device, not a replay file", 0},
        {"a missing file", folder + "/none.replay", "cannot be opened: No such file", 0},
        {"a name of 64 MB", bigName, "the name of player 1 is longer than 20 characters", 5},
        {"a chat line of 64 MB", longChat, "the message is longer than 65536 bytes", 31},
        {"16 MB of digits", digits, "the message is longer than 65536 bytes", 31},
    };
    for (const TCase& c : cases) {
        const TReplayFileText file = loadReplayFile(c.path);
        // Checked for refused files too. The one byte over the limit is enough to tell a file that
        // is too long from one exactly at it.
        EXPECT_LE(file.text.size(), maxReplayBytes + 1) << c.what;
        if (c.line == 0) {
            EXPECT_FALSE(file.ok) << c.what;
            EXPECT_NE(file.error.find(c.says), std::string::npos) << c.what << ": " << file.error;
            continue;
        }
        // An overlong line does not make loading fail; readReplay is what refuses it.
        ASSERT_TRUE(file.ok) << c.what << ": " << file.error;
        const TReplayRead read = readReplay(file.text);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(read.error.rfind("line " + std::to_string(c.line) + ": " + c.says, 0), 0U)
            << c.what << ": " << read.error;
    }

    // The unchanged sample must load byte for byte and parse, which ties the refusals above to the
    // replaced line.
    const TReplayFileText good = loadReplayFile(SKIRMARK_REPLAY_SAMPLE);
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.text, sampleText());
    EXPECT_TRUE(readReplay(good.text).ok);
}

} // namespace
} // namespace sk::test
