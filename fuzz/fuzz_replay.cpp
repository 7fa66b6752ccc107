// Feeds arbitrary bytes to the replay reader. A refusal must name a line inside the file and
// an accepted file must write back to text that reads the same; a crash, a hang or a
// sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "session/wire/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sk::TReplayRead read = sk::readReplay(text);
    if (!read.ok) {
        if (read.errorLine < 1 || read.error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string again = sk::writeReplay(read.replay);
    if (sk::writeReplay(sk::readReplay(again).replay) != again) {
        std::abort();
    }
    return 0;
}
