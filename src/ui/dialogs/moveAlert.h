#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

namespace sk {

// "Movement Alert": asked before a character that can move more than one square starts to
// move. OK (Move) lets the move go ahead, Cancel (Cancel Move) cancels it.
class TmoveAlertDlg : public QDialog {
    Q_OBJECT
public:
    explicit TmoveAlertDlg(QWidget* parent = nullptr);

    // The option "&Confirm Multiple Moves" set to the opposite of the box, and stored.
    std::function<void(bool confirmMoves)> onConfirmMovesChanged;

    // Shows the dialog modally; true when the user chose to move.
    bool confirmMove();
    void dontshowCbClick();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QCheckBox* dontshowCb_ = nullptr;
    QPushButton* moveBtn_ = nullptr;
};

} // namespace sk
