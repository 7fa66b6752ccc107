/*
 * Passes prompts and chat text on to the headless display and prints them through the given
 * callback.
 */
#include "bot/printing_display.h"

namespace sk {

void TPrintingDisplay::setPrompt(const std::string& text, TPromptColour colour) {
    // Compared before the base call, which is expected to update the model; a repeated or empty
    // prompt is not printed.
    const bool changed = text != model().promptText;
    THeadlessDisplay::setPrompt(text, colour);
    if (changed && !text.empty()) {
        print_(text);
    }
}

void TPrintingDisplay::setReceiveText(const std::string& text) {
    THeadlessDisplay::setReceiveText(text);
    print_(model().receiveLabel + ": " + text);
}

} // namespace sk
