#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace sk {

class TSettingsStore;

// The addresses at which another computer can reach this one: the IPv4 and IPv6 addresses
// of the interfaces that are up, loopback and link-local ones left out; "localhost" when
// there are none.
QString reachableAddresses();

// Checks a port field's text against its range; an empty answer means the port is good,
// otherwise the answer is the message that says why it is refused.
QString portProblem(const QString& text, int lowest, int highest);

// "Host Settings": the player's name and the port to listen on. Connect stores both and
// closes with OK.
class THostDlg : public QDialog {
    Q_OBJECT
public:
    explicit THostDlg(TSettingsStore& settings, QWidget* parent = nullptr);

    std::function<void()> onTips;
    QWidget* mainWindow = nullptr;

    std::string playerName() const;
    std::uint16_t port() const;

    void okBtnClick();
    void defaultBtnClick();
    void yourNameFieldChange();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    TSettingsStore& settings_;
    QLineEdit* yourNameField_ = nullptr;
    QLineEdit* addressValueEdit_ = nullptr;
    QSpinBox* portField_ = nullptr;
    QPushButton* okBtn_ = nullptr;
};

} // namespace sk
