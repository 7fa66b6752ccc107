#include "ui/lobby/account_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "lobby/invitation.h"
#include "ui/support/plain_text.h"

namespace sk {
namespace {

QLineEdit* field(QWidget* parent, const char* name, const QString& accessible) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessible);
    edit->setMaxLength(1023);
    return edit;
}

} // namespace

TOnlineAccountDialog::TOnlineAccountDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("onlineAccountDialog"));
    setWindowTitle(QStringLiteral("Online Account"));
    jid_ = field(this, "accountAddress", QStringLiteral("XMPP address"));
    jid_->setPlaceholderText(QStringLiteral("player@example.org"));
    password_ = field(this, "accountPassword", QStringLiteral("Password"));
    password_->setEchoMode(QLineEdit::Password);
    room_ = field(this, "accountRoom", QStringLiteral("Lobby room"));
    auto* note = new QLabel(
        QStringLiteral("The password is never written to a file of the game's: ticked, it is "
                       "kept in the desktop's keyring, where one runs; otherwise it is asked "
                       "each time. The connection is encrypted, and the server's certificate "
                       "must be trusted by this computer."),
        this);
    note->setWordWrap(true);
    note->setObjectName(QStringLiteral("accountNote"));

    keep_ = new QCheckBox(QStringLiteral("&Keep the password in the desktop's keyring"), this);
    keep_->setObjectName(QStringLiteral("accountKeep"));
    keep_->setAccessibleName(QStringLiteral("Keep the password in the desktop's keyring"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Address:"), jid_);
    form->addRow(QStringLiteral("&Password:"), password_);
    form->addRow(QStringLiteral("Lobby &room:"), room_);
    form->addRow(QString(), keep_);
    signIn_ = new QPushButton(QStringLiteral("&Sign In"), this);
    signIn_->setObjectName(QStringLiteral("accountSignIn"));
    signIn_->setAccessibleName(QStringLiteral("Sign In"));
    signIn_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("accountCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(signIn_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(jid_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(password_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(signIn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    update();
}

void TOnlineAccountDialog::setAccount(const std::string& jid, const std::string& room) {
    jid_->setText(toQt(jid));
    room_->setText(toQt(room));
    password_->clear();
    update();
}

void TOnlineAccountDialog::update() {
    const std::string jid = fromQt(jid_->text().trimmed());
    room_->setPlaceholderText(online::plausibleJid(jid) ? toQt(online::defaultRoom(jid))
                                                        : QStringLiteral("skirmark@conference..."));
    signIn_->setEnabled(online::plausibleJid(jid) && !password_->text().isEmpty());
}

void TOnlineAccountDialog::offerKeptPassword(const std::string& password) {
    if (password_->text().isEmpty()) {
        password_->setText(toQt(password));
        keep_->setChecked(true);
    }
}

std::string TOnlineAccountDialog::typedRoom() const {
    return fromQt(room_->text().trimmed());
}

bool TOnlineAccountDialog::keepPassword() const {
    return keep_->isChecked();
}

online::TXmppAccount TOnlineAccountDialog::account() const {
    online::TXmppAccount account;
    account.jid = fromQt(jid_->text().trimmed());
    account.password = fromQt(password_->text());
    return account;
}

online::TLobbyRoom TOnlineAccountDialog::room(const std::string& nick) const {
    const std::string typed = fromQt(room_->text().trimmed());
    return {typed.empty() ? online::defaultRoom(fromQt(jid_->text().trimmed())) : typed, nick};
}

bool askInvitation(QWidget* parent, const std::string& name) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("invitationBox"));
    box.setWindowTitle(QStringLiteral("Invitation"));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(lobby::invitationPrompt(name)));
    QPushButton* join = box.addButton(QStringLiteral("&Join"), QMessageBox::AcceptRole);
    join->setObjectName(QStringLiteral("invitationJoin"));
    join->setAccessibleName(QStringLiteral("Join"));
    QPushButton* decline = box.addButton(QStringLiteral("&Decline"), QMessageBox::RejectRole);
    decline->setObjectName(QStringLiteral("invitationDecline"));
    decline->setAccessibleName(QStringLiteral("Decline"));
    box.setDefaultButton(decline);
    box.setEscapeButton(decline);
    box.exec();
    return box.clickedButton() == join;
}

} // namespace sk
