#pragma once

#include <cstdint>

namespace sk {

// How this copy comes to a match; it steers the welcome flow, the dialogs and the session.
// The numbers are the modes' own: 1..3 hosting, 4..6 joining.
enum class TConnectionMode : std::uint8_t {
    none = 0,
    host = 1,              // chosen in the welcome dialog
    hostFromMessenger = 2, // "/SERVER"
    hostAgain = 3,         // a rematch
    join = 4,              // chosen in the welcome dialog
    joinFromMessenger = 5, // "/CLIENT" address
    joinAgain = 6,         // a rematch
};

} // namespace sk
