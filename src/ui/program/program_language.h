#pragma once

#include <memory>
#include <string>

#include "ui/support/translations.h"

namespace sk {

// Installs the game's catalogues for the language chosen in Options > Language (read from the
// settings file the game will use), else the system's, before any window is made. Keep the
// answer for the program's life: its translators go with it.
std::unique_ptr<TTranslations> speakChosenLanguage(const std::string& programFolder);

} // namespace sk
