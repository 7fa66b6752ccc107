#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sk {

// Where the window's pictures and sounds come from. The program points them at the folders
// beside it; tests draw their own pictures and give silent sounds.
struct TAssetSources {
    // Full path of a picture file ("Knight" "Blue" "2.bmp") drawn for a scale of 1 or 2;
    // empty when there is none for that scale.
    std::function<std::string(const std::string& fileName, int scale)> picturePath;
    // The wave files of a sound name ("knight\select"); none when its folder is missing.
    std::function<std::optional<std::vector<std::string>>(const std::string& name)> soundFiles;
    // The text shown when a sound's folder is missing.
    std::function<std::string(const std::string& name)> missingSoundMessage;
    // Length of a wave file in milliseconds, read from its header; 0 when unknown.
    std::function<int(const std::string& file)> soundLengthMs;
    // Which of `count` variants plays (0 .. count - 1); never the game's dice.
    std::function<std::size_t(std::size_t count)> chooseVariant;
};

// The sources of a program whose folders "skGraphics" and "skSounds" lie in `programFolder`.
TAssetSources programAssetSources(const std::string& programFolder);

} // namespace sk
