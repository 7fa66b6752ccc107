/*
 * Turns sounds, waits, flights, log lines and fatal errors into list entries, with nothing drawn
 * and no time spent. Waits, flights and changes to be drawn now all pass through processEvents,
 * the one place where the owner's callback runs and can move the game on.
 */
#include "view/headless_display.h"

#include <cstdlib>

namespace sk {

void THeadlessDisplay::playSound(const std::string& name, bool wait) {
    sounds.push_back({name, wait});
}

void THeadlessDisplay::waitMs(std::uint32_t ms) {
    waits.push_back(ms);
    // Events that the game expects during a pause still get their turn, though the pause takes no
    // time.
    processEvents();
}

int THeadlessDisplay::calibrateFlight() {
    return 50;
}

void THeadlessDisplay::animateFlight(int x0, int y0, int x1, int y1, const TPicture& left,
                                     const TPicture& right, const TPicture& up,
                                     const TPicture& down) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    // The longer axis decides and a tie counts as vertical: dx = 3, dy = -5 gives up, and dx = 4,
    // dy = 4 gives down.
    const TPicture& shown =
        std::abs(dx) > std::abs(dy) ? (dx > 0 ? right : left) : (dy > 0 ? down : up);
    flights.push_back({x0, y0, x1, y1, shown.fileName});
    processEvents();
}

void THeadlessDisplay::processEvents() {
    // A pump inside a pump would let a harness deliver messages re-entrantly; the window's
    // own event loop does not nest either.
    if (onProcessEvents && !inPump_) {
        // A nested call returns without running the callback, and the request is dropped, not kept
        // for later.
        inPump_ = true;
        onProcessEvents();
        inPump_ = false;
    }
}

void THeadlessDisplay::modelChanged(TRedraw when) {
    if (when == TRedraw::now)
        processEvents();
}

void THeadlessDisplay::logDebug(const std::string& line) {
    debugLines.push_back(line);
}
void THeadlessDisplay::logSent(const std::string& text) {
    sentLines.push_back(text);
}
void THeadlessDisplay::logReceived(const std::string& text) {
    receivedLines.push_back(text);
}

TPicture THeadlessDisplay::loadPicture(const std::string& fileName) {
    return {fileName, 29, 40};
}

bool THeadlessDisplay::confirmMultipleMove() {
    // Counted even when no answer is queued and the move is confirmed by default.
    ++moveAlertsShown;
    if (moveAnswers.empty())
        return true;
    bool answer = moveAnswers.front();
    moveAnswers.pop_front();
    return answer;
}

void THeadlessDisplay::showFatalError(const std::string& text, bool) {
    fatalErrors.push_back(text);
}

std::vector<std::string> THeadlessDisplay::soundNames() const {
    std::vector<std::string> names;
    for (const auto& s : sounds)
        names.push_back(s.name);
    return names;
}

void THeadlessDisplay::setPrompt(const std::string& text, TPromptColour colour) {
    if (keepPrompts)
        prompts.push_back(text);
    // The model must get the text whether or not it is recorded, since readers take the current
    // prompt from there.
    TModelDisplay::setPrompt(text, colour);
}

void THeadlessDisplay::clearRecords() {
    sounds.clear();
    waits.clear();
    flights.clear();
    debugLines.clear();
    sentLines.clear();
    receivedLines.clear();
    fatalErrors.clear();
    prompts.clear();
}

} // namespace sk
