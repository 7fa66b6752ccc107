/*
 * Shows the result of a finished game and lets the two players chat and agree on a rematch.
 * summaryFacts copies what is needed out of the game, prepare stores that copy, and showEvent
 * fills the controls from it, so prepare has to come before the dialog is opened. Choosing a side
 * in the combo box refills the same four character rows. Chat and rematch requests leave through
 * callbacks, while incoming news arrives through showSummaryChat and showRematchState. Play
 * Rematch and Disconnect close the dialog with different result codes.
 */
#include "ui/dialogs/summary.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>

#include "game/character.h"
#include "game/game.h"
#include "game/player.h"
#include "game/referee.h"
#include "session/session_dialogs.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"
#include "ui/support/rules_words.h"

namespace sk {

namespace {

constexpr int maxChatChars = 100;
constexpr int defeatedStatus = 2; // TPlayer::status of a side with no living character
// Widths in pixels, 458 in all, which fit into the grid's 468. showCharacterRow fits the cell
// fonts to the same numbers, so both follow a change here.
constexpr std::array<int, 6> columnWidths{74, 74, 64, 82, 82, 82};
// The macro only marks the texts for translation; buildGrid passes them to tr. The line breaks
// inside them are why the heading row needs room for two lines.
const char* const headings[] = {QT_TRANSLATE_NOOP("sk::TsummaryDlg", "Name"),
                                QT_TRANSLATE_NOOP("sk::TsummaryDlg", "Class"),
                                QT_TRANSLATE_NOOP("sk::TsummaryDlg", "Turns\nSurvived"),
                                QT_TRANSLATE_NOOP("sk::TsummaryDlg", "Melee\nDamage"),
                                QT_TRANSLATE_NOOP("sk::TsummaryDlg", "Missile\nDamage"),
                                QT_TRANSLATE_NOOP("sk::TsummaryDlg", "Spell\nDamage")};

// A label whose text is drawn raised: its highlight colour one pixel up and left.
class TOutlinedLabel : public QLabel {
public:
    using QLabel::QLabel;
    // Colours can change while the text stays the same, so a repaint is asked for here.
    void setColours(QColor colour, QColor highlight) {
        colour_ = colour;
        highlight_ = highlight;
        update();
    }

protected:
    // The highlight is drawn first so that the main colour covers it where the two overlap. With
    // equal colours the text just looks a little heavier. This replaces QLabel's painting
    // altogether, so a frame, margin or picture set on the label wouldn't show.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const int flags = static_cast<int>(alignment());
        painter.setPen(highlight_);
        painter.drawText(rect().translated(-1, -1), flags, text());
        painter.setPen(colour_);
        painter.drawText(rect(), flags, text());
    }

private:
    QColor colour_ = Qt::black;
    QColor highlight_ = Qt::black;
};

// Copies values and keeps no pointer to the characters, so the rows stay valid whatever later
// happens to the game's objects.
TSummarySide sideOf(const TPlayer& player) {
    TSummarySide side;
    side.name = player.name;
    for (const TCharacter* c : player.characters) {
        side.characters.push_back(TSummaryRow{c->name, c->className, c->turnsSurvived,
                                              c->meleeStatistics(), c->missileStatistics(),
                                              c->spellStatistics(), c->normalPicture.fileName});
    }
    return side;
}

} // namespace

// Takes at most the first two players. With fewer, the remaining side keeps an empty name and no
// characters, and localSide stays 0 if neither of the two is the local player.
TSummaryFacts summaryFacts(const TGame& game) {
    TSummaryFacts facts;
    for (std::size_t i = 0; i < 2 && i < game.players.size(); ++i) {
        const TPlayer* p = game.players[i];
        facts.sides[i] = sideOf(*p);
        if (p == static_cast<const TPlayer*>(game.localPlayer)) {
            facts.localSide = static_cast<int>(i);
        }
    }
    // Without a local player this is false, and the outcome would read as a win for side 0.
    facts.localLost = game.localPlayer && game.localPlayer->status == defeatedStatus;
    facts.luckLine = game.referee().luckLine();
    return facts;
}

