// The display operations of the main window: the rules change the window model, and the
// widgets follow it at the next idle moment or whenever the game lets window events run.
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/board.h"
#include "game/class_table.h"
#include "game/fatal.h"
#include "game/game.h"
#include "game/player.h"
#include "game/types.h"
#include "ui/sound/sound_player.h"
#include "ui/support/pictures.h"
#include "ui/support/plain_text.h"
#include "ui/window/Main.h"
#include "ui/window/flight.h"
#include "ui/window/main_widgets.h"
#include "ui/window/prompt.h"
#include "ui/window/waiting.h"

namespace sk {

namespace {
// Where a parked control waits: outside the client area, taking no clicks.
const QRect kParked(kWindowWidth, kWindowHeight, 1, 1);

QString shortTip(const std::string& tip) {
    const QString t = toQt(tip);
    const qsizetype bar = t.indexOf('|');
    return bar < 0 ? t : t.left(bar);
}

void place(QWidget& w, QRect at, bool enabled, int cursor) {
    if (w.geometry() != at)
        w.setGeometry(at);
    w.setEnabled(enabled);
    if (cursor == cursors::normal)
        w.unsetCursor();
    else
        w.setCursor(cursorShape(cursor));
}

// A glyph's class as its picture shows it ("dead" for the dead character's picture).
QString glyphClass(const std::string& picture) {
    QString kind = picture.rfind("DeadChar", 0) == 0 ? QStringLiteral("dead") : QString();
    for (const TClassRow& c : classTable)
        if (std::string_view(picture).starts_with(c.picture))
            kind = QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size()));
    return kind;
}

// What a screen reader says of a glyph: its name, class and side as the picture shows them,
// and its life where the window shows it (on the status panel of an own character; < 0: not
// shown).
QString glyphReading(const std::string& picture, const QString& name, int side, int life) {
    QStringList parts{name};
    if (const QString kind = glyphClass(picture); !kind.isEmpty())
        parts << kind;
    parts << colourWord(side);
    if (life >= 0)
        parts << QCoreApplication::translate("sk::TMainForm", "life %1").arg(life);
    return parts.join(", ");
}

// A status panel as a screen reader says it: the name and the two gauges' points; an empty
// panel by its place.
QString panelReading(const TStatusPanel& panel, int index) {
    if (panel.status == TPanelStatus::psEmpty)
        return QCoreApplication::translate("sk::TMainForm", "Character %1 status").arg(index + 1);
    return QCoreApplication::translate("sk::TMainForm", "%1: life %2, spell points %3")
        .arg(toQt(panel.name))
        .arg(panel.life)
        .arg(panel.spellPoints);
}

// The look of a panel in words, before the panel's tip.
QString panelState(TPanelStatus status) {
    switch (status) {
    case TPanelStatus::psDead:
        return QCoreApplication::translate("sk::TMainForm", "Dead. ");
    case TPanelStatus::psDone:
        return QCoreApplication::translate("sk::TMainForm", "Done this turn. ");
    case TPanelStatus::psReady:
        return QCoreApplication::translate("sk::TMainForm", "Ready. ");
    case TPanelStatus::psSelected:
        return QCoreApplication::translate("sk::TMainForm", "Selected. ");
    default:
        return {};
    }
}

void setReading(QWidget& w, const QString& name, const QString& description) {
    if (w.accessibleName() != name)
        w.setAccessibleName(name);
    if (w.accessibleDescription() != description)
        w.setAccessibleDescription(description);
}

// A trap symbol as a screen reader says it: "Holy Symbol" or "Rune", and its side's colour.
QString trapReading(const std::string& picture) {
    const QString kind = picture.rfind("HolySymbol", 0) == 0
                             ? QCoreApplication::translate("sk::TMainForm", "Holy Symbol")
                             : QCoreApplication::translate("sk::TMainForm", "Rune");
    const bool blue = picture.find(colourWord(1)) != std::string::npos;
    return kind + " (" + colourWord(blue ? 1 : 0) + ")";
}

