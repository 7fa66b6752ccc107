#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

#include "session/settings/host_table.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace sk {

class TSettingsStore;

// "Choose a Host Game To Join": the player's name and the host, picked from the remembered
// hosts or entered as a new one. Connect stores the list and closes with OK.
class Tjoin2Dlg : public QDialog {
    Q_OBJECT
public:
    explicit Tjoin2Dlg(TSettingsStore& settings, QWidget* parent = nullptr);

    // The connection mode and the address given with "/CLIENT", read when shown.
    std::function<TConnectionMode()> connectionMode;
    std::function<std::string()> messengerAddress;
    std::function<std::uint16_t()> messengerPort; // 0 or empty: the default port
    std::function<void()> onTips;
    QWidget* mainWindow = nullptr;

    std::string playerName() const;
    std::string address() const;
    std::uint16_t port() const;
    const THostTable& hosts() const { return hosts_; }
    bool detailsShown() const { return detailsShown_; }

    void hostListClick();
    void hostListDblClick();
    void hostNameFieldExit();
    void addressFieldExit();
    void portFieldExit();
    void defaultBtnClick();
    void deleteBtnClick();
    void showDetails();
    void hideDetails();
    void updateConnectButton();
    void OkBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void loadJoinSettings();
    void fillList();
    void updateDeleteButton();
    int selectedLine() const;

    TSettingsStore& settings_;
    THostTable hosts_;
    QLineEdit* yourNameField_ = nullptr;
    QListWidget* hostList_ = nullptr;
    QPushButton* moreBtn_ = nullptr;
    QPushButton* lessBtn_ = nullptr;
    QLineEdit* hostNameField_ = nullptr;
    QLineEdit* addressField_ = nullptr;
    QSpinBox* portField_ = nullptr;
    QPushButton* defaultBtn_ = nullptr;
    QPushButton* deleteBtn_ = nullptr;
    QPushButton* okBtn_ = nullptr;
    bool detailsShown_ = false;
    bool filling_ = false;
    bool hostNameEdited_ = false; // typed into since the line was selected
    std::uint16_t cameWith_ = 0;  // the selected line's port as it came
};

} // namespace sk
