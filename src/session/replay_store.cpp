/*
 * Saves finished matches as files and reads one back. A save makes the folder, picks a free name
 * from the stamp and a counter, writes the text, and only after a successful write deletes the
 * oldest files beyond the number to keep. A load checks what kind of file the path names before it
 * opens it and again on the open descriptor, then reads a bounded number of bytes. Failures come
 * back as an empty path or as an `error` text, and the text itself is not parsed here.
 */
#include "session/replay_store.h"

#include "session/shown_text.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "session/settings/character_rows.h"
#include "session/settings/options.h"
#include "session/wire/replay_file.h"

namespace sk {

namespace fs = std::filesystem;

// A replay holds the names as the dialogs and the handshake cut them.
static_assert(replayPlayerNameChars == maxPlayerNameChars);
static_assert(replayCharacterNameChars == maxCharacterNameChars);

std::string defaultReplayFolder() {
    // Empty when the system names no such location; adding the subfolder anyway would give a path
    // at the root of the file system.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? std::string() : (data + "/skirmark/matches").toStdString();
}

std::string replayFolderFor(const std::string& settingsFile, const std::string& programFolder) {
    const fs::path settingsFolder = fs::path(settingsFile).parent_path().lexically_normal();
    // The added "" ends both paths with a separator, so "/opt/sk" and "/opt/sk/" compare equal:
    // settings in "/opt/sk/a.ini" with the program in "/opt/sk" give "/opt/sk/matches". The
    // comparison is of text only; symbolic links are not followed.
    const fs::path program = (fs::path(programFolder) / "").lexically_normal();
    if ((settingsFolder / "").lexically_normal() == program) {
        return (program / "matches").string();
    }
    return defaultReplayFolder();
}

namespace {

// Sorted by path, which within one folder means by name. A folder that cannot be opened gives an
// empty list.
std::vector<fs::path> replaysIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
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
    // Written as a sum because `all.size() - keep` would wrap round when there are fewer files
    // than `keep`. With 103 files and `keep` 100 it removes indexes 0, 1 and 2.
    for (std::size_t i = 0; i + keep < all.size(); ++i) {
        fs::remove(all[i], ec);
    }
}

} // namespace

std::string storeReplay(const std::string& folder, const std::string& stamp,
                        const std::string& text, std::size_t keep) {
    std::error_code ec;
    // A failure here is not reported at once: the file then cannot be opened, and the check after
    // the write returns the empty path.
    fs::create_directories(folder, ec);
    fs::path path;
    // Two matches may end in the same second.
    for (int n = 1; n < 1000; ++n) {
        const std::string count = std::to_string(n);
        // Padded to three digits so that names with one stamp sort in the order they were saved:
        // "-002" before "-010". The loop stops at 999, so the subtraction cannot go below zero.
        const std::string name = stamp + "-" + std::string(3 - count.size(), '0') + count;
        path = fs::path(folder) / (name + std::string(replayExtension));
        if (!fs::exists(path, ec)) {
            break;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so a disk that fills up at the end is seen by the
    // check below. Pruning comes after that check: a failed save costs no older replay.
    out.close();
    if (!out) {
        return {};
    }
    prune(folder, keep);
    return path.string();
}

namespace {

TReplayFileText unreadable(const std::string& why) {
    TReplayFileText file;
    file.error = why;
    return file;
}

// Takes the value of errno as an argument, since the calls that build the message may change errno
// itself.
TReplayFileText notOpened(int error) {
    return unreadable(shownText(QT_TRANSLATE_NOOP("TSessionCore", "the file cannot be opened: %1"),
                                {std::generic_category().message(error)}));
}

// Why a file of this kind is no replay, or empty for a regular file.
std::string wrongKind(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    const char* why =
        S_ISDIR(mode) ? QT_TRANSLATE_NOOP("TSessionCore", "it is a folder, not a replay file")
        : S_ISFIFO(mode)
            ? QT_TRANSLATE_NOOP("TSessionCore", "it is a named pipe (FIFO), not a replay file")
        : S_ISCHR(mode) || S_ISBLK(mode)
            ? QT_TRANSLATE_NOOP("TSessionCore", "it is a device, not a replay file")
        : S_ISSOCK(mode)
            ? QT_TRANSLATE_NOOP("TSessionCore", "it is a socket, not a replay file")
            : QT_TRANSLATE_NOOP("TSessionCore", "it is not a regular file, not a replay file");
    return shownText(why);
}

// Closes the descriptor on every way out of the function that opened it. Not copyable, because two
// copies would close the same number twice.
class TFileCloser {
public:
    explicit TFileCloser(int fd) : fd_(fd) {}
    ~TFileCloser() { ::close(fd_); }
    TFileCloser(const TFileCloser&) = delete;
    TFileCloser& operator=(const TFileCloser&) = delete;

private:
    int fd_;
};

} // namespace

TReplayFileText loadReplayFile(const std::string& path) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        return notOpened(errno);
    }
    if (std::string why = wrongKind(before.st_mode); !why.empty()) {
        return unreadable(why);
    }
    // Without blocking, should the name have become a named pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return notOpened(errno);
    }
    const TFileCloser closer(fd);
    // The name may point to another file by now, so the kind is asked again of the descriptor that
    // will be read.
    struct stat after {};
    if (::fstat(fd, &after) != 0) {
        return notOpened(errno);
    }
    if (std::string why = wrongKind(after.st_mode); !why.empty()) {
        return unreadable(why);
    }
    // Read through Qt, which retries an interrupted read; one byte past the limit tells a
    // file too long for a replay.
    QFile in;
    // The descriptor stays with `closer`; `in` is declared after it and so is destroyed before the
    // descriptor is closed.
    if (!in.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
        return unreadable(
            shownText(QT_TRANSLATE_NOOP("TSessionCore", "the file cannot be read: %1"),
                      {in.errorString().toStdString()}));
    }
    const QByteArray bytes = in.read(static_cast<qint64>(maxReplayBytes) + 1);
    if (in.error() != QFileDevice::NoError) {
        return unreadable(
            shownText(QT_TRANSLATE_NOOP("TSessionCore", "the file cannot be read: %1"),
                      {in.errorString().toStdString()}));
    }
    TReplayFileText file;
    file.text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    file.ok = true;
    return file;
}

} // namespace sk
