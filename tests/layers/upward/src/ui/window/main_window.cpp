// The main window may use what every window shares, but not a dialog: the dialogs sit beside
// it, and the program's wiring hands it what it needs of them.
#include "ui/support/plain_text.h"
#include "ui/window/board_widget.h"
#include <ui/dialogs/welcome.h>