// A tip key for the buttons whose tips come from the rules.
// The name before the opponent's chat may be wider than its place beside the field (names
// run to 20 characters): it is cut with "…", keeping its colon, and the tip gives it whole.
void showNameBeforeChat(QLabel& label, const QString& text) {
    const bool colon = text.endsWith(':');
    const QString suffix = colon ? QStringLiteral(":") : QString();
    const QFontMetrics metrics(label.font());
    const int room = label.contentsRect().width() - metrics.horizontalAdvance(suffix);
    const QString shown =
        metrics.elidedText(colon ? text.chopped(1) : text, Qt::ElideRight, room) + suffix;
    label.setTextFormat(Qt::PlainText);
    label.setText(shown);
    label.setToolTip(shown == text ? QString() : plainToolTip(text));
}

QString withKey(const QString& tip, const char* key) {
    return tip.isEmpty() ? tip : tip + " (" + key + ")";
}
} // namespace

void TMainForm::scheduleSync() {
    if (syncPending_)
        return;
    syncPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { syncNow(); }, Qt::QueuedConnection);
}

void TMainForm::syncNow() {
    syncPending_ = false;
    const TWindowModel& m = model();
    QWidget* const focusedPick =
        keyPick_ && keyPickWidget() && keyPickWidget()->hasFocus() ? keyPickWidget() : nullptr;
    w_->board->refresh();
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 4; ++c) {
            const TGlyph& g = m.glyphs[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
            TGlassArea& area = *w_->glyphs[static_cast<std::size_t>(p * 4 + c)];
            const bool shown = !g.parked() && g.visible && !g.picture.empty();
            // A disabled glyph over the board overlay shows the overlay's cursor: its clicks
            // fall through to the overlay.
            const int cursor = g.enabled                ? g.cursor
                               : m.boardOverlay.enabled ? m.boardOverlay.cursor
                                                        : cursors::normal;
            place(area, shown ? QRect(g.left, g.top, g.width, g.height) : kParked,
                  shown && g.enabled, cursor);
            const QString tip = shortTip(g.tip);
            const QString plain = tip.isEmpty() ? QString() : plainToolTip(tip);
            if (area.toolTip() != plain)
                area.setToolTip(plain);
            area.setAccessibleDescription(shown ? tip : QString());
        }
    syncAccessibleTexts();
    for (int n = 0; n < 4; ++n) {
        const TStatusPanel& panel = m.panels[static_cast<std::size_t>(n)];
        w_->panels[static_cast<std::size_t>(n)]->show(panel);
        w_->panelGlass[static_cast<std::size_t>(n)]->setEnabled(panel.glassEnabled);
    }
    for (int n = 0; n < 4; ++n) {
        const TSquareTarget& t = m.squareTargets[static_cast<std::size_t>(n)];
        TGlassArea& area = *w_->squareTargets[static_cast<std::size_t>(n)];
        const bool parked = t.left >= kWindowWidth || t.top >= kWindowHeight;
        place(area, parked ? kParked : QRect(t.left, t.top, 60, 42), t.enabled, t.cursor);
        area.tag = t.tag;
        area.setAccessibleName(
            TGameBoard::onBoard(t.tag / 10, t.tag % 10)
                ? w_->squares[static_cast<std::size_t>((t.tag / 10 - 1) * 8 + t.tag % 10 - 1)]
                      ->accessibleName()
                : tr("Square target %1").arg(n + 1));
    }
    const TBoardOverlay& o = m.boardOverlay;
    const bool overlayParked = o.left >= kWindowWidth || o.top >= kWindowHeight;
    place(*w_->overlay, overlayParked ? kParked : QRect(o.left, o.top, 481, 337), o.enabled,
          o.cursor);
    syncButtons();
    syncChat();
    syncStatusBar();
    // Tab's pick stays while the game still offers it, and follows it on the board; the
    // focus it had stays with it, or goes back to the board.
    if (keyPick_) {
        const TGame* game = shownGame();
        const std::vector<TKeyTarget> offered =
            game ? offeredTargets(*game, m) : std::vector<TKeyTarget>{};
        const auto found = std::find(offered.begin(), offered.end(), *keyPick_);
        if (found == offered.end())
            keyPick_.reset();
        else
            keyPick_ = *found;
        showKeyPick(focusedPick != nullptr);
    }
}

