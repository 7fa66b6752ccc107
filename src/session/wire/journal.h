#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

// Which way a game message went on this copy: written to the other copy, or received from it
// and applied. Lockstep means both kinds, applied again in this order, rebuild the match.
enum class TJournalWay : std::uint8_t { sent, applied };

struct TJournalEntry {
    std::uint32_t number = 0; // from 1, in the order the messages went out or were applied
    std::uint8_t player = 0;  // the player number of the copy whose message it is
    std::int64_t millis = 0;  // since the journal began
    TJournalWay way = TJournalWay::sent;
    std::string text; // the whole message without its terminator, for example "gn~~"
};

// The game messages of one match in order. It holds no clock: whoever keeps it gives the
// time, so the same journal serves a saved replay and the resume of a dropped connection.
class TJournal {
public:
    void record(TJournalWay way, std::uint8_t player, std::int64_t millis, std::string_view text);
    void clear() { entries_.clear(); }
    const std::vector<TJournalEntry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    // The entries after `number` (0: all of them), for a copy that has seen up to it.
    std::vector<TJournalEntry> after(std::uint32_t number) const;

private:
    std::vector<TJournalEntry> entries_;
};

} // namespace sk
