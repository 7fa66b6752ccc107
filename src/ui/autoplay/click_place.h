#pragma once

#include <QPoint>
#include <QString>

#include "game/spell_menus.h"
#include "view/user_click.h"

class QAction;
class QMenu;
class QWidget;

namespace sk {

struct TWindowModel;

// Where a click of the user lands in the main window: the control it names, found by its
// object name, and the point on it. The autoplay makes it as mouse events posted to that
// widget; the window tests as the pointer would, at that point of the window.
struct TClickPlace {
    QString name;              // empty when the window offers no such control now
    QWidget* widget = nullptr; // null when the window has no control of that name
    QPoint at;                 // on the widget
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// The place of `click` in `window`, whose controls the window model `model` describes. A
// spell menu item lands on the spell button, which opens the menu; the item is chosen there.
TClickPlace clickPlace(const QWidget& window, const TWindowModel& model, const TUserClick& click);

// The move button of a direction (dx, dy each -1, 0 or 1); empty for (0, 0).
QString moveButtonName(int dx, int dy);

// The item of the open spell menu `menu` (of kind `kind`) with the tag `tag`, or null.
QAction* spellMenuAction(const QMenu& menu, TSpellMenu kind, int tag);

} // namespace sk