// The order matters: connectHandlers needs the controls that the build steps create, and resetChat
// works on the chat fields, so it comes last. The chat stays off until the dialog is shown.
TsummaryDlg::TsummaryDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("SummaryDlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setWindowTitle(tr("Game Summary"));
    setFixedSize(515, 421);
    installListBoxReadings();
    buildOutcomeRow();
    buildGrid();
    buildChatRow();
    buildActionRow();
    connectHandlers();
    resetChat();
}

// The outcome above the grid and the choice of the side shown.
void TsummaryDlg::buildOutcomeRow() {
    auto* outcome = new TOutlinedLabel(this);
    outcome->setObjectName(QStringLiteral("outcomeLabel"));
    outcome->setGeometry(38, 11, 363, 22);
    outcome->setFont(arialPx(16, true));
    outcome->setTextFormat(Qt::PlainText);
    outcome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The member is a plain QLabel pointer because TOutlinedLabel is local to this file.
    // showOutcome casts it back without a check, so nothing but a TOutlinedLabel may be stored
    // here.
    outcomeLabel_ = outcome;
    playerCombo_ = new QComboBox(this);
    playerCombo_->setObjectName(QStringLiteral("playerCombo"));
    playerCombo_->setGeometry(400, 11, 106, 22);
    nameForReaders(*playerCombo_, tr("Side shown"));
    nameForReaders(*playerCombo_->view(), tr("Sides"));
}

// The grid of the side's characters, a heading row and a row each, their pictures beside it.
void TsummaryDlg::buildGrid() {
    // Row 0 holds the headings and rows 1 to 4 the characters, so character i is found in row i +
    // 1. Qt's own headers are hidden in favour of row 0.
    grid_ = new QTableWidget(5, 6, this);
    grid_->setObjectName(QStringLiteral("summaryGrid"));
    grid_->setGeometry(38, 38, 468, 239);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setStyleSheet(
        QStringLiteral("QTableWidget { background: silver; gridline-color: gray; }"));
    grid_->setFont(arialPx(11));
    grid_->setWordWrap(false);
    grid_->setTextElideMode(Qt::ElideNone);
    for (int c = 0; c < 6; ++c) {
        grid_->setColumnWidth(c, columnWidths[static_cast<std::size_t>(c)]);
    }
    nameForReaders(*grid_, tr("The side's characters"));
    QStringList columns;
    for (const char* heading : headings) {
        columns << tr(heading);
    }
    headGridForReaders(*grid_, columns, QStringLiteral("Character"));
    grid_->setRowHeight(0, 34);
    for (int r = 0; r < 5; ++r) {
        if (r > 0) {
            grid_->setRowHeight(r, 49);
        }
        for (int c = 0; c < 6; ++c) {
            // Every cell gets its item now. showCharacterRow later changes the items in place and
            // doesn't check for null, which item() returns for a cell never set.
            auto* item = new QTableWidgetItem(r == 0 ? tr(headings[c]) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (r == 0) {
                QFont f = grid_->font();
                f.setBold(true);
                item->setFont(f);
            }
            grid_->setItem(r, c, item);
        }
    }
    for (int i = 0; i < 4; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("char%1Image").arg(i));
        // The pictures stand left of the grid at heights 80, 130, 180 and 230, next to rows that
        // are 49 pixels high and start at 38 + 34 = 72.
        image->setGeometry(7, 80 + 50 * i, 29, 40);
        image->setScaledContents(true);
        image->setStyleSheet(QStringLiteral("border: 1px solid black;"));
        images_[static_cast<std::size_t>(i)] = image;
    }
}

