/*
 * Builds the form that collects an XMPP address, a password and a lobby room, plus a small box
 * that asks about an incoming invitation. Each edit of the address or password runs update(),
 * which decides whether Sign In can be clicked, so a dialog accepted through that button has a
 * plausible address and a non-empty password. setAccount() has to come before offerKeptPassword(),
 * because it clears the password field. The getters read the fields afresh at each call; nothing
 * is stored or sent from here.
 */
#include "ui/lobby/account_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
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
    // The limit holds for text set by code as well as for typed text.
    edit->setMaxLength(1023);
    return edit;
}

} // namespace

TOnlineAccountDialog::TOnlineAccountDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("onlineAccountDialog"));
    setWindowTitle(tr("Online Account"));
    jid_ = field(this, "accountAddress", tr("XMPP address"));
    jid_->setPlaceholderText(tr("player@example.org"));
    password_ = field(this, "accountPassword", tr("Password"));
    password_->setEchoMode(QLineEdit::Password);
    room_ = field(this, "accountRoom", tr("Lobby room"));
    auto* note =
        new QLabel(tr("The password is never written to a file of the game's: ticked, it is "
                      "kept in the desktop's keyring, where one runs; otherwise it is "
                      "asked each time. The connection is encrypted, and the server's "
                      "certificate must be trusted by this computer."),
                   this);
    note->setWordWrap(true);
    note->setObjectName(QStringLiteral("accountNote"));

    keep_ = new QCheckBox(tr("&Keep the password in the desktop's keyring"), this);
    keep_->setObjectName(QStringLiteral("accountKeep"));
    keep_->setAccessibleName(tr("Keep the password in the desktop's keyring"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Address:"), jid_);
    form->addRow(tr("&Password:"), password_);
    form->addRow(tr("Lobby &room:"), room_);
    form->addRow(QString(), keep_);
    signIn_ = new QPushButton(tr("&Sign In"), this);
    signIn_->setObjectName(QStringLiteral("accountSignIn"));
    signIn_->setAccessibleName(tr("Sign In"));
    signIn_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("accountCancel"));
    cancel->setAccessibleName(tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(signIn_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // The room needs no such connection: it affects neither its own placeholder nor the Sign In
    // button.
    connect(jid_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(password_, &QLineEdit::textChanged, this, [this] { update(); });
    connect(signIn_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    update();
}

// Clears the password, so Sign In stays disabled until one is typed or offered. The last update()
// is needed because textChanged is not emitted when a field already held the same text.
void TOnlineAccountDialog::setAccount(const std::string& jid, const std::string& room) {
    jid_->setText(toQt(jid));
    room_->setText(toQt(room));
    password_->clear();
    update();
}

// Hides QWidget::update() within this class: a plain update() here refreshes the placeholder and
// the button and requests no repaint. The address is trimmed but the password is not, since spaces
// may belong to it. While Sign In is disabled, Enter does not accept the dialog either.
void TOnlineAccountDialog::update() {
    const std::string jid = fromQt(jid_->text().trimmed());
    room_->setPlaceholderText(online::plausibleJid(jid) ? toQt(online::defaultRoom(jid))
                                                        : tr("skirmark@conference..."));
    signIn_->setEnabled(online::plausibleJid(jid) && !password_->text().isEmpty());
}

// Setting the text triggers update() through textChanged, which enables Sign In if the address is
// plausible. The box is ticked so that keepPassword() agrees with the password having come from
// the keyring.
void TOnlineAccountDialog::offerKeptPassword(const std::string& password) {
    if (password_->text().isEmpty()) {
        password_->setText(toQt(password));
        keep_->setChecked(true);
    }
}

// Empty when the player left the default room, which room() would hide by filling it in.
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

// Falls back to the same default that the placeholder shows, worked out from the address as it
// stands now.
online::TLobbyRoom TOnlineAccountDialog::room(const std::string& nick) const {
    const std::string typed = fromQt(room_->text().trimmed());
    return {typed.empty() ? online::defaultRoom(fromQt(jid_->text().trimmed())) : typed, nick};
}

// Its texts in the account dialog's context: the lobby's own words together.
bool askInvitation(QWidget* parent, const std::string& name) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("invitationBox"));
    box.setWindowTitle(QCoreApplication::translate("sk::TOnlineAccountDialog", "Invitation"));
    // Set before the text, so that a name holding tags is shown letter by letter.
    box.setTextFormat(Qt::PlainText);
    // The same sentence as lobby::invitationPrompt(), in the reader's language.
    box.setText(QCoreApplication::translate("sk::TOnlineAccountDialog", "%1 invites you to a match")
                    .arg(toQt(name)));
    QPushButton* join = box.addButton(
        QCoreApplication::translate("sk::TOnlineAccountDialog", "&Join"), QMessageBox::AcceptRole);
    join->setObjectName(QStringLiteral("invitationJoin"));
    join->setAccessibleName(QCoreApplication::translate("sk::TOnlineAccountDialog", "Join"));
    QPushButton* decline =
        box.addButton(QCoreApplication::translate("sk::TOnlineAccountDialog", "&Decline"),
                      QMessageBox::RejectRole);
    decline->setObjectName(QStringLiteral("invitationDecline"));
    decline->setAccessibleName(QCoreApplication::translate("sk::TOnlineAccountDialog", "Decline"));
    // Declining is both the default and the escape button, so a stray Enter, Escape or closing the
    // box does not join a match.
    box.setDefaultButton(decline);
    box.setEscapeButton(decline);
    box.exec();
    // The box owns both buttons, so the comparison has to happen while it still exists.
    return box.clickedButton() == join;
}

} // namespace sk
