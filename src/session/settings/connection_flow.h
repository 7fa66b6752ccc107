#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sk {

// How the welcome flow moves `connectionMode` (0 none; 1..3 hosting: chosen, "/SERVER",
// rematch; 4..6 joining: chosen, "/CLIENT", rematch) and what each mode asks of the dialogs.
namespace connection_flow {

inline constexpr std::string_view unexpectedWelcomeResultText =
    "unexpected WelcomeDlg.modalResult: ";
inline constexpr std::string_view unknownCharacterModeText =
    "char dialog - unknown connection mode";

// Host keeps "/SERVER" and a rematch as they are and makes every other mode a chosen host.
std::uint8_t afterHostChosen(std::uint8_t mode);
// Join keeps "/CLIENT" and a rematch and makes every other mode a chosen join.
std::uint8_t afterJoinChosen(std::uint8_t mode);
// Cancel in the character dialog gives up a rematch: the next Host or Join asks again.
std::uint8_t afterCharacterCancel(std::uint8_t mode);

// What the welcome dialog does by itself 100 ms after it is shown.
enum class TAutoStep : std::uint8_t { stay, host, join };
TAutoStep autoStep(std::uint8_t mode);

// A rematch reuses the host or join settings of the match before.
bool skipsHostOrJoinDialog(std::uint8_t mode);

// The character dialog's OK caption: "Connect" in a rematch, "OK" when the user is still on
// the way; none for a mode in which the dialog cannot be shown.
std::optional<std::string_view> characterOkCaption(std::uint8_t mode);

bool hostingMode(std::uint8_t mode);

} // namespace connection_flow
} // namespace sk
