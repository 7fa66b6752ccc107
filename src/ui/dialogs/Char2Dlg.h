#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "session/settings/character_rows.h"
#include "session/settings/connection_mode.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace sk {

class TCharacter;
class TSettingsStore;
class TFlyOverTips;

// "Character Settings": a class and a name for each of four rows, with a grid of what each
// chosen class can do, filled from class templates of the rules. OK stores the rows and
// closes with OK; Cancel closes with Cancel and stores nothing.
class TCharacter2Dlg : public QDialog {
    Q_OBJECT
public:
    TCharacter2Dlg(TSettingsStore& settings, QWidget* parent = nullptr);
    ~TCharacter2Dlg() override;

    // The connection mode, read and set through the session.
    std::function<TConnectionMode()> connectionMode;
    std::function<void(TConnectionMode)> setConnectionMode;
    // Tips and F1: the help window at its Choosing Characters page.
    std::function<void()> onTips;
    // A mode in which the dialog cannot be shown: the message, then the end of the program.
    std::function<void(const std::string&)> onFatal;
    QWidget* mainWindow = nullptr;

    // The rows as the user left them; after OK, empty names are filled with the class.
    const TCharacterRows& rows() const { return rows_; }
    // Every row back to "(none)" (the session took the characters).
    void resetRows();

    void classComboChange(int row);
    void defaultBtnClick();
    void okBtnClick();
    void cancelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void buildRows();
    void buildGrid();
    void fillGridRow(int row, int classCode);
    void loadCharacterSettings();
    void showRow(int row);
    void updateOkButton();

    TSettingsStore& settings_;
    std::array<std::unique_ptr<TCharacter>, 4> templates_; // knight .. sorceress, "dummy"
    TCharacterRows rows_;
    std::array<QComboBox*, 4> classCombos_{};
    std::array<QLineEdit*, 4> nameFields_{};
    QTableWidget* grid_ = nullptr;
    QLabel* flyOverLabel_ = nullptr;
    TFlyOverTips* flyOver_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    bool loading_ = false;
};

} // namespace sk
