// The main window: its controls, its menus and what each of them does. The display
// operations the rules call are in main_display.cpp.
#include "ui/window/Main.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "game/action_scope.h"
#include "game/controller.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/spell_menus.h"
#include "session/data_module.h"
#include "session/settings/options.h"
#include "ui/assets/asset_catalogue.h"
#include "ui/sound/sound_player.h"
#include "ui/support/pictures.h"
#include "ui/support/plain_text.h"
#include "ui/window/main_widgets.h"
#include "ui/window/prompt.h"
#include "ui/window/waiting.h"

namespace sk {

namespace {
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

// The move buttons in direction-code order (1 up-left ... 8 down-right).
struct TMoveButton {
    const char* name;
    int dx, dy, x, y;
};
constexpr TMoveButton kMoveButtons[8] = {
    {"moveULBtn", -1, -1, 539, 230}, {"moveUBtn", 0, -1, 564, 230}, {"moveURBtn", 1, -1, 589, 230},
    {"moveLBtn", -1, 0, 539, 256},   {"moveRBtn", 1, 0, 589, 256},  {"moveDLBtn", -1, 1, 539, 282},
    {"moveDBtn", 0, 1, 564, 282},    {"moveDRBtn", 1, 1, 589, 282},
};
// What a screen reader calls each move button, in the same order.
constexpr const char* kMoveNames[8] = {"Move up-left", "Move up",        "Move up-right",
                                       "Move left",    "Move right",     "Move down-left",
                                       "Move down",    "Move down-right"};

// Gives a control its tip ("short|long"): the short part pops up, plain text always.
void setTip(QWidget& w, const QString& tip) {
    const QString shortPart = tip.left(tip.indexOf('|') < 0 ? tip.size() : tip.indexOf('|'));
    w.setToolTip(shortPart.isEmpty() ? QString() : plainToolTip(shortPart));
    w.setAccessibleDescription(shortPart); // a screen reader reads the tip as plain text
}

QLabel* label(const QString& name, const QString& text, QRect at, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setGeometry(at);
    return l;
}

QWidget* lowered(const QString& name, QRect at, QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setGeometry(at);
    return panel;
}

void setWhite(QWidget& w, const char* colour) {
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, QColor(colour));
    w.setPalette(p);
}

// An edit's colours by palette: style sheets cost start-up time.
void setEditColours(QLineEdit& edit, QColor base, QColor text) {
    QPalette p = edit.palette();
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, text);
    edit.setPalette(p);
}
} // namespace

TMainForm::TMainForm(TOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options), w_(std::make_unique<TMainWidgetSet>()) {
    setAssetSources(programAssetSources(fromQt(QCoreApplication::applicationDirPath()) + "/"));
    waiter_ = std::make_unique<TWaiter>();
    waiter_->onBlock = [this](int ms) {
        if (session_)
            session_->holdQueue(ms);
    };
    buildControls();
    buildMenus();
    connectHandlers();
    applyButtonPictures();
    // A fixed border: the client area and the menu bar above it, nothing more.
    setFixedSize(kWindowWidth, kWindowHeight + menuBar()->sizeHint().height());
    optionsLoaded();
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
}