// What a screen reader reads of the board: each glyph as its name, class, side and shown
// life, the selected character's glyph and panel as selected; each status panel as its name,
// life and spell points; each square as its column and row and what stands in it.
void TMainForm::syncAccessibleTexts() {
    const TWindowModel& m = model();
    const TGame* game = shownGame();
    const int own = game && game->localPlayer ? game->localPlayer->playerNumber : -1;
    std::array<QStringList, 64> standing;
    auto squareOf = [&m](int left, int top) {
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row) {
                const TBevel& b = m.squares[static_cast<std::size_t>(column - 1)]
                                           [static_cast<std::size_t>(row - 1)];
                if (QRect(b.left, b.top, b.width, b.height).contains(left, top))
                    return (column - 1) * 8 + row - 1;
            }
        return -1;
    };
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 4; ++c) {
            const TGlyph& g = m.glyphs[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)];
            TGlassArea& area = *w_->glyphs[static_cast<std::size_t>(p * 4 + c)];
            const bool shown = !g.parked() && g.visible && !g.picture.empty();
            const TStatusPanel& panel = m.panels[static_cast<std::size_t>(c)];
            const int life = p == own && panel.status != TPanelStatus::psEmpty ? panel.life : -1;
            const QString reading =
                shown ? glyphReading(g.picture.fileName, shortTip(g.tip), p, life) : QString();
            if (area.accessibleName() != reading)
                area.setAccessibleName(reading);
            area.setSelected(shown && p == own && panel.status == TPanelStatus::psSelected);
            if (const int at = shown ? squareOf(g.left, g.top) : -1; at >= 0)
                standing[static_cast<std::size_t>(at)] << reading;
        }
    for (int n = 0; n < 4; ++n) {
        const TStatusPanel& panel = m.panels[static_cast<std::size_t>(n)];
        const QString reading = panelReading(panel, n);
        const QString description =
            panelState(panel.status) + QCoreApplication::translate("sk::TMainForm", kPanelTip);
        setReading(*w_->panelGlass[static_cast<std::size_t>(n)], reading, description);
        setReading(*w_->panels[static_cast<std::size_t>(n)], reading, description);
        w_->panelGlass[static_cast<std::size_t>(n)]->setSelected(panel.status ==
                                                                 TPanelStatus::psSelected);
    }
    for (const TTrapSymbol& t : m.trapSymbols)
        if (const int at = t.visible ? squareOf(t.left, t.top) : -1; at >= 0)
            standing[static_cast<std::size_t>(at)] << trapReading(t.picture.fileName);
    for (int at = 0; at < 64; ++at) {
        const QStringList& here = standing[static_cast<std::size_t>(at)];
        const QString reading = tr("Square column %1, row %2: %3")
                                    .arg(at / 8 + 1)
                                    .arg(at % 8 + 1)
                                    .arg(here.isEmpty() ? tr("empty") : here.join("; "));
        QWidget& square = *w_->squares[static_cast<std::size_t>(at)];
        if (square.accessibleName() != reading)
            square.setAccessibleName(reading);
    }
}

void TMainForm::syncButtons() {
    const TWindowModel& m = model();
    for (std::size_t d = 0; d < 8; ++d)
        w_->moveBtns[d]->setEnabled(m.moveButtons[d]);
    const TWeaponButtonState& weapon = m.weaponButton;
    if (!w_->weaponLookSet || weapon.enabledGlyph != w_->weaponShown.enabledGlyph ||
        weapon.disabledGlyph != w_->weaponShown.disabledGlyph ||
        weapon.hint != w_->weaponShown.hint) {
        const qreal ratio = devicePixelRatioF();
        QIcon icon;
        icon.addPixmap(pictures_->pixmap(weapon.enabledGlyph.fileName, ratio, true), QIcon::Normal);
        icon.addPixmap(pictures_->pixmap(weapon.disabledGlyph.fileName, ratio, true),
                       QIcon::Disabled);
        w_->weaponBtn->setPicture(icon);
        const QString tip = shortTip(weapon.hint);
        w_->weaponBtn->setToolTip(
            plainToolTip(withKey(tip.isEmpty() ? tr("Fight or shoot") : tip, "F2")));

        w_->weaponShown = weapon;
        w_->weaponLookSet = true;
    }
    w_->weaponBtn->setEnabled(weapon.enabled);
    w_->spellBtn->setEnabled(m.spellButtonEnabled);
    for (auto& [key, item] : w_->spellItems) {
        const TSpellMenuItemState& state = m.spellMenuItems[static_cast<std::size_t>(key.first)]
                                                           [static_cast<std::size_t>(key.second)];
        item->setEnabled(state.bound && state.enabled);
        const QString hint = toQt(state.hint);
        if (item->property("skHint").toString() != hint) {
            item->setProperty("skHint", hint);
            item->setToolTip(hint.startsWith('~') ? hint.mid(1) : hint);
        }
    }
    w_->endActionBtn->setEnabled(m.endActionEnabled);

    TEndTurnButtonState& end = model().endTurnButton;
    w_->endTurnBtn->setEnabled(end.enabled);
    w_->endTurnBtn->setText(toQt(end.caption));
    w_->endTurnBtn->setColours(toQColor(end.face), toQColor(end.highlight), toQColor(end.shadow),
                               end.bold);
    if (end.focused) {
        // Emphasis hands the keyboard focus to the button once, but never out of a chat line
        // being typed: the next keys would end the turn instead of writing.
        end.focused = false;
        if (QApplication::focusWidget() != w_->sendField)
            w_->endTurnBtn->setFocus(Qt::OtherFocusReason);
    }
    w_->sendBtn->setEnabled(m.sendEnabled);
}

