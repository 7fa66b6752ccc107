/*
 * Offers the start choices: help, a game against the computer, hosting, joining, a replay, the
 * lobby or quitting. Clicks, caption clicks and letter keys meet in the same handler methods,
 * which pass the choice on through callbacks. The choices that may open further windows share the
 * flag choosing_, so a second one can't begin while the first is still running. The computer's
 * skill is kept under its untranslated name and can be changed by menu, arrow keys or screen
 * reader. Quitting, closing the window and picking a replay end the dialog from here with a result
 * code.
 */
#include "ui/dialogs/welcome.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTimer>

#include <algorithm>
#include <array>

#include "session/session_dialogs.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/support/dialog_support.h"

namespace sk {

namespace {

// A caption label drawn in three dimensions: the text in its highlight one pixel up and
// left of the text in its colour. A click on the words is a click on their button.
class TRaisedLabel : public QLabel {
public:
    // Keeps a reference to the button, which therefore has to outlive the label; addChoice gives
    // both the same parent.
    TRaisedLabel(const QString& text, QColor colour, QColor highlight, QPushButton& button,
                 QWidget* parent)
        : QLabel(text, parent), colour_(colour), highlight_(highlight), button_(button) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        // Acts like a button: the click counts only if the left button is released inside the
        // label, so dragging off the words cancels it. A disabled button isn't clicked.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            button_.isEnabled()) {
            button_.click();
        }
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        // One pixel is left free on every side so that the copy shifted up and left, or down and
        // right, isn't clipped.
        const QRect area = rect().adjusted(1, 1, -1, -1);
        if (isEnabled()) {
            painter.setPen(highlight_);
            painter.drawText(area.translated(-1, -1), flags, text());
            painter.setPen(colour_);
        } else {
            // The disabled look puts white one pixel down and right, under text in the palette's
            // disabled colour, which reads as engraved rather than raised.
            painter.setPen(Qt::white);
            painter.drawText(area.translated(1, 1), flags, text());
            painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
        }
        painter.drawText(area, flags, text());
    }

private:
    QColor colour_;
    QColor highlight_;
    QPushButton& button_;
};

// The square picture of a button, or a plain face in its colour while the picture is
// missing (a build without the pictures).
// The picture of each choice in the graphics folder.
const char* welcomePictureOf(const QString& button) {
    // The button's object name is the key, so renaming a button changes its picture. Any name not
    // listed gets the quit picture.
    if (button == QLatin1String("helpBtn")) {
        return windowPictures::welcomeHelp;
    }
    if (button == QLatin1String("computerBtn")) {
        return windowPictures::welcomeComputer;
    }
    if (button == QLatin1String("hostBtn")) {
        return windowPictures::welcomeHost;
    }
    if (button == QLatin1String("joinBtn")) {
        return windowPictures::welcomeJoin;
    }
    return windowPictures::welcomeQuit;
}

QIcon choiceIcon(const QString& name, const QColor& colour) {
    const QPixmap picture = graphicsPicture(QString::fromLatin1(welcomePictureOf(name)));
    if (!picture.isNull()) {
        return QIcon(picture);
    }
    // The plain face has the 40 by 40 size that addChoice sets for icons, so the layout is the
    // same with or without pictures.
    QPixmap face(40, 40);
    face.fill(colour);
    return QIcon(face);
}

// The stored names; the dialog shows each translated.
constexpr std::array<const char*, 3> skillNames{QT_TRANSLATE_NOOP("sk::TWelcomeDlg", "Novice"),
                                                QT_TRANSLATE_NOOP("sk::TWelcomeDlg", "Average"),
                                                QT_TRANSLATE_NOOP("sk::TWelcomeDlg", "Expert")};

// A screen reader's view of the skill label: a combo box named for the skill, its value the
// skill shown, whose menu its action opens.
class TSkillAccessible : public QAccessibleWidget {
public:
    explicit TSkillAccessible(TSkillLabel* label)
        : QAccessibleWidget(label, QAccessible::ComboBox), label_(label) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            // The value is the translated skill alone, without the "Computer's skill" wording that
            // the label displays.
            return label_->skill();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {showMenuAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action != showMenuAction()) {
            QAccessibleWidget::doAction(action);
        } else if (label_->onOpen) {
            // The menu runs a loop of its own: not inside the reader's call.
            QTimer::singleShot(0, label_, [label = label_] { label->onOpen(); });
        }
    }

private:
    TSkillLabel* label_;
};

} // namespace