void TsummaryDlg::buildChatRow() {
    QLabel* sendLabel = placeLabel(*this, tr("&Chat:"), QStringLiteral("sendLabel"), 8, 287);
    sendTextField_ = new QLineEdit(this);
    sendTextField_->setObjectName(QStringLiteral("sendTextField"));
    sendTextField_->setGeometry(8, 305, 230, 21);
    sendTextField_->setMaxLength(maxChatChars);
    // Lets eventFilter see the Enter key before the field and the dialog do.
    sendTextField_->installEventFilter(this);
    sendLabel->setBuddy(sendTextField_);
    sendBtn_ = placeButton(*this, QString(), QStringLiteral("sendBtn"), 240, 305, 23, 22,
                           tr("Send the message to your opponent."));
    const QPixmap sendPicture = graphicsPicture(QString::fromLatin1(windowPictures::sendButton));
    if (sendPicture.isNull()) {
        sendBtn_->setText(QStringLiteral(">"));
    } else {
        sendBtn_->setIcon(QIcon(sendPicture));
    }
    receiveLabel_ = placeLabel(*this, QString(), QStringLiteral("receiveLabel"), 277, 287);
    receiveLabel_->setTextFormat(Qt::PlainText);
    receiveLabel_->setFixedWidth(229);
    receiveTextField_ = new QLineEdit(this);
    receiveTextField_->setObjectName(QStringLiteral("receiveTextField"));
    receiveTextField_->setGeometry(277, 305, 229, 21);
    receiveTextField_->setReadOnly(true);
    nameForReaders(*receiveTextField_, tr("Opponent's message"));
    // QLineEdit also cuts text set from code to its maximum length, so an incoming message shows
    // at most 100 characters.
    receiveTextField_->setMaxLength(maxChatChars);
    receiveTextField_->setStyleSheet(QStringLiteral("background: silver;"));
}

// The luck line, the rematch's state and its buttons.
void TsummaryDlg::buildActionRow() {
    // Luck that fair dice would almost never give: said, never held against the match.
    luckLabel_ = new QLabel(this);
    luckLabel_->setObjectName(QStringLiteral("luckLabel"));
    luckLabel_->setGeometry(8, 327, 498, 13);
    luckLabel_->setTextFormat(Qt::PlainText);
    luckLabel_->setStyleSheet(QStringLiteral("color: maroon;"));
    luckLabel_->hide();
    placeBevel(*this, 5, 340, 505);
    auto* action = new TOutlinedLabel(this);
    action->setObjectName(QStringLiteral("actionLabel"));
    action->setGeometry(5, 353, 506, 22);
    action->setAlignment(Qt::AlignCenter);
    action->setFont(arialPx(13, true));
    action->setTextFormat(Qt::PlainText);
    actionLabel_ = action;
    requestBtn_ =
        placeButton(*this, tr("&Request Rematch"), QStringLiteral("requestBtn"), 130, 382, 136, 28);
    // Shares the rectangle of Request Rematch. showRematchState shows one of the two and hides the
    // other, so they don't overlap on screen.
    playBtn_ =
        placeButton(*this, tr("Play &Rematch"), QStringLiteral("playBtn"), 130, 382, 136, 28);
    playBtn_->setEnabled(false);
    playBtn_->hide();
    disconnectBtn_ =
        placeButton(*this, tr("&Disconnect"), QStringLiteral("disconnectBtn"), 280, 382, 106, 28);
}

void TsummaryDlg::connectHandlers() {
    connect(playerCombo_, &QComboBox::currentIndexChanged, this, &TsummaryDlg::playerComboChange);
    // Send needs both an open chat and some text. setSummaryChat applies the same rule when the
    // chat is switched, since the text doesn't change then.
    connect(sendTextField_, &QLineEdit::textChanged, this,
            [this](const QString& text) { sendBtn_->setEnabled(chatEnabled_ && !text.isEmpty()); });
    connect(sendBtn_, &QPushButton::clicked, this, &TsummaryDlg::sendBtnClick);
    connect(requestBtn_, &QPushButton::clicked, this, &TsummaryDlg::requestBtnClick);
    // Accepting closes the dialog at once, whereas Request Rematch leaves it open to wait for the
    // answer.
    connect(playBtn_, &QPushButton::clicked, this, [this] { done(dialog_results::yes); });
    connect(disconnectBtn_, &QPushButton::clicked, this, &TsummaryDlg::disconnectBtnClick);
}

