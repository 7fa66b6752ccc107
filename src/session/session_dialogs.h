#pragma once

#include <cstdint>
#include <string>

#include "session/settings/character_rows.h"

namespace sk {

class TGame;

// Modal results of the dialogs.
namespace dialog_results {
inline constexpr int ok = 1;
inline constexpr int cancel = 2;
inline constexpr int abort = 3;
inline constexpr int yes = 6;
} // namespace dialog_results

// The summary's rematch states.
namespace rematch_states {
inline constexpr int offer = 0;
inline constexpr int requested = 1;
inline constexpr int asked = 2;
inline constexpr int gone = 3;
} // namespace rematch_states

// What the user chose in the character, host and join dialogs for the next connection.
struct TConnectionRequest {
    std::string playerName;
    std::uint16_t port = 2222;
    std::string address; // joining only
    TCharacterRows rows;
};

// What the session shows or asks outside itself, split by what each part serves: the
// connection dialog and the reconnecting status, the game summary with its rematch, the
// welcome flow, and the errors. The window serves them all with its dialogs, the headless
// peer with text, the computer's copy with what its play needs. The session calls these on
// the one event thread; none of them may block in a nested event loop (the summary is
// opened and returns at once, and reports its result later through
// TSessionCore::summaryClosed). What only shows something has a default that shows nothing.

// The connection dialog, from the start of a connection to its result, and the
// reconnecting status of a connection lost in play.
class TConnectionDialog {
public:
    virtual ~TConnectionDialog() = default;

    // Read when the connection starts (the connection dialog's startConnection).
    virtual TConnectionRequest connectionRequest() const = 0;
    virtual bool connectionDialogVisible() const = 0;
    virtual void closeConnectionDialog(int result) = 0; // yes: play; cancel: back to welcome

    virtual void setConnectionCaption(const std::string& caption) { static_cast<void>(caption); }
    virtual void setConnectionStatus(const std::string& text) { static_cast<void>(text); }
    virtual void setConnectionProgress(int percent) { static_cast<void>(percent); }
    // The host's name from an accepted version reply, for the join dialog's host list.
    virtual void hostNameReplied(const std::string& hostName) { static_cast<void>(hostName); }

    // A connection lost in play is being resumed: shows (or updates) the reconnecting status,
    // "Connection to NAME lost. Reconnecting... N s", whose Cancel calls
    // TSessionCore::cancelConnection. reconnectEnded: the connection was restored and play
    // goes on (the status closes). hideReconnecting: the status closes and nothing was
    // restored (the resume was given up, or the other copy's last messages decided the
    // match). Either may come without the status shown. A copy that never loses a
    // connection (the computer's) may leave them empty.
    virtual void showReconnecting(const std::string& text) { static_cast<void>(text); }
    virtual void reconnectEnded() {}
    virtual void hideReconnecting() {}
};

// The game summary. showSummary opens it (state offer, chat on); closeSummary closes it
// with a result, which it reports through summaryClosed as when the user closes it.
class TSummaryDialog {
public:
    virtual ~TSummaryDialog() = default;

    virtual void showSummary(const TGame& game) = 0;
    virtual void showRematchState(int state, const std::string& opponent) = 0;
    virtual void closeSummary(int result) = 0;

    // The summary's chat, for a copy with someone to read it.
    virtual void setSummaryChat(bool enabled) { static_cast<void>(enabled); }
    virtual void showSummaryChat(const std::string& from, const std::string& text) {
        static_cast<void>(from);
        static_cast<void>(text);
    }
    virtual void resetSummaryChat() {}
};

// The welcome flow: autoProceed starts hosting or joining by itself in the modes that
// ask for it; runWelcome shows the welcome dialog again.
class TWelcomeFlow {
public:
    virtual ~TWelcomeFlow() = default;

    virtual void autoProceed() = 0;
    virtual void runWelcome() = 0;
};

// The errors the session tells.
class TErrorReports {
public:
    virtual ~TErrorReports() = default;

    // An error box; the program goes on.
    virtual void showError(const std::string& text, bool beep) = 0;
    // The other copy broke the protocol: the session has ended; show the text and go back
    // to the welcome dialog (headless: end with status 2).
    virtual void matchRefused(const std::string& text) = 0;
    // An impossible state or a failed check that ends the program (the box, then the end).
    virtual void fatalError(const std::string& text, bool beep) = 0;
};

// The session's dialogs, each part owned outside and outliving the session.
struct TSessionDialogs {
    TConnectionDialog& connection;
    TSummaryDialog& summary;
    TWelcomeFlow& welcome;
    TErrorReports& errors;
};

// The four parts served by one object (the window's dialogs, a test's).
template <class Dialogs> TSessionDialogs dialogsOf(Dialogs& dialogs) {
    return TSessionDialogs{dialogs, dialogs, dialogs, dialogs};
}

} // namespace sk
