#pragma once

#include <QDialog>

#include <string>

#include "online/xmpp_account.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace sk {

// Options > Online Account...: the XMPP address, its password and the lobby room. The
// password is asked each time and kept only while the program runs, never in skirmark.ini.
class TOnlineAccountDialog : public QDialog {
    Q_OBJECT
public:
    explicit TOnlineAccountDialog(QWidget* parent = nullptr);

    // What the player typed; the room is the default one when left empty.
    void setAccount(const std::string& jid, const std::string& room);
    // A password found in the keyring, filled in unless the player typed one meanwhile.
    void offerKeptPassword(const std::string& password);
    online::TXmppAccount account() const;
    std::string typedRoom() const;
    bool keepPassword() const;
    online::TLobbyRoom room(const std::string& nick) const;

private:
    void update();

    QLineEdit* jid_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* room_ = nullptr;
    QCheckBox* keep_ = nullptr;
    QPushButton* signIn_ = nullptr;
};

// "NAME invites you to a match", with Join and Decline. True only for a click on Join.
bool askInvitation(QWidget* parent, const std::string& name);

} // namespace sk