void TMainForm::setAssetSources(TAssetSources sources) {
    sources_ = std::move(sources);
    if (!pictures_)
        pictures_ = std::make_unique<TPictureCache>(sources_);
    pictures_->clear();
    if (w_->spellBtn)
        applyButtonPictures();
    w_->weaponLookSet = false;
    if (!sound_) {
        sound_ = std::make_unique<TSoundPlayer>(sources_);
        sound_->minimised = [this] { return isMinimized(); };
        sound_->soundOn = [this] { return options_.sound; };
        sound_->pause = [this](int ms) { waitMs(static_cast<std::uint32_t>(ms)); };
        sound_->hold = [this](int ms) { holdInput(ms); };
        sound_->showMessage = [this](const std::string& text) {
            QMessageBox box(QMessageBox::Information, "Skirmark", toQt(text), QMessageBox::Ok,
                            this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        };
    }
}

void TMainForm::setPace(TPace pace) {
    pace_ = pace;
}

int TMainForm::scaled(int ms) const {
    return static_cast<int>(ms * pace_.timeScale + 0.5);
}

void TMainForm::setSettings(TSettingsStore* settings) {
    settings_ = settings;
}

void TMainForm::setSession(TskDataModule* session) {
    session_ = session;
}

void TMainForm::setGame(TGame* game) {
    game_ = game;
}

void TMainForm::preloadSounds(const std::vector<std::string>& files) {
    sound_->preload(files);
}

// --- Building the window ------------------------------------------------------------------

void TMainForm::buildControls() {
    setWindowTitle("Skirmark 1.0.2");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* board = new TBoardWidget(model(), *pictures_, this);
    board->setFixedSize(kWindowWidth, kWindowHeight);
    board->setMouseTracking(true);
    // The window's layout is drawn for an 8-point sans-serif font.
    QFont small("DejaVu Sans");
    small.setStyleHint(QFont::SansSerif);
    small.setPointSizeF(8);
    board->setFont(small);
    w_->board = board;
    setCentralWidget(board);
    connect(board, &TBoardWidget::overlayReleased, this,
            [this](QPoint at, Qt::MouseButton) { boardImageMouseUp(at.x(), at.y()); });

    // The square bevels are painted by the board; these markers only give their places a
    // name ("Square" column row) for tests and the autoplay, and take no clicks.
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            auto* marker = new QWidget(board);
            marker->setObjectName(QString("Square%1%2").arg(column).arg(row));
            const TBevel& b = model().bevel(column, row);
            marker->setGeometry(b.left, b.top, b.width, b.height);
            marker->setAttribute(Qt::WA_TransparentForMouseEvents);
            w_->squares[static_cast<std::size_t>((column - 1) * 8 + row - 1)] = marker;
        }
    auto* overlay = new TGlassArea("boardImage", board);
    overlay->setGeometry(kWindowWidth, kWindowHeight, 481, 337);
    overlay->setEnabled(false);
    overlay->setAccessibleName("Board");
    w_->overlay = overlay;
    connect(overlay, &TGlassArea::released, this,
            [this](QPoint at, Qt::MouseButton, Qt::KeyboardModifiers) {
                boardImageMouseUp(at.x(), at.y());
            });

    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 4; ++c) {
            auto* g = new TGlassArea(QString("p%1c%2Image").arg(p).arg(c), board);
            g->setGeometry(kWindowWidth, kWindowHeight, 29, 40);
            g->setEnabled(false);
            w_->glyphs[static_cast<std::size_t>(p * 4 + c)] = g;
            connect(g, &TGlassArea::clicked, this, [this, p, c] { charImageClick(p, c); });
        }

    for (int n = 0; n < 4; ++n) {
        auto* panel = new TStatusPanelWidget(n, *pictures_, board);
        panel->setGeometry(495, 6 + 54 * n, 119, 50);
        w_->panels[static_cast<std::size_t>(n)] = panel;
        auto* glass = new TGlassArea(QString("c%1StatusGlassBtn").arg(n), board);
        glass->setGeometry(panel->geometry());
        glass->setEnabled(false);
        setTip(*glass, QString(kPanelTip) + "|");
        glass->setAccessibleName(QString("Character %1 status").arg(n + 1));
        w_->panelGlass[static_cast<std::size_t>(n)] = glass;
        connect(glass, &TGlassArea::clicked, this, [this, n] { charPanelClick(n); });
    }

    // The square targets lie above everything drawn, glyphs included.
    for (int n = 1; n <= 4; ++n) {
        auto* t = new TGlassArea(QString("square%1GlassBtn").arg(n), board);
        t->setGeometry(kWindowWidth, kWindowHeight, 60, 42);
        t->setEnabled(false);
        w_->squareTargets[static_cast<std::size_t>(n - 1)] = t;
        connect(t, &TGlassArea::clicked, this, [this, n] { squareGlassBtnClick(n); });
    }

    buildActionArea(board);
    buildChatRow(board);
    buildStatusBar(board);
}

void TMainForm::buildActionArea(QWidget* client) {
    w_->weaponBtn = new TActionButton("weaponBtn", client);
    w_->weaponBtn->setGeometry(495, 230, 43, 39);
    setTip(*w_->weaponBtn, "Fight or shoot (F2)|");
    w_->weaponBtn->setAccessibleName("Weapon");
    w_->spellBtn = new TActionButton("spellBtn", client);
    w_->spellBtn->setGeometry(495, 269, 43, 39);
    setTip(*w_->spellBtn, "Choose a spell to cast (F3)|");
    w_->spellBtn->setAccessibleName("Spell");
    for (int d = 0; d < 8; ++d) {
        const TMoveButton& m = kMoveButtons[d];
        auto* b = new TActionButton(m.name, client);
        b->setGeometry(m.x, m.y, 25, 26);
        setTip(*b, "Move 1 square (arrow keys or number pad)|");
        b->setAccessibleName(kMoveNames[d]);
        w_->moveBtns[static_cast<std::size_t>(d)] = b;
    }
    w_->endActionBtn = new TActionButton("EndActionBtn", client);
    w_->endActionBtn->setGeometry(564, 256, 25, 26);
    w_->endActionBtn->setText("End");
    setTip(*w_->endActionBtn, "End action for this character (number pad 5)|");
    w_->endTurnBtn = new TActionButton("endTurnBtn", client);
    w_->endTurnBtn->setGeometry(495, 320, 119, 23);
    w_->endTurnBtn->setText("(Opponent's Turn)");
    setTip(*w_->endTurnBtn, "End your turn (for all characters) (F9)|");
}

