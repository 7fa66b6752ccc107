#pragma once

// The session reaching up into the window model, as the computer match once did: the layer
// check must refuse the last include and accept the two before it.
#include "game/board.h"
#include "session/wire/framing.h"
#include "ui/model/computer_user.h"
