/*
 * Translates a user's click, given as a kind of control with one or two numbers, into a widget of
 * the main window and a point on it. The click first becomes an object name, and the widget is
 * then searched for by that name, so these names must match the ones the window gives its
 * controls.
 */
#include "ui/autoplay/click_place.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "view/window_model.h"

namespace sk {

// Rows go by dy and columns by dx, each shifted by one to start at 0: (1, -1) reads names[0][2],
// "moveURBtn". The centre is null and gives an empty name.
QString moveButtonName(int dx, int dy) {
    static const char* const names[3][3] = {{"moveULBtn", "moveUBtn", "moveURBtn"},
                                            {"moveLBtn", nullptr, "moveRBtn"},
                                            {"moveDLBtn", "moveDBtn", "moveDRBtn"}};
    // Has to come before the lookup, which would otherwise read outside the table.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        return {};
    const char* name = names[dy + 1][dx + 1];
    return name != nullptr ? QString::fromLatin1(name) : QString();
}

namespace {

QString controlName(const TWindowModel& model, const TUserClick& click) {
    using C = TUserClick::TControl;
    switch (click.control) {
    case C::moveButton:
        return moveButtonName(click.first, click.second);
    case C::endAction:
        return QStringLiteral("EndActionBtn");
    case C::weaponButton:
        return QStringLiteral("weaponBtn");
    case C::spellMenuItem:
        return QStringLiteral("spellBtn");
    // The two numbers fill the name in order: 1 and 3 give "p1c3Image".
    case C::glyph:
        return QStringLiteral("p%1c%2Image").arg(click.first).arg(click.second);
    case C::statusPanel:
        return QStringLiteral("c%1StatusGlassBtn").arg(click.first);
    // The list is searched from its end, so of two enabled targets with one tag the later is
    // taken. Names count from 1: index 2 is "square3GlassBtn".
    case C::squareTarget:
        // The target offered with that tag, among the four the window may show.
        for (std::size_t n = model.squareTargets.size(); n-- > 0;)
            if (model.squareTargets[n].enabled && model.squareTargets[n].tag == click.first)
                return QStringLiteral("square%1GlassBtn").arg(n + 1);
        return {};
    case C::boardOverlay:
        return QStringLiteral("boardImage");
    case C::endTurn:
        return QStringLiteral("endTurnBtn");
    }
    return {};
}

} // namespace

TClickPlace clickPlace(const QWidget& window, const TWindowModel& model, const TUserClick& click) {
    TClickPlace place;
    place.name = controlName(model, click);
    // An empty name must not reach findChild, which takes a null name as matching any child
    // widget.
    place.widget = place.name.isEmpty() ? nullptr : window.findChild<QWidget*>(place.name);
    // For the board the click's numbers are themselves the point; other controls are hit in the
    // middle. Without a widget the point stays at its default.
    if (place.widget != nullptr)
        place.at = click.control == TUserClick::TControl::boardOverlay
                       ? QPoint(click.first, click.second)
                       : place.widget->rect().center();
    place.modifiers = click.ctrl ? Qt::ControlModifier : Qt::NoModifier;
    return place;
}

// Goes from tag to table entry to action, whose object name is the entry's component. Either step
// may find nothing, which gives null.
QAction* spellMenuAction(const QMenu& menu, TSpellMenu kind, int tag) {
    const TSpellMenuEntry* entry = spellMenuEntry(kind, tag);
    return entry != nullptr ? menu.findChild<QAction*>(entry->component) : nullptr;
}

} // namespace sk
