/*
 * Drives the dialog in which a player chooses, edits or deletes the host to join. The host table
 * is the working copy: fillList shows its entries as list rows in the same order, and
 * hostListClick copies the selected entry into the detail fields. Leaving a field writes it back
 * to the table, and Connect does the same for all fields before it saves the table and closes. The
 * table is rebuilt from the settings at each showing. The detail fields lie to the right of the
 * narrow window and come into view when it is widened.
 */
#include "ui/dialogs/join2.h"

#include <QFrame>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "session/session_dialogs.h"
#include "session/settings/command_line.h"
#include "session/settings/options.h"
#include "ui/dialogs/host.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"

namespace sk {

namespace {
// Gives 264 and 491 pixels. The detail controls start at x 266, just outside the narrow width.
constexpr int narrowWidth = 272 - 8; // the window widths less the frame
constexpr int wideWidth = 499 - 8;
// A port typed is 1..9999, as the host dialog offers; one that came with the host (the lobby,
// an invitation, "/CLIENT", a remembered host) stands as it came, up to 65535.
constexpr int maxJoinPort = 9999;
constexpr int maxGivenPort = 65535;
} // namespace

Tjoin2Dlg::Tjoin2Dlg(TSettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings) {
    setObjectName(QStringLiteral("Join2Dlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setWindowTitle(tr("Choose a Host Game To Join"));
    setFixedSize(narrowWidth, 347);
    QLabel* nameLabel =
        placeLabel(*this, tr("&Your name:"), QStringLiteral("yourNameLabel"), 10, 19);
    yourNameField_ = new QLineEdit(this);
    yourNameField_->setObjectName(QStringLiteral("yourNameField"));
    yourNameField_->setGeometry(71, 16, 183, 21);
    yourNameField_->setMaxLength(static_cast<int>(maxPlayerNameChars));
    yourNameField_->setToolTip(tr("Type your real name or nickname (up to 20 characters)."));
    nameLabel->setBuddy(yourNameField_);
    fitText(*nameLabel, yourNameField_->x() - nameLabel->x() - 3);
    nameLabel->adjustSize();
    // Drawn at the wide width from the start, so the line still spans the window once the details
    // are open.
    placeBevel(*this, 0, 53, wideWidth);

    QLabel* listLabel = placeLabel(*this, tr("O&pponent:"), QStringLiteral("listLabel"), 10, 70);
    hostList_ = new QListWidget(this);
    hostList_->setObjectName(QStringLiteral("hostList"));
    hostList_->setGeometry(71, 70, 183, 134);
    hostList_->setToolTip(
        tr("Select from the hosts that you've played against before, or define a new host."));
    listLabel->setBuddy(hostList_);
    nameForReaders(*hostList_, listLabel->text().chopped(1)); // a list reads no buddy
    // This button and the next share one rectangle; showDetails and hideDetails keep exactly one
    // of them visible.
    moreBtn_ = placeButton(*this, tr("D&etails"), QStringLiteral("moreBtn"), 174, 207, 80, 23,
                           tr("Show the Internet address and port of the selected opponent. Also "
                              "lets you delete opponents from the list."));
    lessBtn_ = placeButton(*this, tr("No D&etails"), QStringLiteral("lessBtn"), 174, 207, 80, 23,
                           tr("Hide the Internet address and port of the selected opponent."));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(9, 242, 245, 53);
    auto* flyOverLabel = new QLabel(this);
    flyOverLabel->setObjectName(QStringLiteral("flyOverLabel"));
    flyOverLabel->setGeometry(17, 249, 229, 42);
    flyOverLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* flyOver = new TFlyOverTips(*this, *flyOverLabel);

    QPushButton* help = placeButton(*this, tr("&Tips"), QStringLiteral("helpBtn"), 10, 308, 56, 28,
                                    tr("Show more help on connecting to an opponent."));
    okBtn_ = placeButton(*this, tr("C&onnect"), QStringLiteral("okBtn"), 88, 308, 80, 28,
                         tr("Try to connect using these settings."));
    QPushButton* cancel = placeButton(*this, tr("&Cancel"), QStringLiteral("cancelBtn"), 174, 308,
                                      80, 28, tr("Cancel the connection process."));
    okBtn_->setDefault(true);

    // The controls from here to the delete button are created once and stay in place; widening the
    // window is all it takes to reveal them.
    QLabel* hostNameLabel =
        placeLabel(*this, tr("Opponent's &name:"), QStringLiteral("hostNameFieldLabel"), 266, 70);
    hostNameField_ = new QLineEdit(this);
    hostNameField_->setObjectName(QStringLiteral("hostNameField"));
    hostNameField_->setGeometry(266, 85, 215, 21);
    hostNameField_->setMaxLength(static_cast<int>(maxPlayerNameChars));
    hostNameField_->setToolTip(
        tr("Type the real name or nickname of your opponent. Retrieved automatically after you "
           "connect, but can be changed."));
    hostNameLabel->setBuddy(hostNameField_);
    QLabel* addressLabel =
        placeLabel(*this, tr("IP &address:"), QStringLiteral("addressLabel"), 266, 116);
    addressField_ = new QLineEdit(this);
    addressField_->setObjectName(QStringLiteral("addressField"));
    addressField_->setGeometry(266, 132, 215, 21);
    addressField_->setToolTip(
        tr("Type the Internet address of the host's computer. \"localhost\" connects to a game "
           "hosted on your own computer."));
    addressLabel->setBuddy(addressField_);
    QLabel* portLabel = placeLabel(*this, tr("Po&rt:"), QStringLiteral("portLabel"), 266, 164);
    portField_ = new TPortField(this);
    portField_->setObjectName(QStringLiteral("portField"));
    portField_->setGeometry(266, 180, 56, 22);
    // Zero is allowed in the field so that an entry without a port can be shown as it is;
    // OkBtnClick refuses it, since its check starts at 1.
    portField_->setRange(0, maxJoinPort);
    portField_->setValue(defaultPort);
    portField_->setToolTip(
        tr("Enter the Internet port number of the host game. Usually > 1024. You do not normally "
           "need to change this."));
    portLabel->setBuddy(portField_);
    defaultBtn_ = placeButton(*this, tr("&Set To Default"), QStringLiteral("defaultBtn"), 324, 180,
                              87, 22, tr("Set the port to Skirmark's default of 2222."));
    deleteBtn_ = placeButton(*this, tr("&Delete"), QStringLiteral("deleteBtn"), 431, 180, 50, 22,
                             tr("Remove this host from the list."));

    for (QWidget* w : std::initializer_list<QWidget*>{
             yourNameField_, hostList_, hostList_->viewport(), moreBtn_, lessBtn_, help, okBtn_,
             cancel, hostNameField_, addressField_, portField_, defaultBtn_, deleteBtn_}) {
        flyOver->watch(*w);
    }
    // The mouse over a list is over its viewport, a widget of its own, which therefore needs the
    // tip too and is watched separately above.
    hostList_->viewport()->setToolTip(hostList_->toolTip());
    // Follows the current row and not the mouse, so moving with the arrow keys fills the fields
    // too. Changes that fillList causes itself are ignored.
    connect(hostList_, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) {
            hostListClick();
        }
    });
    connect(hostList_, &QListWidget::itemDoubleClicked, this, &Tjoin2Dlg::hostListDblClick);
    connect(yourNameField_, &QLineEdit::textChanged, this, &Tjoin2Dlg::updateConnectButton);
    connect(hostNameField_, &QLineEdit::textChanged, this, &Tjoin2Dlg::updateConnectButton);
    connect(addressField_, &QLineEdit::textChanged, this, &Tjoin2Dlg::updateConnectButton);
    // textEdited is sent for the user's typing but not for setText, so filling the field from the
    // table does not count as an edit.
    connect(hostNameField_, &QLineEdit::textEdited, this, [this] { hostNameEdited_ = true; });
    connect(hostNameField_, &QLineEdit::editingFinished, this, &Tjoin2Dlg::hostNameFieldExit);
    connect(addressField_, &QLineEdit::editingFinished, this, &Tjoin2Dlg::addressFieldExit);
    connect(portField_, &QSpinBox::editingFinished, this, &Tjoin2Dlg::portFieldExit);
    connect(defaultBtn_, &QPushButton::clicked, this, &Tjoin2Dlg::defaultBtnClick);
    connect(deleteBtn_, &QPushButton::clicked, this, &Tjoin2Dlg::deleteBtnClick);
    connect(moreBtn_, &QPushButton::clicked, this, &Tjoin2Dlg::showDetails);
    connect(lessBtn_, &QPushButton::clicked, this, &Tjoin2Dlg::hideDetails);
    connect(okBtn_, &QPushButton::clicked, this, &Tjoin2Dlg::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &Tjoin2Dlg::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (onTips) {
            onTips();
        }
    });
    hideDetails();
}