// The pictures of the move, spell and Send buttons: from the graphics folder ("moveUL.bmp",
// "moveULd.bmp" when disabled, ...), drawn here when the folder has none.
void TMainForm::applyButtonPictures() {
    const qreal ratio = devicePixelRatioF();
    auto icon = [&](const std::string& name, const QPixmap& drawn) {
        const QPixmap up = pictures_->pixmap(name + ".bmp", ratio, true);
        if (up.isNull())
            return QIcon(drawn);
        QIcon i;
        i.addPixmap(up, QIcon::Normal);
        const QPixmap down = pictures_->pixmap(name + "d.bmp", ratio, true);
        if (!down.isNull())
            i.addPixmap(down, QIcon::Disabled);
        return i;
    };
    static const char* const suffixes[] = {"UL", "U", "UR", "L", "R", "DL", "D", "DR"};
    for (int d = 0; d < 8; ++d)
        w_->moveBtns[static_cast<std::size_t>(d)]->setPicture(
            icon(std::string("move") + suffixes[d],
                 moveArrowPicture(kMoveButtons[d].dx, kMoveButtons[d].dy, ratio)));
    w_->spellBtn->setPicture(icon("spellBtn", spellPicture(ratio)));
    w_->sendBtn->setPicture(icon("sendBtn", sendPicture(ratio)));
}

void TMainForm::buildChatRow(QWidget* client) {
    w_->sendField = new QLineEdit(client);
    w_->sendField->setObjectName("SendTextField");
    w_->sendField->setGeometry(32, 352, 231, 21);
    w_->sendField->setMaxLength(100);
    setEditColours(*w_->sendField, kSilver, Qt::black);
    setTip(*w_->sendField,
           "Type a message to send to your opponent (Enter sends, Esc goes back to the game)|");
    w_->sendLabel = label("SendLabel", "&Chat:", QRect(4, 355, 28, 16), client);
    w_->sendLabel->setTextFormat(Qt::AutoText); // the mnemonic underline; the text is ours
    w_->sendLabel->setText("&Chat:");
    w_->sendLabel->setBuddy(w_->sendField);
    setWhite(*w_->sendLabel, "white");
    w_->sendBtn = new TActionButton("SendBtn", client);
    w_->sendBtn->setGeometry(265, 352, 23, 22);
    w_->sendBtn->setEnabled(false);
    setTip(*w_->sendBtn, "Send your message (or press Enter)|");
    w_->sendBtn->setAccessibleName("Send");
    w_->receiveLabel = label("receiveLabel", "Opponent:", QRect(290, 355, 90, 16), client);
    w_->receiveLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWhite(*w_->receiveLabel, "white");
    w_->receiveField = new QLineEdit(client);
    w_->receiveField->setObjectName("receiveTextField");
    w_->receiveField->setGeometry(384, 352, 230, 21);
    w_->receiveField->setReadOnly(true);
    w_->receiveField->setMaxLength(100);
    w_->receiveField->setFocusPolicy(Qt::ClickFocus);
    w_->receiveField->setAccessibleName("Opponent's message");
    setEditColours(*w_->receiveField, kGrey, Qt::white);
    setTip(*w_->receiveField, "Messages from your opponent|");
}

void TMainForm::buildStatusBar(QWidget* client) {
    w_->statusBarPanel = new QWidget(client);
    w_->statusBarPanel->setObjectName("statusBarPanel");
    w_->statusBarPanel->setGeometry(0, kWindowHeight - 21, kWindowWidth, 21);
    QWidget* prompt = lowered("statusBarPromptPanel", QRect(0, 0, 401, 21), w_->statusBarPanel);
    QWidget* turn =
        lowered("statusBarTurnPanel", QRect(401, 0, kWindowWidth - 401, 21), w_->statusBarPanel);
    w_->statusLabel = label("statusLabel", "", QRect(6, 3, 392, 15), prompt);
    // Bold and, where the face is installed, condensed: the widest names still fit at the
    // design's 8 points far more often (the label steps down for the rest).
    QFont bold = w_->statusLabel->font();
    bold.setBold(true);
    bold.setStretch(QFont::Condensed);
    w_->statusLabel->setFont(bold);
    setWhite(*w_->statusLabel, "#00ff00");
    QLabel* turnLabel = label("turnLabel", "Turn:", QRect(3, 3, 29, 15), turn);
    setWhite(*turnLabel, "white");
    w_->turnValueLabel = label("turnValueLabel", "", QRect(32, 3, 26, 15), turn);
    setWhite(*w_->turnValueLabel, "#00ffff");
    QLabel* playerLabel = label("playerLabel", "Player:", QRect(60, 3, 35, 15), turn);
    setWhite(*playerLabel, "white");
    // The captions keep their places and take the width their text needs.
    turnLabel->adjustSize();
    playerLabel->adjustSize();
    // A caption wider in this font than in the design pushes its value along.
    const int valueX = std::max(95, playerLabel->geometry().right() + 3);
    w_->playerValueLabel = label("playerValueLabel", "", QRect(valueX, 3, 216 - valueX, 15), turn);
    setWhite(*w_->playerValueLabel, "#00ffff");
    prompt_ = std::make_unique<TPromptTracker>(*w_->statusLabel);
    prompt_->onUnknownCode = [this](const std::string& text) { showFatalError(text, true); };
}

