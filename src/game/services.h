#pragma once

#include <string>

namespace sk {

class TDisplay;
class TEffects;
class TDice;

// Where sendMessage writes: the connection to the other copy.
class TMessageLine {
public:
    virtual ~TMessageLine() = default;
    // Writes one whole message, terminator included.
    virtual void write(const std::string& text) = 0;
    // Hosting copy: writes to every connection except the given one (counted from 0).
    virtual void writeToAllExcept(int connection, const std::string& text) {
        (void)connection;
        (void)text;
    }
};

// What the game asks of the session that holds it.
class TSessionHooks {
public:
    virtual ~TSessionHooks() = default;
    virtual void clearSummaryShown() {}
    virtual void startSummaryTimer() {}
    // The summary dialog's chat fields, cleared with the main window's.
    virtual void resetSummaryChat() {}
    // Chat while the game is over goes to the summary dialog.
    virtual void showSummaryChat(const std::string& from, const std::string& text) {
        (void)from;
        (void)text;
    }
    // The opponent asked for a rematch ("rr") or accepted ours ("ac").
    virtual void rematchRequested() {}
    virtual void rematchAccepted() {}
};

// The main menu's four options; the settings store persists them.
struct TOptions {
    bool sound = true;
    bool autoEndTurn = true;
    bool confirmMoves = true;
    bool controlTips = true;
    friend bool operator==(const TOptions&, const TOptions&) = default;
};

// The world a game reaches: every one is owned outside the game and outlives it.
struct TGameServices {
    TDisplay& display;
    TEffects& effects;
    TDice& dice;
    TMessageLine& line;
    TOptions& options;
    TSessionHooks& session;
};

} // namespace sk
