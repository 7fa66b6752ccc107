/*
 * Runs one match on this copy: it sets up the players, passes the turn between them, rolls the
 * dice and sends messages. Display, effects, dice, options and line come from outside through the
 * services, while the game owns its players, board and referee. Both players must be added and
 * assignPlayerRoles called before play starts, since later steps use the local player unchecked.
 * On the hosting copy startGame goes on to draw a starting player and begin the first turn; on the
 * joining copy it only shows the new match.
 */
#include "game/game.h"

#include <limits>

#include "game/action_scope.h"
#include "game/board.h"
#include "game/character.h"
#include "game/dice.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/messages.h"
#include "game/player.h"
#include "game/records.h"
#include "game/referee.h"
#include "game/rolls.h"
#include "game/rule_texts.h"

namespace sk {

// The referee is declared last among the members, so the others are already built when it receives
// the game. The body can use the display and effects because services_ is set by then.
TGame::TGame(TGameServices services, bool isHost)
    : services_(services), texts_(&englishCatalogue()), isHost_(isHost),
      referee_(std::make_unique<TReferee>(*this)) {
    deadCharacterBitmap = effects().loadPicture("DeadChar2.bmp");
    display().setDeadCharacterBitmap(deadCharacterBitmap);
    display().clearPanels(); // nothing of the last match, its gravestones, until ours are set
}

// The board goes first: its squares point at the characters that the players own.
TGame::~TGame() {
    board_.reset();
}

TGameBoard& TGame::board() const {
    if (!board_)
        fatal("Oops - the board does not exist yet");
    return *board_;
}

TGameBoard& TGame::createBoard() {
    board_ = std::make_unique<TGameBoard>(*this);
    return *board_;
}

bool TGame::localTurn() const {
    return localPlayer && currentPlayer == localPlayer && turnNumber > 0 && !gameOver;
}

TPicture TGame::picture(const std::string& fileName) const {
    return effects().loadPicture(fileName);
}

void TGame::setCurrentPlayer(TPlayer* player) {
    if (player == currentPlayer)
        return;
    currentPlayer = player;
    display().showTurn(turnNumber, currentPlayer ? currentPlayer->name : std::string());
}

void TGame::resetChatPanel() {
    display().clearChat();
    session().resetSummaryChat();
    display().setSendButton(false);
    if (players.size() == 2 && remotePlayer)
        display().setReceiveLabel(remotePlayer->name + ":");
}

void TGame::setTexts(const ICatalogue& catalogue) {
    texts_ = &catalogue;
    display().setTexts(catalogue);
}

void TGame::promptEndTurn() {
    display().setPrompt(say(texts(), texts::clickEndTurn), TPromptColour::aqua);
    display().emphasizeEndTurn(true);
}

void TGame::startGame() {
    // The host's first turn may begin here, with its sound: a click meanwhile (End Your Turn,
    // say) must be ignored as during any action, or the turn ends twice.
    TActionScope starting(*this);
    showNewGame();
    if (isHost_) {
        chooseStartingPlayer();
        // The turn message leaves before this copy starts the turn, so it precedes whatever the
        // first turn itself sends.
        sendMessage(msg::nextTurn, "");
        nextTurn();
    }
}

void TGame::showNewGame() {
    session().clearSummaryShown();
    effects().calibrateFlight();
    refreshPanels();
    display().setTurnOwner(false);
    display().setEndActionButton(false);
    display().disableActions();
    setAllControls(false);
    resetChatPanel();
    effects().playSound(newGameSound, true);
}

void TGame::chooseStartingPlayer() {
    // The number drawn is a position in the player list, and that position is what is sent, so it
    // names the same player on both copies only if both added the players in the same order.
    const int n = dice().uniform(0, static_cast<int>(players.size()) - 1);
    send(msg::TStartingPlayer{n});
    setCurrentPlayer(players[static_cast<std::size_t>(n)]);
}

TPlayer& TGame::addPlayer(TPlayerKind kind, const std::string& name, int colour, int homeColumn,
                          int side) {
    if (players.size() >= 2)
        fatal("Oops - a game holds two players");
    std::unique_ptr<TPlayer> player;
    switch (kind) {
    case TPlayerKind::user:
        player = std::make_unique<TUserPlayer>(*this, name, colour, homeColumn, side);
        break;
    case TPlayerKind::other:
        player = std::make_unique<TOtherPlayer>(*this, name, colour, homeColumn, side);
        break;
    case TPlayerKind::computer:
        player = std::make_unique<TComputerPlayer>(*this, name, colour, homeColumn, side);
        break;
    default:
        fatal("Unknown player class: " + std::to_string(static_cast<int>(kind)));
    }
    // Numbers follow the order of adding, 0 and then 1, because the size is read before the player
    // joins the list. The list holds plain pointers; ownedPlayers_ keeps the objects alive.
    player->playerNumber = static_cast<std::uint8_t>(players.size());
    players.add(player.get());
    ownedPlayers_.push_back(std::move(player));
    return *ownedPlayers_.back();
}

// The host must have been added first, on either copy. The player that belongs to this copy must
// also be a TUserPlayer: the cast gives null for another kind, which is fatal.
void TGame::assignPlayerRoles() {
    if (players.size() != 2)
        fatal("Oops - a game needs two players");
    hostPlayer = players[0];
    joiningPlayer = players[1];
    TPlayer* local = isHost_ ? hostPlayer : joiningPlayer;
    localPlayer = dynamic_cast<TUserPlayer*>(local);
    if (!localPlayer)
        fatal("Oops - this copy's own player is not a user player");
    remotePlayer = isHost_ ? joiningPlayer : hostPlayer;
}

void TGame::placeAllCharacters() {
    for (TPlayer* p : players)
        p->placeCharacters();
}

void TGame::checkAutoEndTurn() {
    if (!options().autoEndTurn) {
        promptEndTurn();
        return;
    }
    // The controls go off before the half-second wait and the sound, so they are not offered while
    // the turn is ending by itself.
    display().setTurnOwner(false);
    display().setEndActionButton(false);
    display().disableActions();
    effects().waitMs(500);
    effects().playSound(localPlayer->endTurnAutoSound, true);
    localPlayer->endTurn();
}

// Without a player it returns the first in the list, whatever its status. Otherwise it goes round
// from the next one to the first with status 1, and stops at the starting point: if the only other
// player has another status, the given player comes back, its own status unchecked.
TPlayer* TGame::nextActivePlayer(TPlayer* player) const {
    if (!player)
        return players.first();
    TPlayer* p = players.nextAfter(player);
    while (p != player && p->status != 1)
        p = players.nextAfter(p);
    return p;
}

// The number rises before the player changes because setCurrentPlayer shows it. The player drawn
// at the start is only the one before the first turn: if 0 was drawn and both have status 1,
// player 1 acts in turn 1. Living characters on both sides are credited with the turn as it
// begins.
void TGame::nextTurn() {
    if (turnNumber == std::numeric_limits<std::int32_t>::max())
        fatal("Oops - turn number overflow");
    ++turnNumber;
    addTurnSurvived();
    setCurrentPlayer(nextActivePlayer(currentPlayer));
    currentPlayer->startTurn();
}

void TGame::addTurnSurvived() {
    for (TPlayer* p : players)
        for (TCharacter* c : p->characters)
            if (c->alive())
                ++c->turnsSurvived;
}

int TGame::rollPercent() {
    return dice().uniform(rolls::percentLow, rolls::percentHigh);
}

int TGame::rollDice(int count) {
    // The upper limit leaves room in an int for 6 on each die: 357913941 dice make at most
    // 2147483646. A count of zero is allowed and gives 0.
    if (count < 0 || count > std::numeric_limits<int>::max() / 6)
        fatal("Oops - dice count out of range");
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += dice().uniform(1, rolls::dieFaces);
    return sum;
}

int TGame::rollBumpDirection() {
    return dice().uniform(rolls::bumpLow, rolls::bumpHigh);
}

// Pending window events run before this returns, so handlers can run in the middle of the caller's
// work; whatever they rely on must be in order before the send.
void TGame::sendMessage(std::string_view code, const std::string& body) {
    const std::string text = frameMessage(code, body);
    services_.line.write(text);
    effects().logSent(text);
    effects().processEvents();
}

void TGame::replicateToAllClientsExcept(int connection, const std::string& text) {
    if (!isHost_)
        fatal("Oops - called replicateToAllClientsExcept for client");
    // The text arrives without its terminator, as TIncomingMessage keeps it, so "gn~~" goes out as
    // "gn~~^".
    services_.line.writeToAllExcept(connection, text + "^");
}

void TGame::refreshPanels() {
    for (int i = 0; i < 4; ++i) {
        // Before the roles are assigned there is no local player, and all four panels show as
        // empty.
        TCharacter* c = localPlayer ? localPlayer->character(i) : nullptr;
        if (!c) {
            display().setPanelStatus(i, TPanelStatus::psEmpty);
            continue;
        }
        c->showName();
        c->showLife();
        c->showSpellPoints();
        c->showStatusPicture();
    }
}

void TGame::setAllControls(bool ready) {
    for (TPlayer* p : players)
        for (TCharacter* c : p->characters)
            c->setControls(ready ? 3 : 2);
}

bool TGame::confirmMultipleMove() {
    if (!options().confirmMoves)
        return true;
    return effects().confirmMultipleMove();
}

} // namespace sk