std::string Tjoin2Dlg::playerName() const {
    return fromQt(yourNameField_->text());
}

// Spaces around a pasted address are dropped here, so the table and the Connect check both see it
// without them.
std::string Tjoin2Dlg::address() const {
    return fromQt(addressField_->text().trimmed());
}

std::uint16_t Tjoin2Dlg::port() const {
    return static_cast<std::uint16_t>(portField_->value());
}

// The row number is also the index into the table's entries; it is -1 when no row is current.
int Tjoin2Dlg::selectedLine() const {
    return hostList_->currentRow();
}

void Tjoin2Dlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Has to come before loadJoinSettings, which may open the details for the last entry; the
    // other way round they would be hidden again at once.
    hideDetails();
    centreOver(*this, mainWindow);
    loadJoinSettings();
    // Loading can leave the focus in the address field, so the name field takes it afterwards.
    yourNameField_->setFocus();
    okBtn_->setDefault(true);
    deleteBtn_->setEnabled(false);
    updateDeleteButton();
    updateConnectButton();
}

void Tjoin2Dlg::loadJoinSettings() {
    const std::string name = loadYourName(settings_);
    if (!name.empty()) {
        yourNameField_->setText(toQt(name));
    }
    // The three messenger callbacks are optional; without them the mode is none, the address empty
    // and the port 0.
    const TConnectionMode mode = connectionMode ? connectionMode() : TConnectionMode::none;
    // Starting from an empty table drops entries and unsaved edits left from an earlier showing.
    hosts_ = THostTable();
    hosts_.loadHosts(settings_);
    // Added after the stored hosts, because hostListClick gives the last entry the placeholder's
    // treatment, and before the initial selection, so that it can be chosen too.
    hosts_.addPlaceholderHost(mode, messengerAddress ? messengerAddress() : std::string(),
                              messengerPort ? messengerPort() : std::uint16_t{0});
    hosts_.selectInitialHost(settings_, mode);
    fillList();
    hostListClick();
}

