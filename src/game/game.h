#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/services.h"
#include "game/types.h"
#include "util/circular_list.h"

namespace sk {

class TGameBoard;
class TPlayer;
class TUserPlayer;
class TSpell;
class TReferee;

// One game message received from the other copy and not yet applied.
struct TIncomingMessage {
    std::uint8_t sender = 0; // hosting copy: connection number from 1; joining copy: 0
    std::string text;        // without its terminator, for example "gn~~"
};

// One match as this copy holds it: the root of the players, the board, the incoming
// queue and the spell being cast. Two games can live side by side in one process.
class TGame {
public:
    TGame(TGameServices services, bool isHost);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    void setCurrentPlayer(TPlayer* player);
    void resetChatPanel();
    void promptEndTurn();
    void startGame();
    // What every copy shows when a match begins, before the host draws the starting player:
    // the panels, the controls all off, the chat cleared and the new game's sound.
    void showNewGame();
    void chooseStartingPlayer();
    TPlayer& addPlayer(TPlayerKind kind, const std::string& name, int colour, int homeColumn,
                       int side);
    void placeAllCharacters();
    void checkAutoEndTurn();
    TPlayer* nextActivePlayer(TPlayer* player) const;
    void nextTurn();
    void addTurnSurvived();
    int rollPercent();
    int rollDice(int count);
    int rollBumpDirection(); // 1..8, for a move step or a teleport
    void sendMessage(std::string_view code, const std::string& body);
    // Sends one message record (see game/records.h) with its code.
    template <class R> void send(const R& record) { sendMessage(R::code, record.encode()); }
    void replicateToAllClientsExcept(int connection, const std::string& text);

    // The main window's refreshPanels and setAllControls, which walk the players.
    void refreshPanels();
    void setAllControls(bool ready);
    // Asks the movement alert unless the option "&Confirm Multiple Moves" is off.
    bool confirmMultipleMove();

    // This copy's user is to act: its turn has begun and the game is not over. (Before the
    // first turn the drawn starting player is current without being the one to act.)
    bool localTurn() const;

    // Creates the board (after the connection is made) and fills the player references.
    TGameBoard& createBoard();
    void assignPlayerRoles();

    TDisplay& display() const { return services_.display; }
    TEffects& effects() const { return services_.effects; }
    TDice& dice() const { return services_.dice; }
    TOptions& options() const { return services_.options; }
    TSessionHooks& session() const { return services_.session; }
    // The reader's language for what this copy shows; English until set. What is sent is
    // always English (englishCatalogue()).
    const ICatalogue& texts() const { return *texts_; }
    void setTexts(const ICatalogue& catalogue);
    // A status line received from the other copy, in this reader's language when it is one
    // the sender's characters could have sent in this state; otherwise as received.
    std::string retold(const TPlayer& sender, const std::string& received) const;
    // The account of the other copy's turn that every received message is checked against.
    TReferee& referee() const { return *referee_; }
    TGameBoard& board() const;
    bool hasBoard() const { return board_ != nullptr; }
    bool isHost() const { return isHost_; }
    TPicture picture(const std::string& fileName) const; // from the graphics folder

    TPlayer* currentPlayer = nullptr;
    TCircularList<TPlayer> players;
    TPlayer* hostPlayer = nullptr;
    TPlayer* joiningPlayer = nullptr;
    TUserPlayer* localPlayer = nullptr;
    TPlayer* remotePlayer = nullptr;
    std::int32_t turnNumber = 0;
    TPicture deadCharacterBitmap;
    std::string newGameSound = "newGame";
    std::deque<TIncomingMessage> incomingMessages;
    bool processingMessage = false;
    bool gameOver = false;
    TSpell* currentSpell = nullptr; // the one spell being aimed or cast on this copy
    int bumpDepth = 0;              // bumps under way, one inside another
    int actionDepth = 0;            // controller handlers under way (see TActionScope)

private:
    TGameServices services_;
    const ICatalogue* texts_;
    bool isHost_;
    std::vector<std::unique_ptr<TPlayer>> ownedPlayers_;
    std::unique_ptr<TGameBoard> board_;
    std::unique_ptr<TReferee> referee_;
};

} // namespace sk
