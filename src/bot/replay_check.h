#pragma once

#include <ostream>
#include <string>

namespace sk {

// skirmark-bot --replay FILE: applies the saved match headless, every message through the
// checks a live copy makes, and prints what it was, its summary and the match digest.
// Returns bot_exit::done when the whole file applies, else bot_exit::refused with "FILE:
// reason" on `err`: the file cannot be opened or is no regular file, or "FILE: line N:
// reason" when a line cannot be read or a message does not apply.
int checkReplay(const std::string& path, std::ostream& out, std::ostream& err);

} // namespace sk
