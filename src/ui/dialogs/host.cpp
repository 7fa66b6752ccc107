/*
 * Drives the dialog in which a player gets ready to host a game, with helpers that list this
 * computer's addresses and judge a typed port. Each showing reloads the name, port and router
 * choice from the settings and puts the port to the router. Later changes to the port or the
 * checkbox go through askRouter, and the router's answer returns by signal to showRouterState.
 * Connect checks the port as typed, stores the settings and closes with OK, while cancelling
 * closes the router's port. The router object is optional and should be set before the dialog is
 * shown, because setting it asks nothing by itself.
 */
#include "ui/dialogs/host.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSpinBox>

#include "session/router_port.h"
#include "session/session_dialogs.h"
#include "session/settings/options.h"
#include "ui/support/dialog_support.h"
#include "ui/support/plain_text.h"

namespace sk {

QString reachableAddresses() {
    QStringList found;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& nic : interfaces) {
        const auto flags = nic.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QHostAddress ip = entry.ip();
            // A link-local address needs its interface named to be reached from elsewhere.
            if (ip.isLoopback() || ip.isLinkLocal() || ip.isNull()) {
                continue;
            }
            const QString text = ip.toString();
            // The same address can turn up on more than one interface; it is listed once, at its
            // first place.
            if (!found.contains(text)) {
                found << text;
            }
        }
    }
    return found.isEmpty() ? QStringLiteral("localhost") : found.join(QStringLiteral(", "));
}

// Surrounding spaces are ignored, and empty text, letters or a number too big for an int fail the
// conversion. With a range of 1 to 9999, " 2222 " gives an empty answer, while "12a" and "10000"
// give the message.
QString portProblem(const QString& text, int lowest, int highest) {
    bool number = false;
    const int value = text.trimmed().toInt(&number);
    if (number && value >= lowest && value <= highest) {
        return {};
    }
    // A free function has no tr() of its own, so the dialog's translation context is named by
    // hand.
    return QCoreApplication::translate(
               "sk::THostDlg",
               "\"%1\" is not a port this game can use.\nPlease enter a port number "
               "from %2 to %3.")
        .arg(text.trimmed())
        .arg(lowest)
        .arg(highest);
}

namespace {

// The rows the router's checkbox and its answer take below the port.
constexpr int routerRows = 90;

} // namespace

