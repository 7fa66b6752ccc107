/*
 * Finds the graphics and sounds folders once, in the constructor, and turns asset names into paths
 * below them. The two folder paths are set together or both stay empty, and found() tells which.
 * Picture paths are simply joined without looking at the disk, while sound names are matched
 * folder by folder, ignoring case, on each call. Icon files are searched for separately from the
 * program folder, so they do not depend on found().
 */
#include "ui/assets/asset_locator.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace sk {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string text) {
    // The characters pass as unsigned char because std::tolower is undefined for negative values,
    // which plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The parts of a sound name: "knight\select" and "knight/select" give knight, select.
std::vector<std::string> nameParts(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            // Empty parts are dropped, so leading, trailing or doubled separators make no
            // difference.
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

// The entry of a folder named `name` ignoring case; an exact match wins.
std::optional<fs::path> childIgnoringCase(const fs::path& folder, const std::string& name) {
    // Refusing these keeps each step of a sound name going down into a child folder.
    if (name == "." || name == "..")
        return std::nullopt;
    if (isFolder(folder / name))
        return folder / name;
    const std::string wanted = lower(name);
    std::optional<fs::path> best;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        // Folder order is unspecified, so among several matches the first by name is chosen:
        // "KNIGHT" wins over "Knight" when "knight" is wanted.
        if (lower(entry) == wanted && isFolder(it->path()) && (!best || entry < best->filename()))
            best = it->path();
    }
    return best;
}

} // namespace

TAssetLocator::TAssetLocator(std::string programFolder) : programFolder_(std::move(programFolder)) {
    // An empty program folder means the current one.
    const fs::path program = programFolder_.empty() ? fs::path(".") : fs::path(programFolder_);
    for (const fs::path& base : {program, program / ".." / "share" / "skirmark"}) {
        // Both folders must lie under the same base; a base with only one of them is passed over.
        if (isFolder(base / "skGraphics") && isFolder(base / "skSounds")) {
            // Normalising works on the text alone: "bin/../share/skirmark/skGraphics" becomes
            // "share/skirmark/skGraphics".
            graphics_ = (base / "skGraphics").lexically_normal().string();
            sounds_ = (base / "skSounds").lexically_normal().string();
            return;
        }
    }
}

std::vector<std::string> TAssetLocator::iconFiles() const {
    const fs::path program = programFolder_.empty() ? fs::path(".") : fs::path(programFolder_);
    std::vector<std::string> files;
    for (const fs::path& base : {program, program / ".." / "share"}) {
        std::error_code error;
        const fs::path hicolor = base / "icons" / "hicolor";
        for (fs::directory_iterator it(hicolor, error), end; !error && it != end;
             it.increment(error)) {
            // Each entry of hicolor is taken as a size folder holding apps/skirmark.png; those
            // without the file are skipped.
            const fs::path png = it->path() / "apps" / "skirmark.png";
            if (fs::is_regular_file(png, error)) {
                files.push_back(png.lexically_normal().string());
            }
        }
        if (!files.empty()) {
            break; // a build's own icons win over an installed set
        }
    }
    // Sorted as text, not by size, so "128x128" comes before "16x16".
    std::sort(files.begin(), files.end());
    return files;
}

bool TAssetLocator::found() const {
    return !graphics_.empty();
}

std::string TAssetLocator::graphicsFolder() const {
    return graphics_;
}

std::string TAssetLocator::soundsFolder() const {
    return sounds_;
}

std::string TAssetLocator::picturePath(const std::string& fileName) const {
    return (fs::path(graphics_) / fileName).string();
}

// The 2x pictures keep the same file names in a subfolder of their own.
std::string TAssetLocator::picture2xPath(const std::string& fileName) const {
    return (fs::path(graphics_) / "2x" / fileName).string();
}

std::optional<std::string> TAssetLocator::soundFolder(const std::string& soundName) const {
    if (!found())
        return std::nullopt;
    const std::vector<std::string> parts = nameParts(soundName);
    // Without this check a name made only of separators would give the whole sounds folder.
    if (parts.empty())
        return std::nullopt;
    fs::path folder(sounds_);
    for (const std::string& part : parts) {
        const std::optional<fs::path> next = childIgnoringCase(folder, part);
        if (!next)
            return std::nullopt;
        folder = *next;
    }
    return folder.string();
}

std::vector<std::string> TAssetLocator::soundFiles(const std::string& soundName) const {
    std::vector<std::string> files;
    const std::optional<std::string> folder = soundFolder(soundName);
    if (!folder)
        return files;
    std::error_code error;
    for (fs::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
        // A separate error code, so that a file whose type cannot be read is skipped without
        // ending the loop.
        std::error_code typeError;
        if (lower(it->path().extension().string()) == ".wav" && it->is_regular_file(typeError))
            files.push_back(it->path().string());
    }
    // Gives callers the same order on every system, whatever order the folder is read in.
    std::sort(files.begin(), files.end());
    return files;
}

// Builds the text from the name as asked for, not from a folder on disk: "knight\select" under
// "/opt/skSounds" reads "/OPT/SKSOUNDS/KNIGHT/SELECT".
std::string TAssetLocator::missingSoundMessage(const std::string& soundName) const {
    std::string base = sounds_;
    // When no folders were found, the message names the place beside the program where the sounds
    // were first looked for.
    if (base.empty())
        base = (fs::path(programFolder_) / "skSounds").lexically_normal().string();
    std::string name = soundName;
    std::replace(name.begin(), name.end(), '\\', '/');
    return "Can't find \"" + upper(base + "/" + name) + "\" directory.";
}

} // namespace sk
