#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace sk {

class TRouterPort;
class TSettingsStore;

// The addresses at which another computer can reach this one: the IPv4 and IPv6 addresses
// of the interfaces that are up, loopback and link-local ones left out; "localhost" when
// there are none.
QString reachableAddresses();

// Checks a port field's text against its range; an empty answer means the port is good,
// otherwise the answer is the message that says why it is refused.
QString portProblem(const QString& text, int lowest, int highest);

// "Host Settings": the player's name and the port to listen on. Connect stores both and
// closes with OK. With the router's port to be opened (the checkbox, "OpenRouterPort"), the
// router is asked as the dialog shows and whenever the port changes, and the address the
// internet reaches this computer by, or what to do by hand, is shown below the port.
class THostDlg : public QDialog {
    Q_OBJECT
public:
    explicit THostDlg(TSettingsStore& settings, QWidget* parent = nullptr);

    std::function<void()> onTips;
    QWidget* mainWindow = nullptr;
    // The session's router port, none: no line about the router.
    void setRouterPort(TRouterPort* routerPort);
    // Instead of this computer's own global IPv6 addresses (tests).
    void setIpv6Addresses(QList<QHostAddress> addresses) { ipv6Given_ = std::move(addresses); }

    std::string playerName() const;
    std::uint16_t port() const;

    void okBtnClick();
    void defaultBtnClick();
    void yourNameFieldChange();
    void openRouterPortChange(bool on);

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
    QCheckBox* openRouterPortBox_ = nullptr;
    QLabel* internetValue_ = nullptr;
    TRouterPort* routerPort_ = nullptr;
    QList<QHostAddress> ipv6_; // this computer's global IPv6 addresses, read at each showing
    std::optional<QList<QHostAddress>> ipv6Given_;

    void askRouter();
    void showRouterState();
};

} // namespace sk
