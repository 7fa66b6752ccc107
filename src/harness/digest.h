#pragma once

// The match digest lives with the rules, so that skirmark-bot can print it too.
#include "game/digest.h"