TSkillLabel::TSkillLabel(QWidget* parent) : QLabel(parent) {
    // Qt keeps each factory once, however often it is installed. however often it is installed.
    QAccessible::installFactory(readingOf<TSkillLabel, TSkillAccessible>);
    // A QLabel takes no focus by default. Without this, neither Tab nor a click would bring the
    // keys to it.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Computer's skill"));
}

// Stores the name that the accessible value returns, then announces the change, since a screen
// reader wouldn't otherwise learn of it. The visible text is set separately by setComputerSkill.
void TSkillLabel::setSkill(const QString& skill) {
    skill_ = skill;
    QAccessibleValueChangeEvent changed(this, skill);
    QAccessible::updateAccessibility(&changed);
}

void TSkillLabel::keyPressEvent(QKeyEvent* event) {
    const int k = event->key();
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    // Alt+Down has to be tested before the plain arrows below, or it would count as a step. These
    // keys are consumed here, so Enter on the label opens the menu and doesn't press the dialog's
    // default button.
    if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F4 ||
        (alt && k == Qt::Key_Down)) {
        if (onOpen) {
            onOpen();
        }
        return;
    }
    if (k == Qt::Key_Up || k == Qt::Key_Left || k == Qt::Key_Down || k == Qt::Key_Right) {
        if (onStep) {
            // Up and Left go back one skill, Down and Right go forward one.
            onStep(k == Qt::Key_Up || k == Qt::Key_Left ? -1 : 1);
        }
        return;
    }
    QLabel::keyPressEvent(event); // the dialog's own keys
}

// The text drawn as a label without focus draws it (a focusable QLabel lays it out through a
// text control, a pixel higher), framed while the label has the keys.
void TSkillLabel::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOption look;
    look.initFrom(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    painter.drawItemText(room, static_cast<int>(alignment()) | Qt::TextForceLeftToRight,
                         look.palette, isEnabled(), text(), foregroundRole());
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}

TWelcomeDlg::TWelcomeDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("WelcomeDlg"));
    setFont(arialPx(11)); // the dialogs' small sans-serif face, inherited by every control
    setWindowTitle(tr("Welcome to Skirmark"));
    setFixedSize(332, 348);
    const QColor olive(128, 128, 0), purple(128, 0, 128), blue(0, 0, 255), maroon(128, 0, 0);
    QPushButton* help = addChoice(QStringLiteral("helpBtn"), 14, tr("&What Is Skirmark?"),
                                  tr("Help on how to play"), olive, QColor(255, 255, 0));
    // Created before its row because addChoice takes it as the second line of the computer choice
    // instead of making a label of its own.
    computerSkill_ = new TSkillLabel(this);
    computerBtn_ =
        addChoice(QStringLiteral("computerBtn"), 92, tr("&Play Against The Computer"),
                  tr("Computer's skill:  %1").arg(tr("Average")), purple, purple, computerSkill_);
    QPushButton* host =
        addChoice(QStringLiteral("hostBtn"), 152, tr("&Host A Two-Player Game"),
                  tr("Start a game that another person can join"), purple, QColor(255, 0, 255));
    QPushButton* join =
        addChoice(QStringLiteral("joinBtn"), 212, tr("&Join A Two-Player Game"),
                  tr("Play in a game hosted by another person"), blue, QColor(0, 255, 255));
    QPushButton* quit = addChoice(QStringLiteral("quitBtn"), 288, tr("&Quit"), tr("Exit Skirmark"),
                                  maroon, QColor(255, 0, 0));
    QPushButton* replay = placeButton(*this, tr("&Open Replay..."), QStringLiteral("openReplayBtn"),
                                      217, 282, 100, 25);
    replay->setToolTip(tr("Watch a saved match again"));
    nameForReaders(*replay, replay->text());
    connect(replay, &QPushButton::clicked, this, &TWelcomeDlg::openReplayBtnClick);
    QPushButton* lobby =
        placeButton(*this, tr("&Lobby..."), QStringLiteral("lobbyBtn"), 217, 312, 100, 25);
    lobby->setToolTip(tr("Find an opponent in the online lobby, or sign in to it first"));
    nameForReaders(*lobby, lobby->text(), lobby->toolTip());
    connect(lobby, &QPushButton::clicked, this, &TWelcomeDlg::lobbyBtnClick);
    placeBevel(*this, 13, 76, 304);
    placeBevel(*this, 13, 273, 304);

    // Without this call Tab would follow the order of creation, in which the skill label comes
    // before its button.
    setTabOrder(computerBtn_, computerSkill_); // Tab goes from the choice to its skill
    computerSkill_->setCursor(Qt::PointingHandCursor);
    computerSkill_->setToolTip(tr("Click (or press S) to change the computer's skill"));
    computerSkill_->installEventFilter(this);
    computerSkill_->onOpen = [this] { chooseSkill(); };
    computerSkill_->onStep = [this](int step) { stepSkill(step); };
    // Called once the button and the label both exist, as it writes to both. It doesn't report the
    // skill through onSkillChosen.
    setComputerSkill(skill_);
    computerBtn_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click on the button opens the same menu. The click position isn't used; the menu
    // appears under the skill label.
    connect(computerBtn_, &QWidget::customContextMenuRequested, this, &TWelcomeDlg::chooseSkill);
    connect(computerBtn_, &QPushButton::clicked, this, &TWelcomeDlg::computerBtnClick);

    connect(help, &QPushButton::clicked, this, &TWelcomeDlg::helpBtnClick);
    connect(host, &QPushButton::clicked, this, &TWelcomeDlg::hostBtnClick);
    connect(join, &QPushButton::clicked, this, &TWelcomeDlg::joinBtnClick);
    connect(quit, &QPushButton::clicked, this, &TWelcomeDlg::quitBtnClick);
    host->setDefault(true);
    help->setFocus();
}

