#pragma once

#include <QDialog>

#include <string>

#include "online/xmpp_account.h"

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
    online::TXmppAccount account() const;
    online::TLobbyRoom room(const std::string& nick) const;

private:
    void update();

    QLineEdit* jid_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* room_ = nullptr;
    QPushButton* signIn_ = nullptr;
};

// "NAME invites you to a match", with Join and Decline. True only for a click on Join.
bool askInvitation(QWidget* parent, const std::string& name);

} // namespace sk
