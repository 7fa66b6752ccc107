#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/effects.h"
#include "game/services.h"
#include "session/wire/replay_file.h"

namespace sk {

class TDisplay;
class ICatalogue;
class TGame;
class TPlayer;
class TReferee;

// A saved match played again on one game, from the view of the player who saved it: every
// message of the file, either player's, in order, through the dispatcher's decoding and
// checks and a referee for each player (applyPlayersMessage). The saver's own hidden things
// show as the saver saw them, the other side's stay hidden. A message that does not apply
// stops the playback with "line N: reason", N the line of that message in the file; nothing
// of it is applied. The game rolls no dice and sends nothing.
//
// Going back is playing again from the start: a new TPlayback, run quietly (no sounds, waits
// or flights) up to the position wanted.
class TPlayback {
public:
    // `replay` is one readReplay accepted, `firstMessageLine` the file line of its first
    // message. The display, effects and options are the window's or a headless display's.
    // The match begins as every match does, with its sound unless `quiet`; its texts are in
    // the reader's language of `texts` (English when none).
    TPlayback(TReplay replay, int firstMessageLine, TDisplay& display, TEffects& effects,
              TOptions& options, bool quiet = false, const ICatalogue* texts = nullptr);
    ~TPlayback();
    TPlayback(const TPlayback&) = delete;
    TPlayback& operator=(const TPlayback&) = delete;

    // Applies the next message: false at the end, or when it (or an earlier one) was refused.
    bool step();
    // Applies messages until `position` of them are applied, the end or a refusal; quietly
    // when asked (the sounds, waits and flights are left out, the rest is shown).
    bool runTo(std::size_t position, bool quiet);

    std::size_t position() const { return next_; } // messages applied so far
    std::size_t size() const { return replay_.messages.size(); }
    bool atEnd() const { return next_ >= size(); }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; } // "line N: reason"
    int errorLine() const { return errorLine_; }

    // Actions and turns, as positions: an action is a message that begins one (a step, a
    // fight, a shot, a spell, a regain, the end of a turn...) with those its rules make
    // follow it. The position of the action after or before `position`, and where turn
    // `turn` (from 1) begins; turns() is the last turn the file reaches.
    std::size_t nextAction(std::size_t position) const;
    std::size_t previousAction(std::size_t position) const;
    std::size_t turnStart(int turn) const;
    int turns() const { return static_cast<int>(turnStarts_.size()); }

    TGame& game() { return *game_; }
    const TGame& game() const { return *game_; }
    const TReplay& replay() const { return replay_; }
    const TPlayer& saver() const;
    // The player the next message is from, or the saver at the end.
    const TPlayer& nextPlayer() const;

    // Shows every character where it stands and every trap, both sides', on the display
    // (the window's "Show both sides"); false shows the saver's view again. It changes only
    // what is drawn, never the game.
    void showBothSides(bool both);

private:
    class TQuietEffects;
    class TNoDice;
    struct TNoLine : TMessageLine {
        void write(const std::string&) override {}
    };
    void build(bool quiet);
    const ICatalogue* texts_;
    void apply(const TJournalEntry& entry);
    void refuse(std::size_t index, const std::string& why);
    void findActions();
    void drawBothSides();
    void showSaversAccount(bool turnEnded);

    TReplay replay_;
    int firstLine_;
    TDisplay& display_;
    std::unique_ptr<TQuietEffects> effects_;
    std::unique_ptr<TNoDice> dice_;
    TNoLine line_;
    TSessionHooks hooks_;
    TOptions& options_;
    std::unique_ptr<TGame> game_;
    std::unique_ptr<TReferee> saverReferee_; // the other player's is the game's own
    std::size_t next_ = 0;
    std::string error_;
    int errorLine_ = 0;
    bool bothSides_ = false;
    bool left_ = false; // a player's "lv" was applied: the match is over
    std::vector<std::size_t> actionStarts_;
    std::vector<std::size_t> turnStarts_;
};

} // namespace sk
