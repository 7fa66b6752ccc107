#pragma once

#include <filesystem>
#include <string_view>

#include "session/settings/settings_store.h"
#include "settings/temp_folder.h"

namespace sk::testing_support {

// A settings store over a "skirmark.ini" that starts with the given text.
class StoredSettings {
public:
    explicit StoredSettings(std::string_view text) {
        writeFile(file(), text);
        store_ = TSettingsStore(file());
    }
    TSettingsStore& store() { return store_; }
    std::string text() const { return readFile(file()); }

private:
    std::filesystem::path file() const { return folder_.path() / "skirmark.ini"; }
    TempFolder folder_;
    TSettingsStore store_;
};

} // namespace sk::testing_support