void TMainForm::buildSpellMenus() {
    for (TSpellMenu kind : {TSpellMenu::cleric, TSpellMenu::sorceress}) {
        auto* menu = new QMenu(this);
        menu->setObjectName(kind == TSpellMenu::cleric ? "ClericSpellPopup" : "SorcerorSpellPopup");
        for (const TSpellMenuEntry& e : spellMenuEntries(kind)) {
            if (e.kind == TSpellEntryKind::separator) {
                menu->addSeparator();
                continue;
            }
            QAction* item = menu->addAction(QString::fromUtf8(e.caption));
            item->setObjectName(e.component);
            item->setEnabled(false);
            const int tag = e.tag;
            w_->spellItems[{static_cast<int>(kind), tag}] = item;
            connect(item, &QAction::triggered, this,
                    [this, kind, tag] { spellItemClick(kind, tag); });
        }
        // The highlighted item's tip goes to the prompt label, in yellow.
        connect(menu, &QMenu::hovered, this, [this](QAction* item) {
            if (item->property("skHint").isValid())
                prompt_->hintChanged(item->property("skHint").toString());
        });
        connect(menu, &QMenu::aboutToHide, this, [this] { prompt_->hintEnded(); });
        w_->spellMenus[static_cast<std::size_t>(kind)] = menu;
    }
}

void TMainForm::buildMenus() {
    QMenuBar* bar = menuBar();
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        a->setShortcut(keys);
        return a;
    };
    QMenu* game = bar->addMenu("&Game");
    item(game, "EndGameItem", "End This &Game", QKeySequence("Ctrl+F4"))->setEnabled(false);
    QAction* openReplay = item(game, "OpenReplayItem", "Open &Replay...");
    connect(openReplay, &QAction::triggered, this, [this] {
        if (hooks.openReplay && !(session_ && session_->core().matchUnderWay()))
            hooks.openReplay();
    });
    connect(game, &QMenu::aboutToShow, this, [this, openReplay] {
        openReplay->setEnabled(!(session_ && session_->core().matchUnderWay()));
    });
    w_->exitItem = item(game, "ExitItem", "E&xit", QKeySequence("Alt+F4"));
    connect(w_->exitItem, &QAction::triggered, this, &TMainForm::quitProgram);

    QMenu* edit = bar->addMenu("&Edit");
    item(edit, "UndoItem", "&Undo Text", QKeySequence("Ctrl+Z"))->setEnabled(false);
    edit->addSeparator();
    item(edit, "CutTextItem", "Cu&t Text", QKeySequence("Ctrl+X"))->setEnabled(false);
    item(edit, "CopyTextItem", "&Copy Text", QKeySequence("Ctrl+C"))->setEnabled(false);
    item(edit, "PasteTextItem", "&Paste Text", QKeySequence("Ctrl+V"))->setEnabled(false);

    QMenu* opts = bar->addMenu("&Options");
    auto check = [&](const char* name, const QString& caption, const QKeySequence& keys = {}) {
        QAction* a = item(opts, name, caption, keys);
        a->setCheckable(true);
        a->setChecked(true);
        return a;
    };
    w_->soundItem = check("soundItem", "Play &Sound Effects", QKeySequence("Ctrl+S"));
    w_->autoEndTurnItem = check("autoEndTurnItem", "&End Turns Automatically");
    w_->confirmMovesItem = check("confirmMovesItem", "&Confirm Multiple Moves");
    w_->toolTipsItem = check("toolTipsItem", "Show &Tips For Controls");
    opts->addSeparator();
    w_->keepChatItem = check("keepChatItem", "Keep C&hat In Replays");
    w_->keepChatItem->setChecked(false);
    w_->debugWindowItem = check("debugWindowItem", "Show &Debug Window");
    w_->debugWindowItem->setChecked(false);

    QMenu* help = bar->addMenu("&Help (F1)");
    const std::pair<const char*, const char*> pages[] = {
        {"IntroItem", "&Introduction"},
        {"QuickItem", "&Quick Rules"},
        {nullptr, nullptr},
        {"charItem", "&Choosing Characters"},
        {"connectItem", "Getting C&onnected"},
        {nullptr, nullptr},
        {"moveItem", "&Moving A Character"},
        {"fightItem", "&Fighting In A Square"},
        {"shootItem", "&Shooting At Opponents"},
        {"castItem", "C&asting Spells"},
        {nullptr, nullptr},
        {"clericItem", "Cl&eric Spells"},
        {"sorceressItem", "So&rceress Spells"},
        {nullptr, nullptr},
        {"feedbackItem", "Sending Fee&dback"},
        {"CreditsItem", "Credi&ts"},
    };
    static const char* const sheets[] = {
        "introTabSheet",  "quickTabSheet",     "charTabSheet",     "connectTabSheet",
        "moveTabSheet",   "fightTabSheet",     "shootTabSheet",    "castTabSheet",
        "clericTabSheet", "sorceressTabSheet", "feedbackTabSheet", "creditsTabSheet"};
    int sheet = 0;
    for (const auto& [name, caption] : pages) {
        if (!name) {
            help->addSeparator();
            continue;
        }
        const std::string page = sheets[sheet++];
        connect(item(help, name, caption), &QAction::triggered, this, [this, page] {
            if (hooks.showHelp)
                hooks.showHelp(page);
        });
    }
}

