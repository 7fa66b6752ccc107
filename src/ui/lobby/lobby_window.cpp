/*
 * Shows the lobby's state line, open games and chat, and turns the player's clicks into the
 * callbacks onJoin, onInvite and onSendChat. Data comes in through showState(), showGames() and
 * addChat(). showGames() keeps a copy of the list in shown_, whose index equals the table row;
 * selectionChanged() and join() rely on that match. Join is offered only for a game whose release
 * matches ownVersion_, and both ways of joining, the button and activating a cell, pass through
 * the same check. A callback that is not set makes its action do nothing.
 */
#include "ui/lobby/lobby_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "lobby/game_offer.h"
#include "lobby/plain_name.h"
#include "online/xmpp_account.h"
#include "ui/support/plain_text.h"

namespace sk {
namespace {

// Caps what can be typed; addChat() passes the same number as its limit for a received message.
constexpr int maxChatChars = 500;

// The accessible name drops the mnemonic mark, so "In&vite" is read out as "Invite".
QPushButton* button(QWidget* parent, const QString& text, const char* name, const QString& tip) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return b;
}

} // namespace

// Qt::Window makes this a separate window even when it has a parent, which still owns it.
TLobbyWindow::TLobbyWindow(std::string ownVersion, QWidget* parent)
    : QWidget(parent, Qt::Window), ownVersion_(std::move(ownVersion)) {
    setObjectName(QStringLiteral("lobbyWindow"));
    setWindowTitle(tr("Skirmark Lobby"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lobbyStatus"));
    // QLabel guesses the format by default and could take received text for markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setAccessibleName(tr("Lobby status"));

    auto* gamesLabel = new QLabel(tr("Open &games:"), this);
    games_ = new QTableWidget(0, 4, this);
    games_->setObjectName(QStringLiteral("lobbyGames"));
    games_->setAccessibleName(tr("Open games"));
    games_->setHorizontalHeaderLabels({tr("Host"), tr("Characters"), tr("Version"), tr("Waiting")});
    games_->setSelectionBehavior(QAbstractItemView::SelectRows);
    games_->setSelectionMode(QAbstractItemView::SingleSelection);
    games_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    games_->verticalHeader()->hide();
    games_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Tab leaves the table for the next control instead of stepping from cell to cell.
    games_->setTabKeyNavigation(false);
    gamesLabel->setBuddy(games_);
    join_ = button(this, tr("&Join"), "lobbyJoin",
                   tr("Join the selected game: the join dialog opens with its "
                      "address and still asks you to confirm."));
    join_->setEnabled(false);

    auto* inviteLabel = new QLabel(tr("&Invite a contact:"), this);
    inviteField_ = new QLineEdit(this);
    inviteField_->setObjectName(QStringLiteral("lobbyInviteAddress"));
    inviteField_->setAccessibleName(tr("Contact to invite"));
    inviteField_->setPlaceholderText(tr("friend@example.org"));
    inviteLabel->setBuddy(inviteField_);
    invite_ =
        button(this, tr("In&vite"), "lobbyInvite", tr("Invite this contact to the game you host."));
    invite_->setEnabled(false);

    auto* chatLabel = new QLabel(tr("C&hat:"), this);
    chat_ = new QPlainTextEdit(this);
    chat_->setObjectName(QStringLiteral("lobbyChat"));
    chat_->setAccessibleName(tr("Lobby chat"));
    chat_->setReadOnly(true);
    // Once 500 paragraphs are held, each new one drops the oldest, so a long session does not grow
    // without bound.
    chat_->setMaximumBlockCount(static_cast<int>(maxChatLines));
    chat_->setTabChangesFocus(true);
    chatLabel->setBuddy(chat_);
    chatField_ = new QLineEdit(this);
    chatField_->setObjectName(QStringLiteral("lobbyChatField"));
    chatField_->setAccessibleName(tr("Chat message"));
    chatField_->setMaxLength(maxChatChars);
    send_ = button(this, tr("&Send"), "lobbySend",
                   tr("Send the message to everyone in the lobby room."));
    close_ =
        button(this, tr("&Close"), "lobbyClose", tr("Close the lobby window; you stay signed in."));

    auto* grid = new QGridLayout(this);
    grid->addWidget(status_, 0, 0, 1, 3);
    grid->addWidget(gamesLabel, 1, 0, 1, 3);
    grid->addWidget(games_, 2, 0, 1, 2);
    auto* side = new QVBoxLayout;
    side->addWidget(join_);
    side->addStretch();
    grid->addLayout(side, 2, 2);
    grid->addWidget(inviteLabel, 3, 0);
    grid->addWidget(inviteField_, 3, 1);
    grid->addWidget(invite_, 3, 2);
    grid->addWidget(chatLabel, 4, 0, 1, 3);
    grid->addWidget(chat_, 5, 0, 1, 3);
    grid->addWidget(chatField_, 6, 0, 1, 2);
    grid->addWidget(send_, 6, 2);
    grid->addWidget(close_, 7, 2);
    // Follows the layout from top to bottom; a control added to the grid needs its place in this
    // chain too.
    setTabOrder(games_, join_);
    setTabOrder(join_, inviteField_);
    setTabOrder(inviteField_, invite_);
    setTabOrder(invite_, chat_);
    setTabOrder(chat_, chatField_);
    setTabOrder(chatField_, send_);
    setTabOrder(send_, close_);
    resize(560, 480);

    connect(games_, &QTableWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(games_, &QTableWidget::cellActivated, this, [this] { join(); });
    connect(join_, &QPushButton::clicked, this, [this] { join(); });
    // The button is the only check of the address: the click handler below passes on the trimmed
    // text without testing it again.
    connect(inviteField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        invite_->setEnabled(online::plausibleJid(fromQt(text.trimmed())));
    });
    connect(invite_, &QPushButton::clicked, this, [this] {
        if (onInvite) {
            onInvite(fromQt(inviteField_->text().trimmed()));
        }
    });
    connect(chatField_, &QLineEdit::returnPressed, this, [this] { sendChat(); });
    connect(send_, &QPushButton::clicked, this, [this] { sendChat(); });
    // Closing merely hides the window, as no delete-on-close is set, so the games and chat are
    // still there when it is shown again.
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

void TLobbyWindow::showState(const std::string& text) {
    status_->setText(stateText(text));
}

// Hours leave the switch and are handled by the final return, so every path returns a text.
QString TLobbyWindow::waitingText(std::int64_t seconds) {
    const lobby::TWaited w = lobby::waited(seconds);
    switch (w.unit) {
    case lobby::TWaited::TUnit::seconds:
        return tr("%1 s").arg(w.amount);
    case lobby::TWaited::TUnit::minutes:
        return tr("%1 min").arg(w.amount);
    case lobby::TWaited::TUnit::hours:
        break;
    }
    return tr("%1 h").arg(w.amount);
}

// The client's thread builds its state in English, free of the toolkit: the shapes it says
// are said again in the reader's language; anything else is shown as received.
QString TLobbyWindow::stateText(const std::string& english) {
    const QString text = toQt(english);
    struct TShape {
        const char* pattern;
        const char* said;
    };
    // The order matters. "Signed in as A, but the lobby room B refused us." also fits the shorter
    // "Signed in as (.+)" shape, which would take everything after "as" for the name, so the
    // longer shape stands first. QT_TR_NOOP only marks the sentences for translation; tr() looks
    // them up below.
    static const TShape shapes[] = {
        {"^Signing in as (.+)\\.\\.\\.$", QT_TR_NOOP("Signing in as %1...")},
        {"^Signed in as (.+), but the lobby room (.+) refused us\\.$",
         QT_TR_NOOP("Signed in as %1, but the lobby room %2 refused us.")},
        {"^Signed in as (.+)\\.$", QT_TR_NOOP("Signed in as %1.")},
        {"^The server's certificate is not trusted \\((.+)\\): not signed in\\.$",
         QT_TR_NOOP("The server's certificate is not trusted (%1): not signed in.")},
        {"^The server refused the account's name or password\\.$",
         QT_TR_NOOP("The server refused the account's name or password.")},
        {"^The server offers no encrypted connection: not signed in\\.$",
         QT_TR_NOOP("The server offers no encrypted connection: not signed in.")},
        {"^Signed out\\.$", QT_TR_NOOP("Signed out.")},
        {"^The connection to the server was lost: trying again in ([0-9]+) s\\.$",
         QT_TR_NOOP("The connection to the server was lost: trying again in %1 s.")},
        {"^Signing in did not succeed: trying again in ([0-9]+) s\\.$",
         QT_TR_NOOP("Signing in did not succeed: trying again in %1 s.")},
    };
    for (const TShape& shape : shapes) {
        // The patterns are anchored at both ends, so a sentence that is worded differently, even
        // slightly, falls through and is shown untranslated.
        const QRegularExpressionMatch m =
            QRegularExpression(QString::fromLatin1(shape.pattern)).match(text);
        if (m.hasMatch()) {
            // One arg() for all: a received address holding "%2" is never read as a place.
            const QString said = tr(shape.said);
            // lastCapturedIndex() is the number of groups in the matched shape: 2 for the refused
            // room, 1 for "Signing in as ann..." with "ann" captured, 0 for "Signed out." A shape
            // with three groups would need a branch of its own.
            return m.lastCapturedIndex() == 2   ? said.arg(m.captured(1), m.captured(2))
                   : m.lastCapturedIndex() == 1 ? said.arg(m.captured(1))
                                                : said;
        }
    }
    return text;
}

// Rebuilds the rows from a new list while keeping the player's choice. The choice is remembered by
// occupant, not by row: if the chosen host was in row 2 and the game in row 0 has gone, the host
// is found again in row 1 and that row is selected.
void TLobbyWindow::showGames(const lobby::TLobbyList& games, std::int64_t nowSec) {
    const int selected = games_->currentRow();
    const std::string selectedHost =
        selected >= 0 && static_cast<std::size_t>(selected) < shown_.size()
            ? shown_[static_cast<std::size_t>(selected)].occupant
            : std::string();
    // Replaced before the table changes, because the table can signal a changed selection during
    // the rebuild, and selectionChanged() then looks into shown_.
    shown_ = games.games();
    games_->setRowCount(static_cast<int>(shown_.size()));
    for (std::size_t k = 0; k < shown_.size(); ++k) {
        const lobby::TOpenGame& game = shown_[k];
        const bool ours = lobby::sameRelease(game.offer.version, ownVersion_);
        // The wait is the difference of two times in seconds: with nowSec 1000 and sinceSec 940,
        // waitingText() receives 60.
        const QString cells[] = {toQt(game.name), QString::number(game.offer.sides),
                                 toQt(game.offer.version), waitingText(nowSec - game.sinceSec)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (!ours) {
                // Without this flag the row is greyed out and cannot be selected, yet the player
                // still sees that the game exists.
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
                item->setToolTip(tr("Another version of the game: it cannot join."));
            }
            // The table takes ownership of the item and deletes the one it replaces.
            games_->setItem(static_cast<int>(k), column, item);
        }
        if (game.occupant == selectedHost) {
            games_->selectRow(static_cast<int>(k));
        }
    }
    // The chosen game has gone, or none was chosen: without this, the selection could stay on a
    // row that now shows another host.
    if (selectedHost.empty() || !games.find(selectedHost)) {
        games_->clearSelection();
    }
    // Called directly as well, since the selection may be unchanged while the game behind it is a
    // different one.
    selectionChanged();
}

// The name is limited to 32 and the message to 500; appendPlainText() shows any tags in them
// literally.
void TLobbyWindow::addChat(const std::string& nick, const std::string& text) {
    chat_->appendPlainText(toQt(lobby::plainName(nick, 32) + ": " + lobby::plainName(text, 500)));
}

// Both tests are needed: clearing the selection leaves the current row where it was, so a valid
// row alone does not mean that a game is picked.
void TLobbyWindow::selectionChanged() {
    const int row = games_->currentRow();
    const bool picked = !games_->selectedItems().isEmpty() && row >= 0 &&
                        static_cast<std::size_t>(row) < shown_.size();
    join_->setEnabled(
        picked &&
        lobby::sameRelease(shown_[static_cast<std::size_t>(row)].offer.version, ownVersion_));
}

// Activating a cell gets here without the button, so the button's state is worked out afresh and
// used as the gate. When it is enabled, the current row is known to lie within shown_.
void TLobbyWindow::join() {
    selectionChanged();
    if (!join_->isEnabled() || !onJoin) {
        return;
    }
    onJoin(shown_[static_cast<std::size_t>(games_->currentRow())]);
}

// Blank text is dropped. Without a callback the text stays in the field, and it is cleared only
// once handed over. The line is not added to the chat here; that happens through addChat().
void TLobbyWindow::sendChat() {
    const QString text = chatField_->text().trimmed();
    if (text.isEmpty() || !onSendChat) {
        return;
    }
    onSendChat(fromQt(text));
    chatField_->clear();
}

} // namespace sk
