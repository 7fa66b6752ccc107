#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "lobby/lobby_list.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace sk {

// The lobby room: its open games (host, characters a side, version, how long it has waited)
// and its chat. It shows what it is given and calls back on a click; it holds no network.
// Nothing from the room is ever read as markup, and Join is the only way to an address.
class TLobbyWindow : public QWidget {
    Q_OBJECT
public:
    explicit TLobbyWindow(std::string ownVersion, QWidget* parent = nullptr);

    void showState(const std::string& text);
    void showGames(const lobby::TLobbyList& games, std::int64_t nowSec);
    void addChat(const std::string& nick, const std::string& text);

    // The player picked a game and clicked Join: the join flow opens with its address.
    std::function<void(const lobby::TOpenGame& game)> onJoin;
    std::function<void(const std::string& text)> onSendChat;
    std::function<void(const std::string& jid)> onInvite;

    static constexpr std::size_t maxChatLines = 500;

private:
    static QString stateText(const std::string& english);
    static QString waitingText(std::int64_t seconds);
    void selectionChanged();
    void join();
    void sendChat();

    std::string ownVersion_;
    std::vector<lobby::TOpenGame> shown_;
    QLabel* status_ = nullptr;
    QTableWidget* games_ = nullptr;
    QPushButton* join_ = nullptr;
    QLineEdit* inviteField_ = nullptr;
    QPushButton* invite_ = nullptr;
    QPlainTextEdit* chat_ = nullptr;
    QLineEdit* chatField_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace sk
