#pragma once
// One match between two headless copies over loopback, with the replay each saved, and the
// line tools that damage a saved replay; shared by the playback's and the replay controls'
// tests.
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>

#include "peers.h"

namespace sk::test {

inline std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

inline std::string digestOf(const std::string& output) {
    std::istringstream in(output);
    std::string found;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("State digest: "))
            found = line;
    return found;
}

// The replay each copy saved and the digest each printed at its summary.
struct TSavedMatch {
    std::string hostReplay, joinReplay;
    std::string hostDigest, joinDigest;
};

// Played once for the whole test program.
inline const TSavedMatch& savedMatch() {
    static const TSavedMatch match = [] {
        QTemporaryDir folder;
        TSavedMatch m;
        TPeer host(hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}, {2, "Ed"}})));
        host.peer->session().core().setReplayFolder(folder.filePath("host").toStdString());
        host.start();
        TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), host.listening()));
        joiner.peer->session().core().setReplayFolder(folder.filePath("join").toStdString());
        joiner.start();
        EXPECT_TRUE(
            waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }, 60000));
        m.hostReplay = contents(host.peer->session().core().lastReplayPath());
        m.joinReplay = contents(joiner.peer->session().core().lastReplayPath());
        m.hostDigest = digestOf(host.out.str());
        m.joinDigest = digestOf(joiner.out.str());
        return m;
    }();
    return match;
}

// The line of the first message that matches, from 1 as the file counts; 0 if none does.
inline int lineOf(const std::string& text, const std::string& start) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (line.find(start) != std::string::npos && line.starts_with("m "))
            return n;
    }
    return 0;
}

inline std::string replaceLine(const std::string& text, int number, const std::string& with) {
    std::istringstream in(text);
    std::string out;
    int n = 0;
    for (std::string line; std::getline(in, line);)
        out += (++n == number ? with : line) + "\n";
    return out;
}

inline std::string lineAt(const std::string& text, int number) {
    std::istringstream in(text);
    std::string line;
    for (int n = 0; n < number; ++n)
        std::getline(in, line);
    return line;
}

} // namespace sk::test