// Every control gets the dialog or the panel as its Qt parent, which deletes it; the member
// pointers own nothing. Positions are fixed pixels, and whatever lies below the router's rows is
// moved down by routerRows, giving a height of 251 + 90 = 341.
THostDlg::THostDlg(TSettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings) {
    setObjectName(QStringLiteral("HostDlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setWindowTitle(tr("Host Settings"));
    setFixedSize(365, 251 + routerRows);
    QLabel* nameLabel =
        placeLabel(*this, tr("&Your name:"), QStringLiteral("yourNameLabel"), 20, 19);
    yourNameField_ = new QLineEdit(this);
    yourNameField_->setObjectName(QStringLiteral("yourNameField"));
    yourNameField_->setGeometry(81, 16, 183, 21);
    yourNameField_->setMaxLength(static_cast<int>(maxPlayerNameChars));
    yourNameField_->setToolTip(
        tr("Type your real name or nickname (up to 20 characters). Used by the other player to "
           "connect to you easily in future games."));
    nameLabel->setBuddy(yourNameField_);
    fitText(*nameLabel, yourNameField_->x() - nameLabel->x() - 3);
    nameLabel->adjustSize();

    auto* connPanel = new QFrame(this);
    connPanel->setObjectName(QStringLiteral("connPanel"));
    connPanel->setFrameShape(QFrame::Panel);
    connPanel->setFrameShadow(QFrame::Sunken);
    // Controls inside the panel are placed relative to its corner. It is 86 + 90 = 176 high, and
    // the lowest control, the internet address text, ends at 100 + 68 = 168.
    connPanel->setGeometry(10, 62, 346, 86 + routerRows);
    // A child of the dialog, not of the panel, and created after it, so it lies on top across the
    // panel's upper edge at y 62. The filled background hides the border line behind the words.
    auto* typeLabel = new QLabel(tr(" Internet Connection "), this);
    typeLabel->setObjectName(QStringLiteral("connTypeLabel"));
    typeLabel->setAutoFillBackground(true);
    typeLabel->move(17, 51);
    typeLabel->adjustSize();
    const QLabel* addressLabel =
        placeLabel(*connPanel, tr("Your IP address:"), QStringLiteral("addressLabel"), 12, 24);
    addressValueEdit_ = new QLineEdit(connPanel);
    addressValueEdit_->setObjectName(QStringLiteral("addressValueEdit"));
    // The value starts a few pixels past the label's text, whatever width the font gives it.
    const int valueX = addressLabel->geometry().right() + 5;
    // The width is what remains up to x 341, so the right edge stays put however wide the label
    // is: a start at 100 gives a width of 241.
    addressValueEdit_->setGeometry(valueX, 21, 341 - valueX, 21);
    addressValueEdit_->setReadOnly(true);
    // The name for screen readers is the label's text without its last character, the colon.
    nameForReaders(*addressValueEdit_, addressLabel->text().chopped(1));
    addressValueEdit_->setFrame(false);
    addressValueEdit_->setStyleSheet(QStringLiteral("background: transparent;"));
    addressValueEdit_->setToolTip(
        tr("Your computer's Internet address, for your opponent to type in. It reads "
           "\"localhost\" when this computer is not connected to a network."));
    QLabel* portLabel =
        placeLabel(*connPanel, tr("Listen to &port:"), QStringLiteral("portLabel"), 12, 52);
    portField_ = new TPortField(connPanel);
    portField_->setObjectName(QStringLiteral("portField"));
    portField_->setGeometry(97, 47, 56, 22);
    // The range comes before the value because setValue clamps to the range in force at that
    // moment.
    portField_->setRange(minHostPort, maxHostPort);
    portField_->setValue(defaultPort);
    portField_->setToolTip(
        tr("Enter the Internet port number to monitor for incoming connections. Usually > 1024. "
           "You do not normally need to change this."));
    portLabel->setBuddy(portField_);
    QPushButton* defaults =
        placeButton(*connPanel, tr("&Set To Default"), QStringLiteral("defaultBtn"), 167, 47, 87,
                    22, tr("Set the port to Skirmark's default of 2222."));

    openRouterPortBox_ = new QCheckBox(tr("Open the port on my &router"), connPanel);
    openRouterPortBox_->setObjectName(QStringLiteral("openRouterPortBox"));
    openRouterPortBox_->setGeometry(12, 78, 329, 20);
    openRouterPortBox_->setToolTip(
        tr("Ask your router to forward the port to you, so that players on the internet can "
           "join. It is closed when you stop hosting."));
    nameForReaders(*openRouterPortBox_, openRouterPortBox_->text());
    internetValue_ = new QLabel(connPanel);
    internetValue_->setObjectName(QStringLiteral("internetAddressLabel"));
    internetValue_->setGeometry(12, 100, 329, 68);
    internetValue_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    internetValue_->setWordWrap(true);
    internetValue_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nameForReaders(*internetValue_, tr("Your address on the internet"));
    internetValue_->setToolTip(tr("The address a player on the internet joins you at, as your "
                                  "router told it. Select it to copy it."));

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(9, 160 + routerRows, 347, 39);
    auto* flyOverLabel = new QLabel(this);
    flyOverLabel->setObjectName(QStringLiteral("flyOverLabel"));
    flyOverLabel->setGeometry(17, 167 + routerRows, 329, 29);
    flyOverLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* flyOver = new TFlyOverTips(*this, *flyOverLabel);

    QPushButton* help =
        placeButton(*this, tr("&Tips"), QStringLiteral("helpBtn"), 10, 212 + routerRows, 80, 28,
                    tr("Show more help on connecting to an opponent."));
    okBtn_ =
        placeButton(*this, tr("C&onnect"), QStringLiteral("okBtn"), 177, 212 + routerRows, 80, 28,
                    tr("Start listening for an incoming connection using these settings."));
    QPushButton* cancel =
        placeButton(*this, tr("&Cancel"), QStringLiteral("cancelBtn"), 275, 212 + routerRows, 80,
                    28, tr("Cancel the connection process."));
    okBtn_->setDefault(true);
    // The list's type is spelled out because the elements are pointers to different widget
    // classes, from which no common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{yourNameField_, addressValueEdit_, portField_,
                                                      defaults, help, okBtn_, cancel, connPanel,
                                                      openRouterPortBox_, internetValue_}) {
        flyOver->watch(*w);
    }
    connect(yourNameField_, &QLineEdit::textChanged, this, &THostDlg::yourNameFieldChange);
    connect(defaults, &QPushButton::clicked, this, &THostDlg::defaultBtnClick);
    connect(openRouterPortBox_, &QCheckBox::toggled, this, &THostDlg::openRouterPortChange);
    // editingFinished comes on Return or when the field loses focus, so the router is not asked
    // about every digit on the way to a full port number.
    connect(portField_, &QSpinBox::editingFinished, this, &THostDlg::askRouter);
    connect(okBtn_, &QPushButton::clicked, this, &THostDlg::okBtnClick);
    connect(cancel, &QPushButton::clicked, this, &THostDlg::reject);
    // onTips is looked up at the click, so it may be set after construction; left unset, the
    // button does nothing.
    connect(help, &QPushButton::clicked, this, [this] {
        if (onTips) {
            onTips();
        }
    });
}

