#include "session/settings/connection_flow.h"

namespace sk::connection_flow {

namespace {
constexpr std::uint8_t host = 1;
constexpr std::uint8_t hostFromMessenger = 2;
constexpr std::uint8_t hostAgain = 3;
constexpr std::uint8_t join = 4;
constexpr std::uint8_t joinFromMessenger = 5;
constexpr std::uint8_t joinAgain = 6;
} // namespace

std::uint8_t afterHostChosen(std::uint8_t mode) {
    return mode == hostFromMessenger || mode == hostAgain ? mode : host;
}

std::uint8_t afterJoinChosen(std::uint8_t mode) {
    return mode == joinFromMessenger || mode == joinAgain ? mode : join;
}

std::uint8_t afterCharacterCancel(std::uint8_t mode) {
    if (mode == hostAgain) {
        return host;
    }
    return mode == joinAgain ? join : mode;
}

TAutoStep autoStep(std::uint8_t mode) {
    if (mode == hostFromMessenger || mode == hostAgain) {
        return TAutoStep::host;
    }
    if (mode == joinFromMessenger || mode == joinAgain) {
        return TAutoStep::join;
    }
    return TAutoStep::stay;
}

bool skipsHostOrJoinDialog(std::uint8_t mode) {
    return mode == hostAgain || mode == joinAgain;
}

std::optional<std::string_view> characterOkCaption(std::uint8_t mode) {
    if (mode == hostAgain || mode == joinAgain) {
        return "Connect";
    }
    if (mode >= host && mode <= joinFromMessenger) {
        return "OK";
    }
    return std::nullopt;
}

bool hostingMode(std::uint8_t mode) {
    return mode >= host && mode <= hostAgain;
}

} // namespace sk::connection_flow
