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
#include "game/rule_texts.h"
#include "game/spell_menus.h"
#include "session/data_module.h"
#include "session/rules_catalogue.h"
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
    // dx and dy are the step in board squares, down being positive; x and y place the button in
    // window pixels.
    int dx, dy, x, y;
};
// The order is shared by index with kMoveNames, the picture suffixes in applyButtonPictures() and
// w_->moveBtns, so a change here must be made there too. The buttons are 25 x 26, which leaves the
// middle, at 564, 256, free for the End button.
constexpr TMoveButton kMoveButtons[8] = {
    {"moveULBtn", -1, -1, 539, 230}, {"moveUBtn", 0, -1, 564, 230}, {"moveURBtn", 1, -1, 589, 230},
    {"moveLBtn", -1, 0, 539, 256},   {"moveRBtn", 1, 0, 589, 256},  {"moveDLBtn", -1, 1, 539, 282},
    {"moveDBtn", 0, 1, 564, 282},    {"moveDRBtn", 1, 1, 589, 282},
};
// What a screen reader calls each move button, in the same order.
constexpr const char* kMoveNames[8] = {QT_TRANSLATE_NOOP("sk::TMainForm", "Move up-left"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move up"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move up-right"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move left"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move right"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move down-left"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move down"),
                                       QT_TRANSLATE_NOOP("sk::TMainForm", "Move down-right")};

