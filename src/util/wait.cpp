/*
 * Polls the tick count and pumps pending events between readings; with zero ms it never pumps.
 */
#include "util/wait.h"

namespace sk {

void waitMs(TEventPump& pump, std::uint32_t ms) {
    pump.setBusyCursor(true);
    const std::uint64_t start = pump.tickCount();
    while (pump.tickCount() - start < ms)
        pump.processPendingEvents();
    pump.setBusyCursor(false);
}

} // namespace sk
