#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/types.h"
#include "util/circular_list.h"

namespace sk {

class TGame;
class TGameBoard;
class TNormalSquare;
class TCharacter;
class TPlayer;

// A trap lying on a square (Holy Symbol, Rune). The square owns it until it goes off.
class TTrap {
public:
    virtual ~TTrap() = default;
    virtual const TPlayer& layer() const = 0; // the player whose character laid it
    virtual void reveal() = 0;
    virtual void trip(TCharacter& victim) = 0;
};

// Direction codes 1..8 and their steps.
struct TStep {
    int dx;
    int dy;
};
TStep directionStep(int direction);

class TCell {
public:
    explicit TCell(TNormalSquare& square) : ownSquare(square) {}
    TCell(const TCell&) = delete;
    TCell& operator=(const TCell&) = delete;

    bool looksVacant() const; // always as this copy's local player sees it
    bool looksVacantTo(const TPlayer& player) const;
    bool isEmpty() const { return occupant == nullptr; }
    TCell& otherCell() const;
    void revealTo(const TPlayer& player, bool& revealed);
    bool holdsEnemyOf(const TPlayer& player) const;

    TNormalSquare& ownSquare;
    TCharacter* occupant = nullptr;
};

class TSquare {
public:
    TSquare(int col, int r)
        : column(static_cast<std::uint8_t>(col)), row(static_cast<std::uint8_t>(r)) {}
    virtual ~TSquare() = default;
    bool isWithin(const TSquare& other, int range) const;

    const std::uint8_t column;
    const std::uint8_t row;
};

class TNormalSquare : public TSquare {
public:
    TNormalSquare(TGameBoard& owner, int col, int r);
    ~TNormalSquare() override;

    bool hasEmptyCell() const;
    bool looksEnterable() const;
    // Whether the player's characters may enter, as that player sees the square.
    bool looksEnterableTo(const TPlayer& player) const;
    bool canStep(int dx, int dy, bool asSeen) const;
    bool isOnBoard(int dx, int dy) const;
    void updateMoveButtons() const;
    TNormalSquare* neighbour(int direction) const;
    void rebalanceCells();
    void highlight(TMark kind);
    void mark(TMark kind, int cursor);
    bool hasTrapOf(const TPlayer& player) const;
    bool hasEnemyTrap(const TPlayer& player) const;
    int getEnemyGlyph(const TPlayer& player) const;
    void revealEnemyTraps(const TPlayer& player, bool& found);
    void freeTraps();

    // The own cell of a side (0 first, 1 second) and its spare cell.
    TCell& ownCell(int side) { return side == 0 ? firstCell : secondCell; }
    TCell& spareCell(int side) { return side == 0 ? secondCell : firstCell; }
    // Traps: the square takes ownership; takeTrap hands one back (it leaves the list).
    void addTrap(std::unique_ptr<TTrap> trap);
    std::unique_ptr<TTrap> takeTrap(TTrap* trap);
    int characterCount() const;

    TGame& game() const;
    TGameBoard& board;
    TCell firstCell;
    TCell secondCell;
    TCircularList<TTrap> traps; // oldest first
    int marker = 0;             // the square target button lent while marked, 0 for none

private:
    std::vector<std::unique_ptr<TTrap>> ownedTraps_;
};

class TGameBoard {
public:
    explicit TGameBoard(TGame& game);
    ~TGameBoard();
    TGameBoard(const TGameBoard&) = delete;
    TGameBoard& operator=(const TGameBoard&) = delete;

    static bool onBoard(int column, int row) {
        return column >= 1 && column <= 8 && row >= 1 && row <= 8;
    }
    // The square at column and row, each 1..8 (checked). Inline: the rules and the checks
    // ask for squares in their innermost loops.
    TNormalSquare& square(int column, int row) const {
        if (!onBoard(column, row))
            offBoard(column, row);
        return *squares_[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)];
    }
    TGame& game() const { return game_; }

private:
    [[noreturn, gnu::cold]] static void offBoard(int column, int row);
    TGame& game_;
    std::array<std::array<std::unique_ptr<TNormalSquare>, 8>, 8> squares_; // [column-1][row-1]
};

} // namespace sk