void Tjoin2Dlg::fillList() {
    // Clearing the list and setting its row send currentRowChanged, which would make hostListClick
    // act on a half-built list. Both callers run hostListClick themselves once the list is
    // complete.
    filling_ = true;
    hostList_->clear();
    for (const THostEntry& host : hosts_.entries()) {
        // A name from the peer, shown as plain text; the two entries of the game's own words
        // in the reader's language.
        const QString shown = host.name == newHostName         ? tr("(new host)")
                              : host.name == messengerHostName ? tr("(host from messenger)")
                                                               : toQt(host.name);
        hostList_->addItem(shown);
    }
    hostList_->setCurrentRow(static_cast<int>(hosts_.selected()));
    filling_ = false;
}

// Makes the current row the table's selection and loads that entry into the fields, with editing
// locked or opened to suit it. With no current row it leaves everything as it is.
void Tjoin2Dlg::hostListClick() {
    const int line = selectedLine();
    if (line < 0) {
        return;
    }
    // Must precede canEditSelected and updateDeleteButton below, which ask about the table's
    // selection and not the list's.
    hosts_.select(static_cast<std::size_t>(line));
    const THostEntry& host = hosts_.entries()[static_cast<std::size_t>(line)];
    // A placeholder's name may be longer than a typed one: it is shown whole.
    hostNameField_->setMaxLength(
        std::max(static_cast<int>(maxPlayerNameChars), static_cast<int>(toQt(host.name).size())));
    hostNameField_->setText(toQt(host.name));
    // Clears an edit made to the previously selected host, so that it cannot cause a rename of
    // this one.
    hostNameEdited_ = false;
    addressField_->setText(toQt(host.address));
    // Kept for OkBtnClick, which accepts a port above 9999 if it is still the one the host came
    // with.
    cameWith_ = host.port;
    // A host on 40000 widens the range to 0..40000, one on 2222 leaves it at 0..9999. The range
    // goes first because setValue clamps to it.
    portField_->setRange(0, std::max<int>(maxJoinPort, host.port)); // never cut to 9999
    portField_->setValue(host.port);
    const bool last = static_cast<std::size_t>(line) + 1 == hosts_.entries().size();
    const bool editable = hosts_.canEditSelected();
    hostNameField_->setEnabled(editable);
    addressField_->setEnabled(editable);
    portField_->setEnabled(editable);
    defaultBtn_->setEnabled(editable);
    addressField_->setPlaceholderText({});
    if (last) {
        const bool messenger =
            connectionMode && connectionMode() == TConnectionMode::joinFromMessenger;
        // The messenger's address is locked; a messenger that gave none leaves it to the user.
        const bool given = messenger && !host.address.empty();
        // Overrides the general rule above for the last entry: its address is open to typing
        // unless the messenger supplied one.
        addressField_->setEnabled(!given);
        if (messenger && !given) {
            addressField_->setPlaceholderText(tr("No address from the messenger"));
        }
        // The address still has to be typed, so the details are opened and the cursor is put where
        // it is needed.
        if (!given) {
            showDetails();
            addressField_->setFocus();
        }
    }
    updateDeleteButton();
    updateConnectButton();
}