void TMainForm::connectHandlers() {
    for (int d = 0; d < 8; ++d) {
        const TMoveButton& m = kMoveButtons[d];
        connect(w_->moveBtns[static_cast<std::size_t>(d)], &TActionButton::mouseUp, this,
                [this, m](Qt::MouseButton, Qt::KeyboardModifiers mods) {
                    moveBtnMouseUp(m.dx, m.dy, mods);
                });
    }
    connect(w_->endActionBtn, &TActionButton::mouseUp, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers mods) { EndActionBtnMouseUp(mods); });
    connect(w_->weaponBtn, &QPushButton::clicked, this, &TMainForm::weaponBtnClick);
    connect(w_->spellBtn, &QPushButton::clicked, this, &TMainForm::spellBtnClick);
    connect(w_->endTurnBtn, &QPushButton::clicked, this, &TMainForm::endTurnClick);
    connect(w_->sendBtn, &QPushButton::clicked, this, &TMainForm::SendBtnClick);
    connect(w_->sendField, &QLineEdit::textChanged, this,
            [this](const QString& text) { display_.setSendButton(!text.isEmpty()); });
    connect(w_->sendField, &QLineEdit::returnPressed, this, &TMainForm::SendBtnClick);
    connect(w_->soundItem, &QAction::triggered, this, &TMainForm::soundItemClick);
    connect(w_->autoEndTurnItem, &QAction::triggered, this, &TMainForm::autoEndTurnItemClick);
    connect(w_->confirmMovesItem, &QAction::triggered, this, &TMainForm::confirmMovesItemClick);
    connect(w_->toolTipsItem, &QAction::triggered, this, &TMainForm::toolTipsItemClick);
    connect(w_->debugWindowItem, &QAction::triggered, this, &TMainForm::debugWindowItemClick);
    connect(w_->keepChatItem, &QAction::triggered, this, &TMainForm::keepChatItemClick);
}

void TMainForm::applyControlTips() {
    for (QMenu* menu : w_->spellMenus)
        if (menu)
            menu->setToolTipsVisible(options_.controlTips);
    if (!options_.controlTips)
        QToolTip::hideText();
}

void TMainForm::optionsLoaded() {
    applyControlTips();
    w_->soundItem->setChecked(options_.sound);
    w_->autoEndTurnItem->setChecked(options_.autoEndTurn);
    w_->confirmMovesItem->setChecked(options_.confirmMoves);
    w_->toolTipsItem->setChecked(options_.controlTips);
    if (settings_)
        w_->keepChatItem->setChecked(loadKeepChatInReplays(*settings_));
    if (session_)
        session_->core().setKeepChatInReplays(w_->keepChatItem->isChecked());
}

void TMainForm::consoleHidden() {
    w_->debugWindowItem->setChecked(false);
}

bool TMainForm::debugWindowShown() const {
    return w_->debugWindowItem->isChecked();
}

QMenu* TMainForm::spellMenu(TSpellMenu menu) {
    // The menus are made when first wanted: start-up need not wait for them.
    if (menu != TSpellMenu::none && !w_->spellMenus[static_cast<std::size_t>(menu)]) {
        buildSpellMenus();
        applyControlTips();
        syncButtons();
    }
    return w_->spellMenus[static_cast<std::size_t>(menu)];
}

