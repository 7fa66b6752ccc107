/*
 * Builds the callbacks through which the window finds its pictures and sounds in the program's
 * folder. The lambdas hold one locator and one chooser by shared pointer, so these outlive this
 * call and are shared by copies of the struct.
 */
#include "ui/support/assets_source.h"

#include <filesystem>
#include <memory>

#include "ui/assets/asset_locator.h"
#include "ui/assets/sound_chooser.h"
#include "ui/assets/wav_info.h"

namespace sk {

TAssetSources programAssetSources(const std::string& programFolder) {
    auto locator = std::make_shared<const TAssetLocator>(programFolder);
    TAssetSources s;
    s.picturePath = [locator](const std::string& fileName, int scale) {
        const std::string path =
            scale == 2 ? locator->picture2xPath(fileName) : locator->picturePath(fileName);
        // With an error code the file test answers false on a failed lookup instead of throwing.
        std::error_code ec;
        return locator->found() && std::filesystem::is_regular_file(path, ec) ? path
                                                                              : std::string();
    };
    s.soundFiles = [locator](const std::string& name) -> std::optional<std::vector<std::string>> {
        // No value means the folder is missing, which callers can tell from a list of files.
        if (!locator->soundFolder(name))
            return std::nullopt;
        return locator->soundFiles(name);
    };
    s.missingSoundMessage = [locator](const std::string& name) {
        return locator->missingSoundMessage(name);
    };
    s.soundLengthMs = [](const std::string& file) {
        const std::optional<TWavInfo> info = readWavInfo(file);
        // An unreadable header gives 0, which the sound player takes as unknown and replaces by
        // 1000 ms.
        return info ? static_cast<int>(info->lengthMs()) : 0;
    };
    auto chooser = std::make_shared<TSoundChooser>(TSoundChooser::seededFromClock());
    s.chooseVariant = [chooser](std::size_t count) { return chooser->choose(count); };
    return s;
}

} // namespace sk
