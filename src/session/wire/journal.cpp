/*
 * Appends a match's game messages to a list numbered from 1 and copies out the tail after a given
 * number.
 */
#include "session/wire/journal.h"

namespace sk {

void TJournal::record(TJournalWay way, std::uint8_t player, std::int64_t millis,
                      std::string_view text) {
    const auto number = static_cast<std::uint32_t>(entries_.size() + 1);
    entries_.push_back(TJournalEntry{number, player, millis, way, std::string(text)});
}

std::vector<TJournalEntry> TJournal::after(std::uint32_t number) const {
    if (number >= entries_.size()) {
        return {};
    }
    // Entry n sits at index n - 1, so after(2) starts at index 2, which is entry 3.
    return {entries_.begin() + number, entries_.end()};
}

} // namespace sk
