#pragma once

#include <QDialog>
#include <QLabel>

#include <functional>
#include <string>

class QPushButton;

namespace sk {

// The computer's skill on the welcome dialog: a label that a click opens the menu of skills
// on. The keys reach it too (Tab; Space, Enter, F4 or Alt+Down open the menu, the arrows step
// through the skills), and screen readers read it as a combo box of that name and value.
class TSkillLabel : public QLabel {
    Q_OBJECT
public:
    explicit TSkillLabel(QWidget* parent);
    std::function<void()> onOpen;
    std::function<void(int step)> onStep; // -1: the skill before, +1: the one after
    // The skill alone, read as the combo box's value.
    QString skill() const { return skill_; }
    void setSkill(const QString& skill);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString skill_;
};

// "Welcome to Skirmark": help, a match against the computer (at the skill its label shows,
// changed by clicking the label, by S, or from the label by keys), host, join and quit.
// Its result: Yes (6) when a connection was made, Abort (3) for Quit, Cancel (2) when it is
// closed from the system.
class TWelcomeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWelcomeDlg(QWidget* parent = nullptr);

    // What the buttons do; the welcome flow fills them.
    std::function<void()> onHelp;
    std::function<void()> onComputer;
    std::function<void()> onHost;
    // A skill chosen from the label's menu ("Novice", "Average" or "Expert").
    std::function<void(const std::string&)> onSkillChosen;
    std::function<void()> onJoin;
    // "Open Replay...": asks for a saved match; the dialog ends with openReplayResult and
    // chosenReplay() when one was chosen.
    std::function<std::string()> onOpenReplay;
    // "Lobby...": the lobby window, or the account dialog first when not signed in. The
    // welcome dialog stays open, and the lobby's Join goes on from it.
    std::function<void()> onLobby;
    // Run when the dialog is shown, after it is centred (the session's dialog timer, tag 1).
    std::function<void()> onShown;
    // The window it is centred over.
    QWidget* mainWindow = nullptr;

    void helpBtnClick();
    void computerBtnClick();
    void hostBtnClick();
    // The skill the label shows: "Computer's skill:  " and its name.
    void setComputerSkill(const std::string& skill);
    // The label's menu of the three skills, at the label.
    void chooseSkill();
    // The skill before (-1) or after (+1) the one shown, as a combo box's arrows step.
    void stepSkill(int step);
    void joinBtnClick();
    void quitBtnClick();
    void openReplayBtnClick();
    void lobbyBtnClick();
    static constexpr int openReplayResult = 100;
    const std::string& chosenReplay() const { return chosenReplay_; }
    // Before each showing.
    void resetResult() { setResult(0); }

    QPushButton* computerButton() const { return computerBtn_; }
    TSkillLabel* computerSkillLabel() const { return computerSkill_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* addChoice(const QString& name, int y, const QString& caption,
                           const QString& subCaption, const QColor& colour, const QColor& highlight,
                           QLabel* sub = nullptr);
    void chosenSkill(const std::string& skill);

    QPushButton* computerBtn_ = nullptr;
    TSkillLabel* computerSkill_ = nullptr;
    std::string skill_ = "Average";
    bool choosing_ = false; // a chain of dialogs opened by a button is under way
    std::string chosenReplay_;
};

} // namespace sk