// Places one choice: the picture button at the left, the large caption beside it and a smaller
// line below. For y = 92 the caption starts at 94 and the second line at 120. The click isn't
// connected here; the constructor does that with the returned button.
QPushButton* TWelcomeDlg::addChoice(const QString& name, int y, const QString& caption,
                                    const QString& subCaption, const QColor& colour,
                                    const QColor& highlight, QLabel* sub) {
    QPushButton* button = placeButton(*this, QString(), name, 13, y, 48, 48);
    button->setIcon(choiceIcon(name, colour));
    button->setIconSize(QSize(40, 40));
    // The picture's button reads as its words, and what they do as its description.
    nameForReaders(*button, caption, subCaption);
    auto* label = new TRaisedLabel(caption, colour, highlight, *button, this);
    label->setObjectName(name + QStringLiteral("Label"));
    label->setFont(arialPx(19));
    label->setGeometry(75, y + 2, 252, 26);
    nameForReaders(*label, caption);
    fitText(*label, 248);
    // A label handed in is prepared like one made by placeLabel, so the font and fitting steps
    // after this serve both cases.
    if (sub) {
        sub->setText(subCaption);
        sub->setObjectName(name + QStringLiteral("SubLabel"));
        sub->move(75, y + 28);
        sub->adjustSize(); // as placeLabel does
    } else {
        sub = placeLabel(*this, subCaption, name + QStringLiteral("SubLabel"), 75, y + 28);
    }
    sub->setFont(arialPx(13));
    fitText(*sub, 252);
    // The size is taken again because the font has changed since the label was first sized.
    sub->adjustSize();
    return button;
}

void TWelcomeDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOver(*this, mainWindow);
    if (onShown) {
        onShown();
    }
}

// Doesn't look at choosing_, so help can be asked for while another choice is still open.
void TWelcomeDlg::helpBtnClick() {
    if (onHelp) {
        onHelp();
    }
}

void TWelcomeDlg::computerBtnClick() {
    // The callback may run an event loop of its own, in which the buttons and keys could call a
    // handler again. The flag makes such a second choice do nothing. This method doesn't close the
    // dialog itself.
    if (onComputer && !choosing_) {
        choosing_ = true;
        onComputer();
        choosing_ = false;
    }
}

// Sets the skill everywhere it appears: the stored name, the label, its accessible value and the
// button's description. skill_ keeps the untranslated name, as stepSkill and the menu compare
// against that. A name without a translation is shown as it is.
void TWelcomeDlg::setComputerSkill(const std::string& skill) {
    skill_ = skill;
    const QString skillShown = tr(skill.c_str());
    const QString shown = tr("Computer's skill:  %1").arg(skillShown);
    computerSkill_->setText(shown);
    computerSkill_->adjustSize();
    computerSkill_->setSkill(skillShown);
    computerBtn_->setAccessibleDescription(shown);
}

// For changes made by the user. Unlike setComputerSkill alone, it also reports the new skill.
void TWelcomeDlg::chosenSkill(const std::string& skill) {
    setComputerSkill(skill);
    if (onSkillChosen)
        onSkillChosen(skill_);
}

// Moves along skillNames and stops at the ends. From "Average" a step of 1 gives index 2,
// "Expert"; another step is clamped to 2 again, so nothing is set or reported.
void TWelcomeDlg::stepSkill(int step) {
    const auto at = std::find(skillNames.begin(), skillNames.end(), skill_);
    // A stored name that isn't in the list counts as the middle one, so a step of -1 from it leads
    // to "Novice" and 1 to "Expert".
    const auto from = at == skillNames.end() ? 1 : at - skillNames.begin();
    const std::ptrdiff_t last = std::ssize(skillNames) - 1;
    const std::ptrdiff_t to = std::clamp<std::ptrdiff_t>(from + step, 0, last);
    if (to != from || at == skillNames.end())
        chosenSkill(skillNames[static_cast<std::size_t>(to)]);
}

