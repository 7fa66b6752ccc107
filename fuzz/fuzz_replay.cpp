// Feeds arbitrary bytes to the replay reader, and plays back headless what it accepts. A
// refusal must name a line inside the file, an accepted file must write back to text that
// reads the same, and a playback that stops must name the line of one of its messages. The
// replay's controls then open it and step forward, back and to a turn, and must never go
// past the end. A crash, a hang or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/replay_control.h"
#include "session/wire/playback.h"
#include "session/wire/replay_file.h"
#include "view/headless_display.h"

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
    sk::THeadlessDisplay display;
    sk::TOptions options;
    sk::TPlayback playback(read.replay, read.firstMessageLine, display, display, options, true);
    if (!playback.runTo(playback.size(), true)) {
        const int last = read.firstMessageLine + static_cast<int>(playback.size()) - 1;
        if (playback.errorLine() < read.firstMessageLine || playback.errorLine() > last) {
            std::abort();
        }
    }
    sk::THeadlessDisplay controlled; // a display of its own, as each window has
    sk::TReplayControl control(controlled, controlled, options);
    std::string error;
    if (!control.open(std::string(text), error)) {
        std::abort(); // the reader accepted it
    }
    control.stepForward(false);
    control.stepForward(true);
    control.stepBack();
    control.goToTurn(2);
    if (control.position() > control.playback()->size()) {
        std::abort();
    }
    return 0;
}
