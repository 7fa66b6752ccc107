#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sk {

// Finds the game's pictures and sounds. They lie beside the program (programFolder/skGraphics
// and programFolder/skSounds) or, once installed, in programFolder/../share/skirmark/.
// Pictures have their exact file names; a 2x rendering of each lies in skGraphics/2x under
// the same name. Sound names such as "knight\select" name a folder of wave files below
// skSounds: the backslash separates folders and every part is matched ignoring case.
class TAssetLocator {
public:
    // programFolder: the folder of the program file, with or without a trailing separator.
    explicit TAssetLocator(std::string programFolder);

    // Whether both asset folders were found.
    bool found() const;
    // The folders in use (empty when not found), without a trailing separator.
    std::string graphicsFolder() const;
    std::string soundsFolder() const;

    // graphicsFolder/fileName, whether or not the file exists.
    std::string picturePath(const std::string& fileName) const;
    // graphicsFolder/2x/fileName: the same picture at twice the size.
    std::string picture2xPath(const std::string& fileName) const;

    // The folder of a sound name, when it exists.
    std::optional<std::string> soundFolder(const std::string& soundName) const;
    // The wave files ("*.wav", any case) of a sound's folder as full paths, sorted by name;
    // empty when the folder is missing or holds none.
    std::vector<std::string> soundFiles(const std::string& soundName) const;
    // What the window shows when the folder is missing: "Can't find " + the folder in
    // upper case, in double quotes, + " directory.".
    std::string missingSoundMessage(const std::string& soundName) const;

    // The desktop icon in its sizes: icons/hicolor/<n>x<n>/apps/skirmark.png beside the
    // program (a build) or in ../share (installed), sorted by path; empty when there is none.
    std::vector<std::string> iconFiles() const;

private:
    std::string programFolder_;
    std::string graphics_;
    std::string sounds_;
};

} // namespace sk