std::string THostDlg::playerName() const {
    return fromQt(yourNameField_->text());
}

// Gives the spin box's value, which can lag behind text still being typed; okBtnClick has the text
// interpreted before it closes the dialog.
std::uint16_t THostDlg::port() const {
    return static_cast<std::uint16_t>(portField_->value());
}

// Runs at each showing, so a reused dialog starts again from the stored settings. An empty stored
// name leaves the field as it was.
void THostDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOver(*this, mainWindow);
    addressValueEdit_->setText(reachableAddresses());
    // Must be set before askRouter below, since showRouterState builds its text from this list.
    ipv6_ = ipv6Given_.value_or(globalIpv6Addresses());
    // setText leaves the cursor at the end, which would scroll a long list to its tail; this
    // brings the first address into view.
    addressValueEdit_->setCursorPosition(0);
    const std::string name = loadYourName(settings_);
    if (!name.empty()) {
        yourNameField_->setText(toQt(name));
    }
    portField_->setValue(loadHostPort(settings_));
    // Without the blocker, setChecked would run openRouterPortChange, which writes the value just
    // read back to the settings and asks the router a second time.
    const QSignalBlocker quiet(openRouterPortBox_);
    openRouterPortBox_->setChecked(loadOpenRouterPort(settings_));
    askRouter();
    yourNameField_->setFocus();
    okBtn_->setDefault(true);
    // textChanged is not sent when the text stays the same, as with a name that is still empty, so
    // the button's state is set here directly.
    yourNameFieldChange();
}

void THostDlg::yourNameFieldChange() {
    okBtn_->setEnabled(!yourNameField_->text().isEmpty());
}

void THostDlg::defaultBtnClick() {
    portField_->setValue(defaultPort);
    // setValue from code sends no editingFinished, so the new port has to be put to the router
    // here.
    askRouter();
}

void THostDlg::setRouterPort(TRouterPort* routerPort) {
    routerPort_ = routerPort;
    if (routerPort_) {
        connect(routerPort_, &TRouterPort::changed, this, &THostDlg::showRouterState);
    }
}

// The choice is stored at once and not at Connect, so cancelling the dialog does not take it back.
void THostDlg::openRouterPortChange(bool on) {
    saveOpenRouterPort(settings_, on);
    askRouter();
}

// Asks the router for the port in the field (off: removes what was asked). The question runs
// off the event thread; its answer comes back through showRouterState.
void THostDlg::askRouter() {
    if (!routerPort_) {
        return;
    }
    // Passed on before the port is looked at, so that clearing the box takes effect even while the
    // field holds an unusable port.
    routerPort_->setEnabled(openRouterPortBox_->isChecked());
    // Judges the text and not the spin box's value, so a half-typed or out-of-range number is
    // never sent to the router.
    if (portProblem(portField_->text(), minHostPort, maxHostPort).isEmpty()) {
        routerPort_->open(static_cast<std::uint16_t>(portField_->text().trimmed().toInt()));
    }
    // Shows the present state straight away; the changed signal refreshes it when the answer
    // arrives.
    showRouterState();
}

void THostDlg::showRouterState() {
    if (routerPort_) {
        internetValue_->setText(toQt(routerStateText(routerPort_->state(), ipv6_)));
        internetValue_->setAccessibleDescription(internetValue_->text()); // read beside its name
    }
}

void THostDlg::okBtnClick() {
    // Repeats the button's own condition, because this method is public and can be called without
    // the button.
    if (yourNameField_->text().isEmpty()) {
        return;
    }
    // The raw text is checked before interpretText, which may replace unusable text with some
    // valid number and so hide the mistake. On a refusal nothing is stored and the dialog stays
    // open with the port selected for retyping.
    const QString problem = portProblem(portField_->text(), minHostPort, maxHostPort);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, tr("Host Settings"), problem);
        portField_->setFocus();
        portField_->selectAll();
        return;
    }
    // Brings value() in line with the text just accepted; the next line saves that value, and
    // port() hands it to the caller.
    portField_->interpretText();
    saveHostSettings(settings_, playerName(), portField_->value());
    done(dialog_results::ok);
}

// Escape and closing the window arrive here as well as the Cancel button, so each of them gives up
// the router's port. On OK it is left alone, as the hosting is about to need it.
void THostDlg::reject() {
    if (routerPort_) {
        routerPort_->close(); // not hosting after all
    }
    done(dialog_results::cancel);
}

// The help key gets the first look; other keys go on to QDialog, which turns Escape into reject
// and Enter into a press of the default button.
void THostDlg::keyPressEvent(QKeyEvent* event) {
    if (!helpKey(*event, onTips)) {
        QDialog::keyPressEvent(event);
    }
}

} // namespace sk
