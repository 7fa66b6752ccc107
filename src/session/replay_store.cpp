/*
 * Saves a match's text as a file in the replay folder and keeps the number of such files bounded.
 * The folder is chosen by comparing the settings file's place with the program's. File names carry
 * the age: storeReplay builds them so that sorting by path gives the order of saving, and prune
 * relies on that order.
 */
#include "session/replay_store.h"

#include <QStandardPaths>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace sk {

namespace fs = std::filesystem;

std::string defaultReplayFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? std::string() : (data + "/skirmark/matches").toStdString();
}

std::string replayFolderFor(const std::string& settingsFile, const std::string& programFolder) {
    const fs::path settingsFolder = fs::path(settingsFile).parent_path().lexically_normal();
    const fs::path program = (fs::path(programFolder) / "").lexically_normal();
    // Appending an empty component gives both paths a trailing separator, so "/opt/game" and
    // "/opt/game/" compare equal. The comparison is purely textual and follows no links.
    if ((settingsFolder / "").lexically_normal() == program) {
        return (program / "matches").string();
    }
    return defaultReplayFolder();
}

namespace {

std::vector<fs::path> replaysIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error code, a folder that can't be opened yields an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec) && entry.path().extension() == replayExtension) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The oldest go first: names begin with the time they were saved.
void prune(const fs::path& folder, std::size_t keep) {
    const std::vector<fs::path> all = replaysIn(folder);
    std::error_code ec;
    // Adding to i avoids subtracting unsigned sizes: 103 files with keep 100 lose the first three,
    // and 40 files lose none.
    for (std::size_t i = 0; i + keep < all.size(); ++i) {
        fs::remove(all[i], ec);
    }
}

} // namespace

std::string storeReplay(const std::string& folder, const std::string& stamp,
                        const std::string& text, std::size_t keep) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path path;
    // Two matches may end in the same second.
    for (int n = 1; n < 1000; ++n) {
        const std::string count = std::to_string(n);
        // Padding to three digits keeps text order equal to number order, so "-002" sorts before
        // "-010".
        const std::string name = stamp + "-" + std::string(3 - count.size(), '0') + count;
        path = fs::path(folder) / (name + std::string(replayExtension));
        if (!fs::exists(path, ec)) {
            break;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Tested after close, so a failure while flushing counts too. Returning here also skips the
    // pruning, so a failed save costs no older replay.
    if (!out) {
        return {};
    }
    prune(folder, keep);
    return path.string();
}

} // namespace sk