// --- Showing and closing --------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    display_.clearPanels();
    display_.disableActions();
    display_.setTurnOwner(false);
    display_.clearChat();
    // The keys start with the game: the chat field takes them when the user types a letter.
    w_->board->setFocus(Qt::OtherFocusReason);
    syncNow();
    // The sound effects are made once the window is up, so that start-up does not wait.
    QTimer::singleShot(0, this, [this] {
        std::vector<std::string> files;
        for (const std::string& name : allSoundNames())
            if (auto found = sources_.soundFiles ? sources_.soundFiles(name) : std::nullopt)
                files.insert(files.end(), found->begin(), found->end());
        preloadSounds(files);
    });
    if (hooks.firstShown)
        hooks.firstShown();
}

bool TMainForm::confirmLeaving(const std::string& opponent) {
    const std::string question = "Leave the match against " + opponent + "?";
    if (hooks.confirmLeave)
        return hooks.confirmLeave(question);
    QMessageBox box(QMessageBox::Question, "Skirmark", toQt(question),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName("leaveMatchBox");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TMainForm::quitProgram() {
    close();
}

// A match under way is left only when the user says so; the other copy is told who left.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (!closing_ && session_ && session_->core().matchUnderWay() &&
        !confirmLeaving(session_->core().opponentName())) {
        event->ignore();
        return;
    }
    if (session_)
        session_->core().leaveMatch();
    event->accept();
    QMainWindow::closeEvent(event);
    if (!closing_) {
        closing_ = true;
        QCoreApplication::quit();
    }
}

// --- The handlers ---------------------------------------------------------------------------

void TMainForm::withGame(const std::function<void(TGame&)>& work) {
    if (halted_)
        return;
    if (session_) {
        session_->core().withGame([&](TGame& g) { work(g); });
    } else if (game_) {
        try {
            work(*game_);
        } catch (const TProtocolError& e) {
            protocolError(e.what());
        } catch (const TFatalError& e) {
            showFatalError(e.what(), e.beep());
        }
    }
    scheduleSync();
}