void TMainForm::syncChat() {
    const TWindowModel& m = model();
    showNameBeforeChat(*w_->receiveLabel, toQt(m.receiveLabel));
    const QString received = toQt(m.receiveText);
    if (w_->receiveField->text() != received)
        w_->receiveField->setText(received);
}

void TMainForm::syncStatusBar() {
    showPlainText(*w_->turnValueLabel, model().turnValue);
    showPlainText(*w_->playerValueLabel, model().playerValue);
}

QString TMainForm::shownPrompt() const {
    return w_->statusLabel->text();
}

QColor TMainForm::shownPromptColour() const {
    return w_->statusLabel->palette().color(QPalette::WindowText);
}

// --- The model changed: the widgets follow --------------------------------------------------

void TMainForm::modelChanged(TRedraw when) {
    if (when == TRedraw::now)
        processEvents(); // drawn at once
    else
        scheduleSync();
}

// A new game begins: what the last one left on the board (glyphs of characters that may not
// exist now, highlights) goes, so that nothing stale takes a click.
void TMainForm::TWindowDisplay::setDeadCharacterBitmap(const TPicture& picture) {
    for (auto& side : model().glyphs)
        side.fill(TGlyph{});
    for (auto& column : model().squares)
        for (TBevel& b : column) {
            b.highlight = colours::silver;
            b.shadow = colours::black;
        }
    TModelDisplay::setDeadCharacterBitmap(picture);
}

// The prompt becomes the window's own tip; the label follows the tip under the pointer.
void TMainForm::TWindowDisplay::setPrompt(const std::string& text, TPromptColour colour) {
    const char* code = colour == TPromptColour::lime     ? "!"
                       : colour == TPromptColour::yellow ? "~"
                       : colour == TPromptColour::red    ? "@"
                       : colour == TPromptColour::aqua   ? "#"
                                                         : nullptr;
    if (!code)
        fatal("Oops - unknown state for status prompt : " + text);
    TModelDisplay::setPrompt(text, colour);
    form_.prompt_->setWindowTip(std::string("|") + code + text);
}

void TMainForm::TWindowDisplay::clearChat() {
    TModelDisplay::clearChat();
    form_.w_->sendField->clear();
}

// --- Sound, time and flights ------------------------------------------------------------

void TMainForm::playSound(const std::string& name, bool wait) {
    syncNow(); // the picture that goes with the sound shows while it plays
    sound_->playSound(name, wait);
}

void TMainForm::waitMs(std::uint32_t ms) {
    syncNow();
    waiter_->wait(scaled(static_cast<int>(ms)));
}

void TMainForm::processEvents() {
    syncNow();
    QCoreApplication::processEvents(waiter_->blocking() ? QEventLoop::ExcludeUserInputEvents |
                                                              QEventLoop::ExcludeSocketNotifiers
                                                        : QEventLoop::AllEvents);
}