// Gives a control its tip ("short|long"): the short part pops up, plain text always.
void setTip(QWidget& w, const QString& tip) {
    // "Fight or shoot (F2)|" gives the part before the bar; a tip without a bar is taken whole, as
    // indexOf() then answers -1.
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

// A caption longer than the English one gets a smaller face, so that it fits `width` pixels
// even drawn bold; the English fits as it is.
void fitCaption(QPushButton& button, int width) {
    QFont font = button.font();
    // The font comes in by value, so bold serves the measuring and does not reach the button.
    auto widest = [&button](QFont f) {
        f.setBold(true);
        return QFontMetrics(f).horizontalAdvance(button.text());
    };
    // Goes down half a point at a time and stops at 6 points even if the caption is still too
    // wide: from 8 that is at most four steps. A font sized in pixels reports -1 here and is left
    // as it is.
    while (font.pointSizeF() > 6 && widest(font) > width)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button.setFont(font);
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

// Sets the text to the colour given, not just to white: the prompt is made green through it, the
// turn and player values cyan.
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
    // The picture cache must exist before buildControls(), which hands it to the board and the
    // panels. The buttons do not exist yet, so applyButtonPictures() puts their pictures on
    // further down.
    setAssetSources(programAssetSources(fromQt(QCoreApplication::applicationDirPath()) + "/"));
    waiter_ = std::make_unique<TWaiter>();
    // The session is tested when the block happens, because setSession() can supply it only after
    // the window is made.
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
    // Needs the menu items made by buildMenus(). setSettings() and setSession() only store their
    // pointers, so this has to run again after them for the keep-chat choice to be read from the
    // settings and passed to the session.
    optionsLoaded();
    // Installed on the application, the filter sees the events of every object, not just those of
    // this window.
    qApp->installEventFilter(this);
}

TMainForm::~TMainForm() {
    // Done first, so that events sent while the members are being destroyed do not come to this
    // filter.
    qApp->removeEventFilter(this);
}

// May be called again to change the sources while the window lives. pictures_ and sound_ are made
// on the first call only; the cache holds a reference to sources_, so assigning the member in
// place is enough for it to see the new ones.
void TMainForm::setAssetSources(TAssetSources sources) {
    sources_ = std::move(sources);
    if (!pictures_)
        pictures_ = std::make_unique<TPictureCache>(sources_);
    // Drops what came from the old sources, with the nulls kept for missing files, which the new
    // sources may have.
    pictures_->clear();
    if (w_->spellBtn)
        applyButtonPictures();
    w_->weaponLookSet = false;
    if (!sound_) {
        sound_ = std::make_unique<TSoundPlayer>(sources_);
        sound_->minimised = [this] { return isMinimized(); };
        // These callbacks read the window and its options at each call, so a change of
        // options_.sound needs no word to the sound player.
        sound_->soundOn = [this] { return options_.sound; };
        sound_->pause = [this](int ms) { waitMs(static_cast<std::uint32_t>(ms)); };
        sound_->hold = [this](int ms) { holdInput(ms); };
        sound_->showMessage = [this](const std::string& text) {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Skirmark"), toQt(text),
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.exec();
        };
    }
}

void TMainForm::setPace(TPace pace) {
    pace_ = pace;
}

int TMainForm::scaled(int ms) const {
    // Adding a half before the cut rounds to the nearest millisecond: 5 ms at a scale of 0.5 is
    // 2.5 and becomes 3. This holds for values from zero up.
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
    setWindowTitle(QStringLiteral("Skirmark 1.0.2"));
    // With CustomizeWindowHint the title bar gets just the parts listed, so there is no maximise
    // button on this window of fixed size.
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
    // The controls made below inherit this font through their parent, and fitCaption() measures
    // with it, so it is set first.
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
            // Stored column by column: column 3, row 5 goes to (3 - 1) * 8 + 5 - 1 = 20.
            w_->squares[static_cast<std::size_t>((column - 1) * 8 + row - 1)] = marker;
        }
    auto* overlay = new TGlassArea("boardImage", board);
    // Starts at the far corner of the window, outside the board's own area, and disabled: an area
    // out of use can be neither seen nor clicked. The glyph areas and the square targets start the
    // same way.
    overlay->setGeometry(kWindowWidth, kWindowHeight, 481, 337);
    overlay->setEnabled(false);
    overlay->setAccessibleName(tr("Board"));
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
            // p and c are captured by value, since the loop variables are gone when the click
            // comes.
            connect(g, &TGlassArea::clicked, this, [this, p, c] { charImageClick(p, c); });
        }

    for (int n = 0; n < 4; ++n) {
        auto* panel = new TStatusPanelWidget(n, *pictures_, board);
        // 50 high in steps of 54: the panels start at 6, 60, 114 and 168, and the last ends at
        // 218, above the action buttons at 230.
        panel->setGeometry(495, 6 + 54 * n, 119, 50);
        w_->panels[static_cast<std::size_t>(n)] = panel;
        // Made after the panel and with its geometry, the glass lies on top of it and is the one
        // to take clicks once enabled.
        auto* glass = new TGlassArea(QString("c%1StatusGlassBtn").arg(n), board);
        glass->setGeometry(panel->geometry());
        glass->setEnabled(false);
        setTip(*glass, tr(kPanelTip) + "|");
        glass->setAccessibleName(tr("Character %1 status").arg(n + 1));
        w_->panelGlass[static_cast<std::size_t>(n)] = glass;
        connect(glass, &TGlassArea::clicked, this, [this, n] { charPanelClick(n); });
    }

    // The square targets lie above everything drawn, glyphs included.
    for (int n = 1; n <= 4; ++n) {
        // In Qt a later sibling lies above an earlier one, so these have to be made after the
        // panels and the glyph areas.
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
    setTip(*w_->weaponBtn, tr("Fight or shoot (F2)|"));
    w_->weaponBtn->setAccessibleName(tr("Weapon"));
    w_->spellBtn = new TActionButton("spellBtn", client);
    w_->spellBtn->setGeometry(495, 269, 43, 39);
    setTip(*w_->spellBtn, tr("Choose a spell to cast (F3)|"));
    w_->spellBtn->setAccessibleName(tr("Spell"));
    for (int d = 0; d < 8; ++d) {
        const TMoveButton& m = kMoveButtons[d];
        auto* b = new TActionButton(m.name, client);
        b->setGeometry(m.x, m.y, 25, 26);
        setTip(*b, tr("Move 1 square (arrow keys or number pad)|"));
        b->setAccessibleName(tr(kMoveNames[d]));
        w_->moveBtns[static_cast<std::size_t>(d)] = b;
    }
    w_->endActionBtn = new TActionButton("EndActionBtn", client);
    w_->endActionBtn->setGeometry(564, 256, 25, 26);
    w_->endActionBtn->setText(tr("End"));
    fitCaption(*w_->endActionBtn, 21);
    setTip(*w_->endActionBtn, tr("End action for this character (number pad 5)|"));
    w_->endTurnBtn = new TActionButton("endTurnBtn", client);
    w_->endTurnBtn->setGeometry(495, 320, 119, 23);
    w_->endTurnBtn->setText(tr("(Opponent's Turn)"));
    setTip(*w_->endTurnBtn, tr("End your turn (for all characters) (F9)|"));
}

