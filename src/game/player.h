#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/types.h"
#include "util/circular_list.h"

namespace sk {

class TGame;
class TCharacter;

// The characters a side fields at most (the settings' rows, the welcome's entries).
inline constexpr int charactersPerSide = 4;

// One side of the match, held on both copies.
class TPlayer {
public:
    TPlayer(TGame& game, std::string name, int colour, int homeColumn, int side);
    virtual ~TPlayer();
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    virtual TCharacter* nextReadyCharacter(const TCharacter* character) const;
    virtual TCharacter& addCharacter(const std::string& name, int classCode);
    virtual void placeCharacters();
    virtual void startTurn() {}
    virtual TCharacter* nextLivingCharacter(const TCharacter* character) const;
    virtual void resetCharactersForTurn();
    virtual void setControlsForAll(bool ownTurn);
    virtual void loseGame() = 0;
    virtual void winGame() = 0;
    virtual void defeated() = 0;
    virtual void addOpponents(TCircularList<TPlayer>& list) const;
    virtual void checkDefeat();
    // At the end of the player's turn, on both copies: the assassins that moved unseen
    // settle into their cells.
    void settleHiddenMoves();

    virtual TPlayerKind kind() const = 0;
    TGame& game() const { return game_; }
    // Character by number, or none when there is no such character.
    TCharacter* character(int number) const;

    std::uint8_t playerNumber = 0;
    std::string name;
    std::uint8_t colour;
    std::uint8_t status = 1; // 1 playing, 2 defeated
    std::uint8_t homeColumn;
    TCircularList<TCharacter> characters;
    std::uint8_t side;

private:
    TGame& game_;
    std::vector<std::unique_ptr<TCharacter>> owned_;
};

// This copy's own player, driven by the user through the main window.
class TUserPlayer : public TPlayer {
public:
    using TPlayer::TPlayer;

    void startTurn() override;
    void resetCharactersForTurn() override;
    void loseGame() override;
    void winGame() override;
    void defeated() override;
    TPlayerKind kind() const override { return TPlayerKind::user; }

    TCharacter* selectedCharacter() const { return selectedCharacter_; }
    int actionState() const { return actionState_; }
    void selectNextCharacter();
    void endTurn();
    void finishRemainingCharacters();
    void setAction(TCharacter* character, int state, const TCharacter* target);

    std::string startTurnSound = "startTurn";
    std::string endTurnSound = "endTurn";
    std::string endTurnAutoSound = "endTurnAuto";
    std::string winGameSound = "winGame";
    std::string loseGameSound = "loseGame";
    // A saved match played back: the file holds every message of this player's turns, so
    // its turn begins as shown (the sound, the turn is its own) and nothing is reset, chosen
    // or sent.
    bool playedBack = false;

private:
    void endMatch(const std::string& sound);

    TCharacter* selectedCharacter_ = nullptr;
    int actionState_ = 0;
};

// The other copy's player: it acts only through the messages that arrive.
class TOtherPlayer : public TPlayer {
public:
    using TPlayer::TPlayer;
    void startTurn() override;
    void loseGame() override {}
    void winGame() override {}
    void defeated() override;
    TPlayerKind kind() const override { return TPlayerKind::other; }
};

// A third kind that behaves as the other player; no start-up path creates it.
class TComputerPlayer : public TOtherPlayer {
public:
    using TOtherPlayer::TOtherPlayer;
    void startTurn() override { TOtherPlayer::startTurn(); }
    TPlayerKind kind() const override { return TPlayerKind::computer; }
};

} // namespace sk
