#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "session/settings/connection_mode.h"

namespace sk {

// How the welcome flow moves `connectionMode` and what each mode asks of the dialogs.
namespace connection_flow {

inline constexpr std::string_view unexpectedWelcomeResultText =
    "unexpected WelcomeDlg.modalResult: ";
inline constexpr std::string_view unknownCharacterModeText =
    "char dialog - unknown connection mode";

// Host keeps "/SERVER" and a rematch as they are and makes every other mode a chosen host.
TConnectionMode afterHostChosen(TConnectionMode mode);
// Join keeps "/CLIENT" and a rematch and makes every other mode a chosen join.
TConnectionMode afterJoinChosen(TConnectionMode mode);
// Cancel in the character dialog gives up a rematch: the next Host or Join asks again.
TConnectionMode afterCharacterCancel(TConnectionMode mode);

// What the welcome dialog does by itself 100 ms after it is shown.
enum class TAutoStep : std::uint8_t { stay, host, join };
TAutoStep autoStep(TConnectionMode mode);

// A rematch reuses the host or join settings of the match before.
bool skipsHostOrJoinDialog(TConnectionMode mode);

// The character dialog's OK caption: "Connect" in a rematch, "OK" when the user is still on
// the way; none for a mode in which the dialog cannot be shown.
std::optional<std::string_view> characterOkCaption(TConnectionMode mode);

bool hostingMode(TConnectionMode mode);

} // namespace connection_flow
} // namespace sk