// Call this before each showing. It replaces the facts of an earlier game and clears the earlier
// result; the luck line takes its place only when there is something to say.
void TsummaryDlg::prepare(const TSummaryFacts& facts) {
    facts_ = facts;
    showPlainText(*luckLabel_, facts.luckLine);
    luckLabel_->setVisible(!facts.luckLine.empty());
    setResult(0);
}

// There are two sides, 0 and 1, so 1 - localSide is the other one: local side 1 gives 0.
std::string TsummaryDlg::opponentName() const {
    return facts_.sides[static_cast<std::size_t>(1 - facts_.localSide)].name;
}

void TsummaryDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOver(*this, mainWindow);
    showOutcome();
    // Clearing the box and adding its first item both change the current index. Signals are held
    // back meanwhile, and the rows are filled once by the direct call below, which also covers the
    // case where the index ends up as it was.
    playerCombo_->blockSignals(true);
    playerCombo_->clear();
    for (const TSummarySide& side : facts_.sides) {
        playerCombo_->addItem(toQt(side.name));
    }
    playerCombo_->setCurrentIndex(facts_.localSide);
    playerCombo_->blockSignals(false);
    playerComboChange();
    grid_->clearSelection();
    if (onShown) {
        onShown();
    }
    showRematchState(rematch_states::offer, opponentName());
    showPlainText(*receiveLabel_, opponentName() + ":");
    setSummaryChat(true);
    sendTextField_->setFocus();
}

void TsummaryDlg::showOutcome() {
    const std::string& local = facts_.sides[static_cast<std::size_t>(facts_.localSide)].name;
    auto* label = static_cast<TOutlinedLabel*>(outcomeLabel_);
    // The local player is named first in both sentences, so only the verb and the colours depend
    // on who lost.
    label->setText((facts_.localLost ? tr("%1 has fallen to %2!") : tr("%1 has defeated %2!"))
                       .arg(toQt(local), toQt(opponentName())));
    if (facts_.localLost) {
        label->setColours(QColor(128, 0, 0), QColor(255, 0, 0));
    } else {
        label->setColours(QColor(0, 128, 0), QColor(0, 255, 0));
    }
}

// Fills the rows from the chosen side. The index is -1 while nothing is selected, and such a value
// must not reach the two-element array.
void TsummaryDlg::playerComboChange() {
    const int index = playerCombo_->currentIndex();
    if (index < 0 || index > 1) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        showCharacterRow(facts_.sides[static_cast<std::size_t>(index)], i);
    }
}

// Writes one row, also when the side has no character there. With three characters, index 3 gets
// empty cells and a hidden picture, which wipes what the other side had left in that row.
void TsummaryDlg::showCharacterRow(const TSummarySide& side, int index) {
    QLabel* image = images_[static_cast<std::size_t>(index)];
    const bool present = static_cast<std::size_t>(index) < side.characters.size();
    std::array<std::string, 6> cells{};
    if (present) {
        const TSummaryRow& row = side.characters[static_cast<std::size_t>(index)];
        cells = {row.name,  row.className, std::to_string(row.turnsSurvived),
                 row.melee, row.missile,   row.spell};
        image->setPixmap(graphicsPicture(toQt(row.picture)));
        image->show();
    } else {
        image->clear();
        image->hide();
    }
    for (int c = 0; c < 6; ++c) {
        QTableWidgetItem* item = grid_->item(index + 1, c);
        // The statistics break their lines with a carriage return, as the rules write them.
        QString text = c == 1 ? rulesWord(cells[1]) : toQt(cells[static_cast<std::size_t>(c)]);

        // The pair is replaced first so that it gives a single line break. Were the lone carriage
        // return handled first, "\r\n" would become two breaks and leave an empty line.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // The fit starts again from the grid's own font, not the cell's present one, so a long
        // text shown earlier doesn't leave the next one small. Six pixels are kept free: the 82
        // wide columns fit to 76.
        item->setFont(
            fittedFont(grid_->font(), text, columnWidths[static_cast<std::size_t>(c)] - 6));
        item->setText(text);
    }
}

