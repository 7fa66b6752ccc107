#pragma once

#include <QPainter>
#include <functional>
#include <string>

namespace art {

// Weapon-button pictures, 32 x 32. `purple` is ignored by the weapons that have one picture
// for both sides; `side` false draws the neutral look (the mace, the disabled pictures).
enum class TWeapon { sword, shortSword, mace, staff, bow, throwingDagger };
void drawWeapon(QPainter& p, TWeapon weapon, bool hasSide, bool purple);

// Flights, 20 x 20, pointing right; the caller turns them for the other directions.
enum class TFlight { arrow, dagger, spell, lifeDrain, fireball, lightning, sendAid, sendHeal };
void drawFlight(QPainter& p, TFlight flight, bool purple);

// Trap symbols, 8 x 10.
void drawTrap(QPainter& p, bool holySymbol, bool purple);

// The window's own pictures.
void drawSpellButton(QPainter& p);              // 32 x 32
void drawMoveArrow(QPainter& p, int direction); // 16 x 16, direction 1..8
void drawSendButton(QPainter& p);               // 16 x 16
enum class TWelcome { help, computer, host, join, quit };
void drawWelcome(QPainter& p, TWelcome button); // 40 x 40

// Redraws `draw` as a disabled button picture: a flat grey shape with a light edge.
void drawDisabled(QPainter& p, int width, int height, const std::function<void(QPainter&)>& draw);

} // namespace art