void TMainForm::protocolError(const std::string& text) {
    if (hooks.protocolError) {
        hooks.protocolError(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, "Skirmark", toQt(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool TMainForm::ctrlTrick(Qt::KeyboardModifiers modifiers) const {
    return modifiers.testFlag(Qt::ControlModifier) && debugWindowShown();
}

void TMainForm::moveBtnMouseUp(int dx, int dy, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = ctrlTrick(modifiers);
    withGame([&](TGame& g) { TController(g).moveButtonReleased(dx, dy, ctrl); });
}

void TMainForm::EndActionBtnMouseUp(Qt::KeyboardModifiers modifiers) {
    const bool ctrl = ctrlTrick(modifiers);
    withGame([&](TGame& g) { TController(g).endActionReleased(ctrl); });
}

void TMainForm::weaponBtnClick() {
    // The controller ignores a click that reaches the button after the rules disabled it.
    withGame([](TGame& g) { TController(g).weaponBtnClick(); });
}

// The caster's menu opens centred on the button's corner, as seen from the window's frame.
void TMainForm::spellBtnClick() {
    QMenu* menu = spellMenu(model().spellButtonMenu);
    if (!menu || halted_)
        return;
    const QPoint corner = frameGeometry().topLeft() + w_->spellBtn->pos();
    menu->popup(QPoint(corner.x() - menu->sizeHint().width() / 2, corner.y()));
}

void TMainForm::spellItemClick(TSpellMenu, int tag) {
    withGame([tag](TGame& g) { TController(g).spellMenuItemClick(tag); });
}

void TMainForm::charImageClick(int player, int character) {
    withGame([&](TGame& g) { TController(g).charImageClick(player, character); });
}

void TMainForm::charPanelClick(int panel) {
    withGame([&](TGame& g) { TController(g).charPanelClick(panel); });
}

void TMainForm::squareGlassBtnClick(int button) {
    const int tag = w_->squareTargets[static_cast<std::size_t>(button - 1)]->tag;
    withGame([tag](TGame& g) { TController(g).squareGlassBtnClick(tag); });
}

void TMainForm::boardImageMouseUp(int x, int y) {
    if (!model().boardOverlay.enabled)
        return;
    withGame([&](TGame& g) { TController(g).boardImageMouseUp(x, y); });
}

void TMainForm::endTurnClick() {
    withGame([](TGame& g) { TController(g).endTurnClick(); });
}

// Enter sends too, even an empty line; the session plays "chatOut" and cleans the text.
void TMainForm::SendBtnClick() {
    display_.setSendButton(false);
    const std::string text = fromQt(w_->sendField->text());
    if (session_)
        session_->core().sendChat(text);
    else if (hooks.sendChat)
        hooks.sendChat(text);
    w_->sendField->clear();
    handBackFocus();
}

void TMainForm::soundItemClick() {
    options_.sound = w_->soundItem->isChecked();
    if (settings_)
        saveOption(*settings_, TOption::sound, options_.sound);
    if (options_.sound)
        playSound("soundOn", false);
}

void TMainForm::autoEndTurnItemClick() {
    options_.autoEndTurn = w_->autoEndTurnItem->isChecked();
    if (settings_)
        saveOption(*settings_, TOption::autoEndTurn, options_.autoEndTurn);
}

void TMainForm::confirmMovesItemClick() {
    options_.confirmMoves = w_->confirmMovesItem->isChecked();
    if (settings_)
        saveOption(*settings_, TOption::confirmMove, options_.confirmMoves);
}

void TMainForm::toolTipsItemClick() {
    options_.controlTips = w_->toolTipsItem->isChecked();
    applyControlTips();
    if (settings_)
        saveOption(*settings_, TOption::controlTips, options_.controlTips);
}

void TMainForm::keepChatItemClick() {
    const bool on = w_->keepChatItem->isChecked();
    if (settings_)
        saveKeepChatInReplays(*settings_, on);
    if (session_)
        session_->core().setKeepChatInReplays(on);
}

void TMainForm::debugWindowItemClick() {
    if (hooks.showConsole)
        hooks.showConsole(w_->debugWindowItem->isChecked());
}

// --- Keys ---------------------------------------------------------------------------------

bool TMainForm::inThisWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget && widget->window() == this;
}

const TGame* TMainForm::shownGame() const {
    return session_ ? session_->core().game() : game_;
}

// Tab and Shift+Tab walk what the game offers (targets while one is awaited, else the own
// characters that can act), Enter or Space picks, Escape stops choosing a target. Like a
// click, a key that would start or change an action while one runs is ignored.
bool TMainForm::targetKey(QKeyEvent* key) {
    const int k = key->key();
    const bool walk = (k == Qt::Key_Tab || k == Qt::Key_Backtab) &&
                      !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool pick = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
    if (!walk && !(pick && keyPick_) && k != Qt::Key_Escape)
        return false;
    const TGame* game = shownGame();
    if (halted_ || !game)
        return walk || pick; // Escape between matches is nobody's
    if (!TActionScope::isFree(*game) || (pick && key->isAutoRepeat()))
        return true; // ignored, as a click would be; a held Enter picks once
    if (k == Qt::Key_Escape) {
        keyPick_.reset();
        showKeyPick(false);
        withGame([](TGame& g) { TController(g).cancelAiming(); });
        return true;
    }
    const std::vector<TKeyTarget> offered = offeredTargets(*game, model());
    if (walk) {
        keyPick_ = stepTarget(offered, keyPick_, k == Qt::Key_Tab, selectedTarget(*game, offered));
        showKeyPick(true);
        return true;
    }
    const auto found = std::find(offered.begin(), offered.end(), *keyPick_);
    if (found == offered.end()) {
        keyPick_.reset();
        showKeyPick(false);
        return true;
    }
    const TUserClick click = found->click;
    withGame([&click](TGame& g) {
        TController controller(g);
        clickThroughController(click, controller);
    });
    return true;
}

// Keys that cannot be typed play the game: the arrows and the number pad move, number pad 5
// ends the action, F2 is the weapon, F3 the spell menu, F9 ends the turn.
bool TMainForm::playKey(QKeyEvent* key) {
    if (targetKey(key))
        return true;
    const bool pad = key->modifiers().testFlag(Qt::KeypadModifier);
    const int k = key->key();
    int dx = k == Qt::Key_Left ? -1 : k == Qt::Key_Right ? 1 : 0;
    int dy = k == Qt::Key_Up ? -1 : k == Qt::Key_Down ? 1 : 0;
    // The number pad's corners, with Num Lock (digits) or without (Home, PgUp, End, PgDn).
    if (pad && (k == Qt::Key_7 || k == Qt::Key_Home || k == Qt::Key_9 || k == Qt::Key_PageUp ||
                k == Qt::Key_1 || k == Qt::Key_End || k == Qt::Key_3 || k == Qt::Key_PageDown)) {
        dx = k == Qt::Key_7 || k == Qt::Key_Home || k == Qt::Key_1 || k == Qt::Key_End ? -1 : 1;
        dy = k == Qt::Key_7 || k == Qt::Key_Home || k == Qt::Key_9 || k == Qt::Key_PageUp ? -1 : 1;
    }
    if (pad && (k == Qt::Key_4 || k == Qt::Key_6))
        dx = k == Qt::Key_4 ? -1 : 1;
    if (pad && (k == Qt::Key_8 || k == Qt::Key_2))
        dy = k == Qt::Key_8 ? -1 : 1;
    if (dx != 0 || dy != 0) {
        TActionButton* b =
            w_->moveBtns[static_cast<std::size_t>(TWindowModel::directionOf(dx, dy) - 1)];
        if (b->isEnabled() && !key->isAutoRepeat())
            moveBtnMouseUp(dx, dy, Qt::NoModifier);
        return true;
    }
    if ((pad && k == Qt::Key_5) || k == Qt::Key_Clear) {
        if (w_->endActionBtn->isEnabled() && !key->isAutoRepeat())
            EndActionBtnMouseUp(Qt::NoModifier);
        return true;
    }
    QPushButton* target = k == Qt::Key_F2   ? w_->weaponBtn
                          : k == Qt::Key_F3 ? w_->spellBtn
                          : k == Qt::Key_F9 ? w_->endTurnBtn
                                            : nullptr;
    if (!target)
        return false;
    if (target->isEnabled() && !key->isAutoRepeat())
        target->click();
    return true;
}

// While the chat field has the focus every key is the field's, so that the arrows move the
// caret and F9 ends no turn; Escape hands the keys back to the game.
bool TMainForm::chatKey(QKeyEvent* key) {
    if (key->key() != Qt::Key_Escape)
        return false;
    handBackFocus();
    return true;
}

QWidget* TMainForm::keyPickWidget() const {
    if (!keyPick_)
        return nullptr;
    const TKeyTarget& t = *keyPick_;
    if (t.player >= 0)
        return w_->glyphs[static_cast<std::size_t>(t.player * 4 + t.character)];
    if (t.click.control == TUserClick::TControl::squareTarget)
        for (TGlassArea* area : w_->squareTargets)
            if (area->tag == t.click.first && area->isEnabled())
                return area;
    return w_->squares[static_cast<std::size_t>((t.column - 1) * 8 + t.row - 1)];
}

// With `focus`, the pick takes the keyboard focus, so that screen readers, which follow the
// focus, read it (the keys still reach the window first); a pick that cannot take it, or none,
// hands it to the board, where the play keys work. Without, only a control of the board that
// holds the focus gives it back to the board.
void TMainForm::showKeyPick(bool focus) {
    w_->board->setKeyFrame(
        keyPick_ ? QRect(keyPick_->left, keyPick_->top, keyPick_->width, keyPick_->height)
                 : QRect());
    QWidget* widget = keyPickWidget();
    if (focus && widget && widget->isEnabled() && widget->isVisible()) {
        widget->setFocus(Qt::TabFocusReason);
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    const auto holds = [focused](const auto& widgets) {
        return std::find(widgets.begin(), widgets.end(), focused) != widgets.end();
    };
    if (focus || holds(w_->glyphs) || holds(w_->squareTargets) || holds(w_->squares))
        w_->board->setFocus(Qt::OtherFocusReason);
}

void TMainForm::handBackFocus() {
    if (w_->sendField->hasFocus())
        w_->board->setFocus(Qt::OtherFocusReason);
}

// Tab is the game's in this window, so Qt walks its focus chain only when the widget holding
// the focus is disabled or hidden (End Your Turn as the turn ends, a picked glyph as it goes)
// or Tab leaves the chat field: the next in the chain would be the chat field, where the play
// keys type. The board takes the focus instead.
bool TMainForm::focusNextPrevChild(bool next) {
    if (w_->board && w_->board->isVisible() && w_->board->isEnabled() &&
        QApplication::focusWidget() != w_->board) {
        w_->board->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

// A printable key typed anywhere in the window goes to the end of the chat field.
bool TMainForm::FormKeyPress(QObject* watched, QKeyEvent* key) {
    const QString text = key->text();
    if (text.size() != 1 || text.front().unicode() <= 31 || text.front().unicode() == 127)
        return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (watched == w_->sendField)
        return false;
    w_->sendField->setFocus(Qt::OtherFocusReason);
    w_->sendField->setText(w_->sendField->text() + text);
    w_->sendField->end(false);
    return true;
}

// A waited sound holds the game still: clicks and keys wait for its end, the queue of
// received messages waits too (the session holds it), but painting goes on.
void TMainForm::holdInput(int ms) {
    syncNow();
    waiter_->block(scaled(ms));
    if (waiter_->blocking())
        return;
    auto held = std::move(heldInput_);
    heldInput_.clear();
    for (auto& [target, event] : held)
        if (target)
            QCoreApplication::postEvent(target, event.release());
}

namespace {
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}
} // namespace

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (waiter_->blocking() && watched->isWidgetType() && isUserInput(event->type())) {
        heldInput_.emplace_back(watched, event->clone());
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (inThisWindow(watched) && !QApplication::activePopupWidget() &&
            !QApplication::activeModalWidget()) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (QApplication::focusWidget() == w_->sendField)
                return chatKey(key);
            return playKey(key) || FormKeyPress(watched, key);
        }
        break;
    case QEvent::KeyRelease:
        if (inThisWindow(watched) && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
            !static_cast<QKeyEvent*>(event)->isAutoRepeat() && hooks.showHelp) {
            hooks.showHelp("");
            return true;
        }
        break;
    case QEvent::ToolTip:
        if (inThisWindow(watched) && !options_.controlTips)
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace sk
