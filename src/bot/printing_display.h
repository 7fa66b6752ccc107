#pragma once

#include <functional>
#include <string>
#include <utility>

#include "view/headless_display.h"

namespace sk {

// The headless display of skirmark-bot: it prints every new status-bar prompt and every
// chat line shown in the main window, one line each.
class TPrintingDisplay : public THeadlessDisplay {
public:
    using TPrint = std::function<void(const std::string& line)>;
    explicit TPrintingDisplay(TPrint print) : print_(std::move(print)) {}

    void setPrompt(const std::string& text, TPromptColour colour) override;
    void setReceiveText(const std::string& text) override;

private:
    TPrint print_;
};

} // namespace sk
