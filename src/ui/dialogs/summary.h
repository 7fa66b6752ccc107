#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace sk {

class TGame;

// One character's line of the summary, copied from the game when the dialog opens.
struct TSummaryRow {
    std::string name;
    std::string className;
    int turnsSurvived = 0;
    std::string melee, missile, spell; // the statistics texts
    std::string picture;               // file name of its normal picture
};

struct TSummarySide {
    std::string name;
    std::vector<TSummaryRow> characters;
};

struct TSummaryFacts {
    std::array<TSummarySide, 2> sides; // the game's first and second player
    int localSide = 0;
    bool localLost = false;
    std::string luckLine; // "Bob's dice were improbably lucky this match", or empty
};

TSummaryFacts summaryFacts(const TGame& game);

// "Game Summary": the outcome, each side's characters with their statistics, the chat after
// the game, and the rematch. Results: Yes for Play Rematch, Abort for Disconnect (and
// Escape), OK when the opponent accepted our request.
class TsummaryDlg : public QDialog {
    Q_OBJECT
public:
    explicit TsummaryDlg(QWidget* parent = nullptr);

    std::function<void(const std::string&)> onSendChat;
    std::function<void()> onRequestRematch;
    std::function<void(const std::string&)> playSound;
    // Set when the dialog is shown, so that a lost connection shows the gone state.
    std::function<void()> onShown;
    QWidget* mainWindow = nullptr;

    // Fills the dialog for a finished game; the session then opens it.
    void prepare(const TSummaryFacts& facts);

    void showRematchState(int state, const std::string& opponent);
    void setSummaryChat(bool enabled);
    void showSummaryChat(const std::string& from, const std::string& text);
    void resetChat();

    void playerComboChange();
    void sendBtnClick();
    void requestBtnClick();
    void disconnectBtnClick();
    int rematchState() const { return rematchState_; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildOutcomeRow();
    void buildGrid();
    void buildChatRow();
    void buildActionRow();
    void connectHandlers();
    void showOutcome();
    void showCharacterRow(const TSummarySide& side, int index);
    std::string opponentName() const;

    TSummaryFacts facts_;
    int rematchState_ = 0;
    QLabel* outcomeLabel_ = nullptr;
    QComboBox* playerCombo_ = nullptr;
    QTableWidget* grid_ = nullptr;
    std::array<QLabel*, 4> images_{};
    QLineEdit* sendTextField_ = nullptr;
    QPushButton* sendBtn_ = nullptr;
    QLabel* receiveLabel_ = nullptr;
    QLineEdit* receiveTextField_ = nullptr;
    QLabel* actionLabel_ = nullptr;
    QLabel* luckLabel_ = nullptr;
    QPushButton* requestBtn_ = nullptr;
    QPushButton* playBtn_ = nullptr;
    QPushButton* disconnectBtn_ = nullptr;
    bool chatEnabled_ = false;
};

} // namespace sk