// The pictures of the move, spell and Send buttons: from the graphics folder ("moveUL.bmp",
// "moveULd.bmp" when disabled, ...), drawn here when the folder has none.
void TMainForm::applyButtonPictures() {
    // The ratio is read at the call, so the pictures have to be applied again when the window
    // comes to a screen of another ratio.
    const qreal ratio = devicePixelRatioF();
    auto icon = [&](const std::string& name, const QPixmap& drawn) {
        const QPixmap up = pictures_->pixmap(name + ".bmp", ratio, true);
        // Without a normal picture the drawn one is used, even if the folder holds a disabled
        // picture.
        if (up.isNull())
            return QIcon(drawn);
        QIcon i;
        i.addPixmap(up, QIcon::Normal);
        const QPixmap down = pictures_->pixmap(name + "d.bmp", ratio, true);
        // Without a picture of its own, the disabled state is derived by QIcon from the normal
        // one.
        if (!down.isNull())
            i.addPixmap(down, QIcon::Disabled);
        return i;
    };
    // Same order as kMoveButtons, since d picks from both below.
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
           tr("Type a message to send to your opponent (Enter sends, Esc goes back to the game)|"));
    w_->sendLabel = label("SendLabel", tr("&Chat:"), QRect(4, 355, 28, 16), client);
    w_->sendLabel->setTextFormat(Qt::AutoText); // the mnemonic underline; the text is ours
    w_->sendLabel->setText(tr("&Chat:"));
    w_->sendLabel->setBuddy(w_->sendField);
    setWhite(*w_->sendLabel, "white");
    w_->sendBtn = new TActionButton("SendBtn", client);
    w_->sendBtn->setGeometry(265, 352, 23, 22);
    // The field starts empty, so there is nothing to send; the textChanged connection in
    // connectHandlers() keeps the button in step from then on.
    w_->sendBtn->setEnabled(false);
    setTip(*w_->sendBtn, tr("Send your message (or press Enter)|"));
    w_->sendBtn->setAccessibleName(tr("Send"));
    w_->receiveLabel = label("receiveLabel", tr("Opponent:"), QRect(290, 355, 90, 16), client);
    w_->receiveLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWhite(*w_->receiveLabel, "white");
    w_->receiveField = new QLineEdit(client);
    w_->receiveField->setObjectName("receiveTextField");
    w_->receiveField->setGeometry(384, 352, 230, 21);
    w_->receiveField->setReadOnly(true);
    w_->receiveField->setMaxLength(100);
    // A click can put the focus here, for copying a message, while Tab passes the field over.
    w_->receiveField->setFocusPolicy(Qt::ClickFocus);
    w_->receiveField->setAccessibleName(tr("Opponent's message"));
    setEditColours(*w_->receiveField, kGrey, Qt::white);
    setTip(*w_->receiveField, tr("Messages from your opponent|"));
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
    QLabel* turnLabel = label("turnLabel", tr("Turn:"), QRect(3, 3, 29, 15), turn);
    setWhite(*turnLabel, "white");
    // The captions take the width their text needs; one wider in this font than in the design
    // pushes what follows along.
    turnLabel->adjustSize();
    // The value starts 2 pixels after the caption, but not left of 32: a caption 25 wide gives 3 +
    // 25 + 2 = 30, so 32 is taken; one 40 wide gives 45.
    const int turnX = std::max(
        32, turnLabel->x() + turnLabel->fontMetrics().horizontalAdvance(turnLabel->text()) + 2);
    w_->turnValueLabel = label("turnValueLabel", "", QRect(turnX, 3, 26, 15), turn);
    setWhite(*w_->turnValueLabel, "#00ffff");
    // 28 is the 26 pixels of the turn value and a gap of 2: with turnX at 45 the caption moves
    // from 60 to 73.
    QLabel* playerLabel =
        label("playerLabel", tr("Player:"), QRect(std::max(60, turnX + 28), 3, 35, 15), turn);
    setWhite(*playerLabel, "white");
    playerLabel->adjustSize();
    // A caption wider in this font than in the design pushes its value along.
    const int valueX = std::max(95, playerLabel->geometry().right() + 3);
    w_->playerValueLabel = label("playerValueLabel", "", QRect(valueX, 3, 216 - valueX, 15), turn);
    setWhite(*w_->playerValueLabel, "#00ffff");
    prompt_ = std::make_unique<TPromptTracker>(*w_->statusLabel);
    prompt_->onUnknownCode = [this](const std::string& text) { showFatalError(text, true); };
}

