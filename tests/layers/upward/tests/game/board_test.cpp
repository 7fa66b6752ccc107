// A test of the rules may include the rules and the tests' helpers, but not the window.
#include "game/fixture.h"
#include <game/board.h>
#include <ui/window/Main.h>