// One frame of the display: the screen's refresh interval.
int TMainForm::frameInterval() const {
    const QScreen* s = screen();
    const qreal rate = s && s->refreshRate() > 1 ? s->refreshRate() : 60.0;
    return scaled(static_cast<int>(std::lround(1000.0 / rate)));
}

// Measures how long one step of a flight takes: 50 steps of the flight image, each drawn at
// once and shown for one frame of the display.
int TMainForm::calibrateFlight() {
    syncNow();
    const QPoint start = w_->board->flightRect().topLeft();
    const int frame = frameInterval();
    const qint64 began = TWaiter::now();
    for (int i = 1; i <= 50; ++i) {
        w_->board->showFlight(start + QPoint(i, i), {});
        waiter_->waitUntil(began + static_cast<qint64>(i) * frame);
    }
    const qint64 elapsed = TWaiter::now() - began;
    w_->board->hideFlight();
    w_->board->showFlight(start, {});
    w_->board->hideFlight();
    // A faster pace measures the same frame time as play would.
    flightFrameTime_ = calibratedFrameTime(
        pace_.timeScale > 0 ? static_cast<qint64>(static_cast<double>(elapsed) / pace_.timeScale)
                            : 0);
    logDebug("flightFrameTime = " + std::to_string(flightFrameTime_));
    return flightFrameTime_;
}

std::string TMainForm::flightFile(const TPicture& left, const TPicture& right, const TPicture& up,
                                  const TPicture& down, int dx, int dy) const {
    switch (flightPicture(dx, dy)) {
    case TFlightPicture::left:
        return left.fileName;
    case TFlightPicture::right:
        return right.fileName;
    case TFlightPicture::up:
        return up.fileName;
    default:
        return down.fileName;
    }
}

// The flight image crosses the board in as many frames as the sound just started lasts; the
// frames keep to the clock, so a slow frame does not stretch the flight.
void TMainForm::animateFlight(int x0, int y0, int x1, int y1, const TPicture& left,
                              const TPicture& right, const TPicture& up, const TPicture& down) {
    syncNow();
    const int soundMs = sound_->soundLength();
    const int steps = flightSteps(soundMs, flightFrameTime_);
    logDebug("soundMs=" + std::to_string(soundMs) + ", flightFrameTime=" +
             std::to_string(flightFrameTime_) + ", numFrames=" + std::to_string(steps));
    const std::string picture = flightFile(left, right, up, down, x1 - x0, y1 - y0);
    const QPoint half(10, 10);
    w_->board->showFlight(QPoint(x0, y0) - half, picture);
    const int frame = scaled(flightFrameTime_);
    const qint64 began = TWaiter::now();
    int i = 0;
    for (const auto& [x, y] : flightCentres(x0, y0, x1, y1, steps)) {
        ++i;
        waiter_->waitUntil(began + static_cast<qint64>(i - 1) * frame);
        w_->board->showFlight(QPoint(x, y) - half, picture);
    }
    waiter_->waitUntil(began + static_cast<qint64>(steps) * frame);
    w_->board->hideFlight();
}

// --- The console, pictures, the movement alert and fatal errors -----------------------------

void TMainForm::logDebug(const std::string& line) {
    if (hooks.logDebug)
        hooks.logDebug(line);
}
void TMainForm::logSent(const std::string& text) {
    if (hooks.logSent)
        hooks.logSent(text);
}
void TMainForm::logReceived(const std::string& text) {
    if (hooks.logReceived)
        hooks.logReceived(text);
}

TPicture TMainForm::loadPicture(const std::string& fileName) {
    const QSize size = pictures_->size(fileName);
    if (!size.isValid()) {
        logDebug("Missing picture " + fileName);
        return {fileName, 29, 40};
    }
    return {fileName, size.width(), size.height()};
}

bool TMainForm::confirmMultipleMove() {
    return hooks.confirmMultipleMove ? hooks.confirmMultipleMove() : true;
}

void TMainForm::showFatalError(const std::string& text, bool beep) {
    if (halted_)
        return;
    halted_ = true;
    if (hooks.fatalError) {
        hooks.fatalError(text, beep);
        return;
    }
    if (beep)
        QApplication::beep();
    QMessageBox box(QMessageBox::Warning, "Skirmark", toQt(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    std::exit(EXIT_FAILURE);
}

} // namespace sk