// Makes both menus in one go, with their items disabled; spellMenu() calls it on first use and
// runs syncButtons() after it.
void TMainForm::buildSpellMenus() {
    for (TSpellMenu kind : {TSpellMenu::cleric, TSpellMenu::sorceress}) {
        auto* menu = new QMenu(this);
        menu->setObjectName(kind == TSpellMenu::cleric ? "ClericSpellPopup" : "SorcerorSpellPopup");
        for (const TSpellMenuEntry& e : spellMenuEntries(kind)) {
            if (e.kind == TSpellEntryKind::separator) {
                menu->addSeparator();
                continue;
            }
            QAction* item = menu->addAction(QString::fromStdString(
                texts::piece(installedRulesTexts(), e.caption, texts::menuNote)));
            item->setObjectName(e.component);
            item->setEnabled(false);
            const int tag = e.tag;
            // The key holds the menu as well as the tag, so a tag may occur in both menus without
            // one item displacing the other.
            w_->spellItems[{static_cast<int>(kind), tag}] = item;
            connect(item, &QAction::triggered, this,
                    [this, kind, tag] { spellItemClick(kind, tag); });
        }
        // The highlighted item's tip goes to the prompt label, in yellow.
        connect(menu, &QMenu::hovered, this, [this](QAction* item) {
            // Items without this property leave the prompt as it is.
            if (item->property("skHint").isValid())
                prompt_->hintChanged(item->property("skHint").toString());
        });
        // Ends the hint however the menu closes, by a choice or without one.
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
    QMenu* game = bar->addMenu(tr("&Game"));
    item(game, "EndGameItem", tr("End This &Game"), QKeySequence("Ctrl+F4"))->setEnabled(false);
    QAction* openReplay = item(game, "OpenReplayItem", tr("Open &Replay..."));
    connect(openReplay, &QAction::triggered, this, [this] {
        // Asked again at the click, because the item's state is refreshed only when the Game menu
        // is about to open, and a match may have begun since.
        if (hooks.openReplay && !(session_ && session_->core().matchUnderWay()))
            hooks.openReplay();
    });
    connect(game, &QMenu::aboutToShow, this, [this, openReplay] {
        openReplay->setEnabled(!(session_ && session_->core().matchUnderWay()));
    });
    w_->exitItem = item(game, "ExitItem", tr("E&xit"), QKeySequence("Alt+F4"));
    connect(w_->exitItem, &QAction::triggered, this, &TMainForm::quitProgram);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    // A disabled action does not answer its shortcut, so these four items leave Ctrl+Z, X, C and V
    // to the field that has the focus.
    item(edit, "UndoItem", tr("&Undo Text"), QKeySequence("Ctrl+Z"))->setEnabled(false);
    edit->addSeparator();
    item(edit, "CutTextItem", tr("Cu&t Text"), QKeySequence("Ctrl+X"))->setEnabled(false);
    item(edit, "CopyTextItem", tr("&Copy Text"), QKeySequence("Ctrl+C"))->setEnabled(false);
    item(edit, "PasteTextItem", tr("&Paste Text"), QKeySequence("Ctrl+V"))->setEnabled(false);

    QMenu* opts = bar->addMenu(tr("&Options"));
    auto check = [&](const char* name, const QString& caption, const QKeySequence& keys = {}) {
        QAction* a = item(opts, name, caption, keys);
        a->setCheckable(true);
        // Ticked as a start; the sound, turn, move and tip items get their ticks from options_ in
        // optionsLoaded(), later in the constructor.
        a->setChecked(true);
        return a;
    };
    w_->soundItem = check("soundItem", tr("Play &Sound Effects"), QKeySequence("Ctrl+S"));
    w_->autoEndTurnItem = check("autoEndTurnItem", tr("&End Turns Automatically"));
    w_->confirmMovesItem = check("confirmMovesItem", tr("&Confirm Multiple Moves"));
    w_->toolTipsItem = check("toolTipsItem", tr("Show &Tips For Controls"));
    opts->addSeparator();
    w_->keepChatItem = check("keepChatItem", tr("Keep C&hat In Replays"));
    w_->keepChatItem->setChecked(false);
    w_->debugWindowItem = check("debugWindowItem", tr("Show &Debug Window"));
    w_->debugWindowItem->setChecked(false);
    opts->addSeparator();
    connect(item(opts, "onlineAccountItem", tr("Online &Account...")), &QAction::triggered, this,
            [this] {
                if (hooks.openOnlineAccount)
                    hooks.openOnlineAccount();
            });
    buildLanguageMenu(*opts);

    QMenu* help = bar->addMenu(tr("&Help (F1)"));
    // An entry without a name makes a separator. The named ones are matched by order with `sheets`
    // below, twelve to twelve, so adding or moving a page means changing both lists.
    const std::pair<const char*, QString> pages[] = {
        {"IntroItem", tr("&Introduction")},
        {"QuickItem", tr("&Quick Rules")},
        {nullptr, {}},
        {"charItem", tr("&Choosing Characters")},
        {"connectItem", tr("Getting C&onnected")},
        {nullptr, {}},
        {"moveItem", tr("&Moving A Character")},
        {"fightItem", tr("&Fighting In A Square")},
        {"shootItem", tr("&Shooting At Opponents")},
        {"castItem", tr("C&asting Spells")},
        {nullptr, {}},
        {"clericItem", tr("Cl&eric Spells")},
        {"sorceressItem", tr("So&rceress Spells")},
        {nullptr, {}},
        {"feedbackItem", tr("Sending Fee&dback")},
        {"CreditsItem", tr("Credi&ts")},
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
        // Separators do not advance `sheet`: "charItem" follows one, yet as the third named page
        // it gets sheets[2], "charTabSheet". The string is copied so that the lambda can keep it.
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
        // mouseUp is used here because it brings the keyboard modifiers, which moveBtnMouseUp()
        // takes.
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
    // textChanged also comes when code sets or empties the field, so the Send button follows in
    // that case too.
    connect(w_->sendField, &QLineEdit::textChanged, this,
            [this](const QString& text) { display_.setSendButton(!text.isEmpty()); });
    connect(w_->sendField, &QLineEdit::returnPressed, this, &TMainForm::SendBtnClick);
    // The handlers hang on triggered, which setChecked() does not emit, so optionsLoaded() and
    // consoleHidden() can change the ticks without running them.
    connect(w_->soundItem, &QAction::triggered, this, &TMainForm::soundItemClick);
    connect(w_->autoEndTurnItem, &QAction::triggered, this, &TMainForm::autoEndTurnItemClick);
    connect(w_->confirmMovesItem, &QAction::triggered, this, &TMainForm::confirmMovesItemClick);
    connect(w_->toolTipsItem, &QAction::triggered, this, &TMainForm::toolTipsItemClick);
    connect(w_->debugWindowItem, &QAction::triggered, this, &TMainForm::debugWindowItemClick);
    connect(w_->keepChatItem, &QAction::triggered, this, &TMainForm::keepChatItemClick);
}

void TMainForm::applyControlTips() {
    // The slots stay null until the menus are made; spellMenu() calls this again then, so that the
    // new menus follow the option.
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
    checkChosenLanguage();
    // The session gets its value from the tick, so the settings have to be read into the item
    // first.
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
        // One call fills the slots of both menus. New menus have not been given the tips option
        // and their items are still disabled, hence the two calls after it.
        buildSpellMenus();
        applyControlTips();
        syncButtons();
    }
    return w_->spellMenus[static_cast<std::size_t>(menu)];
}

// --- Showing and closing --------------------------------------------------------------------

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window can get show events again, for instance after being hidden; the placing and
    // clearing below must not be repeated, or they would move the window and clear its display in
    // mid-match.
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
        // Runs once control is back in the event loop; with `this` as its context it is dropped if
        // the window is destroyed before that.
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
    const std::string question = fromQt(tr("Leave the match against %1?").arg(toQt(opponent)));
    if (hooks.confirmLeave)
        return hooks.confirmLeave(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Skirmark"), toQt(question),

                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName("leaveMatchBox");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    // Only Yes leaves; closing the box or pressing Enter on the default button keeps the match.
    return box.exec() == QMessageBox::Yes;
}

void TMainForm::quitProgram() {
    // Goes the way of the window's own close button, so closeEvent() asks its question here too.
    close();
}

// A match under way is left only when the user says so; the other copy is told who left.
void TMainForm::closeEvent(QCloseEvent* event) {
    // closing_ is tested first: once a close has been accepted, the question is not asked again.
    // The opponent's name is read only for a match under way.
    if (!closing_ && session_ && session_->core().matchUnderWay() &&
        !confirmLeaving(session_->core().opponentName())) {
        event->ignore();
        return;
    }
    // Reached on any accepted close, so leaveMatch() is called without a match under way as well.
    if (session_)
        session_->core().leaveMatch();
    event->accept();
    QMainWindow::closeEvent(event);
    if (!closing_) {
        // Set before quit(), which in Qt 6 may itself ask the windows to close and so come back
        // here; the flag keeps that second event from asking or quitting again.
        closing_ = true;
        QCoreApplication::quit();
    }
}

} // namespace sk
