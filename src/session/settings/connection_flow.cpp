/*
 * Decides, from the connection mode alone, which mode follows a dialog choice and how the dialogs
 * behave. The functions hold no state: the caller passes the mode in and keeps the result. Two of
 * them compare modes by number, so they depend on the order of the enumerators.
 */
#include "session/settings/connection_flow.h"

namespace sk::connection_flow {

using enum TConnectionMode;

TConnectionMode afterHostChosen(TConnectionMode mode) {
    return mode == hostFromMessenger || mode == hostAgain ? mode : host;
}

TConnectionMode afterJoinChosen(TConnectionMode mode) {
    return mode == joinFromMessenger || mode == joinAgain ? mode : join;
}

TConnectionMode afterCharacterCancel(TConnectionMode mode) {
    if (mode == hostAgain) {
        return host;
    }
    return mode == joinAgain ? join : mode;
}

TAutoStep autoStep(TConnectionMode mode) {
    if (mode == hostFromMessenger || mode == hostAgain) {
        return TAutoStep::host;
    }
    if (mode == joinFromMessenger || mode == joinAgain) {
        return TAutoStep::join;
    }
    return TAutoStep::stay;
}

bool skipsHostOrJoinDialog(TConnectionMode mode) {
    return mode == hostAgain || mode == joinAgain;
}

std::optional<std::string_view> characterOkCaption(TConnectionMode mode) {
    if (mode == hostAgain || mode == joinAgain) {
        return "Connect";
    }
    // The range 1..5 includes hostAgain (3), which the test above has already answered; none (0)
    // gets no caption.
    if (mode >= host && mode <= joinFromMessenger) {
        return "OK";
    }
    return std::nullopt;
}

bool hostingMode(TConnectionMode mode) {
    return mode >= host && mode <= hostAgain;
}

} // namespace sk::connection_flow