// Puts the message, its colours and the buttons in step with the state. An unknown state is still
// stored in rematchState_ but changes nothing on screen.
void TsummaryDlg::showRematchState(int state, const std::string& opponent) {
    rematchState_ = state;
    auto* label = static_cast<TOutlinedLabel*>(actionLabel_);
    switch (state) {
    case rematch_states::offer:
        label->setText(tr("Play another game against %1 now?").arg(toQt(opponent)));
        label->setColours(Qt::black, Qt::black);
        requestBtn_->show();
        requestBtn_->setEnabled(true);
        playBtn_->hide();
        break;
    case rematch_states::requested:
        label->setText(tr("Waiting for %1 to respond...").arg(toQt(opponent)));
        label->setColours(QColor(255, 255, 0), QColor(128, 128, 0));
        requestBtn_->show();
        requestBtn_->setEnabled(false);
        playBtn_->hide();
        break;
    case rematch_states::asked:
        label->setText(tr("%1 requests a rematch now").arg(toQt(opponent)));
        label->setColours(QColor(0, 128, 0), QColor(0, 255, 0));
        if (playSound) {
            playSound("rematch");
        }
        requestBtn_->hide();
        playBtn_->show();
        playBtn_->setEnabled(true);
        break;
    case rematch_states::gone:
        label->setText(tr("%1 has disconnected").arg(toQt(opponent)));

        label->setColours(QColor(128, 0, 0), QColor(255, 0, 0));
        // Both buttons are disabled but neither is hidden, so whichever was showing stays in
        // place, greyed. Disconnect remains the way out.
        requestBtn_->setEnabled(false);
        playBtn_->setEnabled(false);
        break;
    default:
        break;
    }
}

// Switches sending only. Messages that arrive while the chat is off are still shown by
// showSummaryChat.
void TsummaryDlg::setSummaryChat(bool enabled) {
    chatEnabled_ = enabled;
    sendTextField_->setEnabled(enabled);
    sendBtn_->setEnabled(enabled && !sendTextField_->text().isEmpty());
}

void TsummaryDlg::showSummaryChat(const std::string& from, const std::string& text) {
    showPlainText(*receiveLabel_, from);
    receiveTextField_->setText(toQt(text)); // a line edit shows its text literally
    // Setting the text leaves the cursor at its end, which would scroll a long message to its last
    // words. Moving it to 0 shows the beginning.
    receiveTextField_->setCursorPosition(0);
}

// Showing the dialog doesn't empty the two text fields, so words from an earlier game stay until
// this is called.
void TsummaryDlg::resetChat() {
    sendTextField_->clear();
    receiveTextField_->clear();
    receiveLabel_->clear();
    setSummaryChat(false);
}

// Reached from the button and from Enter in the field. Enter isn't stopped by a disabled button,
// so the conditions are tested again here.
void TsummaryDlg::sendBtnClick() {
    const QString text = sendTextField_->text();
    if (!chatEnabled_ || text.isEmpty()) {
        return;
    }
    if (onSendChat) {
        onSendChat(fromQt(text)); // the session plays "chatOut" and sends it
    }
    sendTextField_->clear();
}

void TsummaryDlg::requestBtnClick() {
    if (onRequestRematch) {
        onRequestRematch();
    }
    // The dialog stays open in the waiting state, with the request button disabled so that it
    // can't be pressed twice.
    showRematchState(rematch_states::requested, opponentName());
}

void TsummaryDlg::disconnectBtnClick() {
    setSummaryChat(false);
    done(dialog_results::abort);
}

// Escape acts as Disconnect.
void TsummaryDlg::reject() {
    disconnectBtnClick();
}

// Enter in the chat field sends instead of pressing the default button.
bool TsummaryDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sendTextField_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The key is consumed even when the field is empty and nothing is sent, so it can't go
            // on to press a button of the dialog.
            sendBtnClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace sk