// Runs the menu and returns when it closes. If skill_ isn't in the list, no entry is ticked.
void TWelcomeDlg::chooseSkill() {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("skillMenu"));
    auto* group = new QActionGroup(&menu);
    for (const char* name : skillNames) {
        QAction* a = menu.addAction(QStringLiteral("&") + tr(name));

        a->setCheckable(true);
        a->setChecked(skill_ == name);
        // The caption is translated and carries a mnemonic sign, so the stored name travels as
        // data and is read back from there.
        a->setData(QString::fromLatin1(name));
        group->addAction(a);
    }
    const QAction* chosen =
        menu.exec(computerSkill_->mapToGlobal(QPoint(0, computerSkill_->height())));
    // Null means the menu was dismissed, and the skill stays. The action belongs to the local
    // menu, so it is used before this method ends.
    if (chosen)
        chosenSkill(chosen->data().toString().toStdString());
}

bool TWelcomeDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == computerSkill_ && event->type() == QEvent::MouseButtonRelease) {
        // The release is consumed here and doesn't reach the label. The mouse button isn't
        // checked, so a right click opens the menu too.
        chooseSkill();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TWelcomeDlg::hostBtnClick() {
    if (onHost && !choosing_) {
        choosing_ = true;
        onHost();
        choosing_ = false;
    }
}

void TWelcomeDlg::joinBtnClick() {
    if (onJoin && !choosing_) {
        choosing_ = true;
        onJoin();
        choosing_ = false;
    }
}

void TWelcomeDlg::quitBtnClick() {
    done(dialog_results::abort);
}

void TWelcomeDlg::openReplayBtnClick() {
    if (choosing_ || !onOpenReplay) {
        return;
    }
    choosing_ = true;
    // An empty result means no replay was picked, and the dialog stays open. Otherwise the choice
    // is kept in chosenReplay_ before the dialog closes, so it can still be read afterwards.
    chosenReplay_ = onOpenReplay();
    choosing_ = false;
    if (!chosenReplay_.empty()) {
        done(openReplayResult);
    }
}

void TWelcomeDlg::lobbyBtnClick() {
    if (choosing_ || !onLobby) {
        return;
    }
    choosing_ = true; // the account dialog may run a loop of its own
    onLobby();
    choosing_ = false;
}

// The dialog sees keys before its buttons: w, p, h, j, q, o, l and s in either case, and F1.
void TWelcomeDlg::keyPressEvent(QKeyEvent* event) {
    // The keypad flag says only where a key sits, so it is dropped. Shift or Alt alone is
    // accepted, but Ctrl, Meta or Shift with Alt is not. Alt matters because the underlined
    // captions are separate labels and their buttons are placed with empty text, so Qt has no
    // shortcut of its own for them.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain =
        mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_F1:
        helpBtnClick();
        return;
    case Qt::Key_W:
        if (plain) {
            helpBtnClick();
            return;
        }
        break;
    case Qt::Key_P:
        if (plain) {
            computerBtnClick();
            return;
        }
        break;
    case Qt::Key_H:
        if (plain) {
            hostBtnClick();
            return;
        }
        break;
    case Qt::Key_J:
        if (plain) {
            joinBtnClick();
            return;
        }
        break;
    case Qt::Key_Q:
        if (plain) {
            quitBtnClick();
            return;
        }
        break;
    case Qt::Key_O:
        if (plain) {
            openReplayBtnClick();
            return;
        }
        break;
    case Qt::Key_L:
        if (plain) {
            lobbyBtnClick();
            return;
        }
        break;
    case Qt::Key_S:
        if (plain) {
            // Focus moves to the label first, so once the menu is closed the arrow keys go on
            // changing the skill.
            computerSkill_->setFocus(Qt::ShortcutFocusReason);
            chooseSkill();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Returning here keeps the key from QDialog, which would call reject.
        return; // no cancel button: Escape does nothing
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// Closed from the system (Alt+F4): Cancel, which quits like Quit.
void TWelcomeDlg::closeEvent(QCloseEvent* event) {
    // The close request is refused because done hides the dialog itself and sets the result code.
    event->ignore();
    done(dialog_results::cancel);
}

void TWelcomeDlg::reject() {
    done(dialog_results::cancel);
}

} // namespace sk
