#pragma once

#include <QtGlobal> // QT_TRANSLATE_NOOP marks the texts for the catalogue

#include <string>
#include <string_view>
#include <vector>

namespace sk {

// A text the session shows the player, in the reader's language: `text` (marked for the
// catalogue with QT_TRANSLATE_NOOP("TSessionCore", ...)) looked up, then %1, %2 ... filled
// with up to three `args` in one pass, so a name holding "%2" stays as typed. With no catalogue
// (the headless bot, the tests) the English comes back unchanged.
std::string shownText(const char* text, const std::vector<std::string_view>& args = {});
// The same with %n: the plural form for `count`.
std::string shownCount(const char* text, int count, const std::vector<std::string_view>& args = {});

} // namespace sk
