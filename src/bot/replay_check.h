#pragma once

#include <ostream>
#include <string>

namespace sk {

// skirmark-bot --replay FILE: applies the saved match headless, every message through the
// checks a live copy makes, and prints what it was, its summary and the match digest.
// Returns bot_exit::done when the whole file applies, bot_exit::refused with "FILE: line N:
// reason" on `err` when it cannot be read or a message does not apply, and bot_exit::noMatch
// when the file cannot be opened.
int checkReplay(const std::string& path, std::ostream& out, std::ostream& err);

} // namespace sk