void Tjoin2Dlg::hostListDblClick() {
    // The button's state is kept current by updateConnectButton, so a double click on a host that
    // is not ready to join does nothing.
    if (okBtn_->isEnabled()) {
        OkBtnClick();
    }
}

void Tjoin2Dlg::hostNameFieldExit() {
    const int line = selectedLine();
    if (line < 0 || !hosts_.canEditSelected() || !hostNameEdited_) {
        return; // an untouched name stays as it is, a placeholder's included
    }
    hosts_.renameSelected(fromQt(hostNameField_->text()));
    if (QListWidgetItem* item = hostList_->item(line)) {
        // The name is read back from the table and not from the field, so the row shows what is
        // actually stored.
        item->setText(toQt(hosts_.entries()[static_cast<std::size_t>(line)].name));
    }
}

void Tjoin2Dlg::addressFieldExit() {
    hosts_.setSelectedAddress(address());
}

void Tjoin2Dlg::portFieldExit() {
    hosts_.setSelectedPort(port());
}

void Tjoin2Dlg::defaultBtnClick() {
    portField_->setValue(defaultPort);
    // setValue from code sends no editingFinished, so the table is updated by hand.
    portFieldExit();
}

void Tjoin2Dlg::deleteBtnClick() {
    // Checked again here because this method can also be called without the button.
    if (!hosts_.canDeleteSelected()) {
        return;
    }
    hosts_.deleteSelected();
    // Deleting shifts the entries and may move the selection, so the list is rebuilt to keep rows
    // and entries matched, and the fields are then reloaded from whichever entry is now selected.
    fillList();
    hostListClick();
}

void Tjoin2Dlg::showDetails() {
    detailsShown_ = true;
    setFixedSize(wideWidth, 347);
    moreBtn_->hide();
    lessBtn_->show();
}

void Tjoin2Dlg::hideDetails() {
    detailsShown_ = false;
    setFixedSize(narrowWidth, 347);
    lessBtn_->hide();
    moreBtn_->show();
}

void Tjoin2Dlg::updateDeleteButton() {
    deleteBtn_->setEnabled(hosts_.canDeleteSelected());
}

// Runs on every change of the name, opponent and address fields and after each selection. The port
// takes no part; a bad one is reported when Connect is pressed.
void Tjoin2Dlg::updateConnectButton() {
    okBtn_->setEnabled(joinConnectAllowed(fromQt(yourNameField_->text()), selectedLine() >= 0,
                                          fromQt(hostNameField_->text()), address()));
}

// Reached from the button and from a double click in the list. It checks everything first, then
// moves the fields into the table, saves it and closes.
void Tjoin2Dlg::OkBtnClick() {
    updateConnectButton();
    if (!okBtn_->isEnabled()) {
        return;
    }
    // A host that came with 40000 passes while the field still reads 40000, as the limit is then
    // 65535. Changed to 40001 it counts as typed, the limit is 9999 and it is refused. A host on
    // 2222 is held to 9999 either way.
    const bool asItCame =
        cameWith_ > maxJoinPort && portField_->text().trimmed() == QString::number(cameWith_);
    const QString problem =
        portProblem(portField_->text(), 1, asItCame ? maxGivenPort : maxJoinPort);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        // The port field may be out of sight in the narrow window, so the details are opened
        // before it gets the focus.
        showDetails();
        portField_->setFocus();
        portField_->selectAll();
        return;
    }
    // The fields' last edits count even when the focus never left them.
    hostNameFieldExit();
    addressFieldExit();
    // portFieldExit reads the spin box's value, so the typed text has to be turned into that value
    // first.
    portField_->interpretText();
    portFieldExit();
    // A failed save brings up a notice but does not stop the join; the dialog still closes with
    // OK.
    if (!hosts_.saveHosts(settings_, playerName())) {
        QMessageBox::information(this, windowTitle(), toQt(std::string(hostListFullText)));
    }
    done(dialog_results::ok);
}

// Escape and closing the window come here too. Nothing is saved, and the next showing loads the
// table afresh from the settings.
void Tjoin2Dlg::reject() {
    done(dialog_results::cancel);
}

// Keys that are not the help key go on to QDialog, whose handling of Escape and Enter the dialog
// relies on.
void Tjoin2Dlg::keyPressEvent(QKeyEvent* event) {
    if (!helpKey(*event, onTips)) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace sk
