#pragma once

// The one palette of Skirmark's pictures (0xRRGGBB). The vector sources in svg/ use the same
// values. Purple is the host's side and Blue the joining side's; besides the hue the sides
// differ in lightness, a dark purple against a light blue, so that a player who cannot tell
// the hues apart still sees two sides, and in their marks: round for Purple, diamond for Blue.
namespace palette {

// Stone and shadow of the tiles behind the characters.
inline constexpr unsigned tileTop = 0x515a69;
inline constexpr unsigned tileBottom = 0x2c313b;
inline constexpr unsigned outline = 0x16181d;
inline constexpr unsigned shadow = 0x1e2128;

// Side colours: dark, main, light.
inline constexpr unsigned purpleDark = 0x33104c;
inline constexpr unsigned purple = 0x5e2290;
inline constexpr unsigned purpleLight = 0x9c66cc;
inline constexpr unsigned blueDark = 0x58a0ec;
inline constexpr unsigned blue = 0xa0d2ff;
inline constexpr unsigned blueLight = 0xe6f4ff;

// Materials.
inline constexpr unsigned skin = 0xe9b98f;
inline constexpr unsigned skinShade = 0xb8835c;
inline constexpr unsigned steel = 0xc9d1dc;
inline constexpr unsigned steelShade = 0x7d8896;
inline constexpr unsigned steelDark = 0x4a5361;
inline constexpr unsigned leather = 0x7a5232;
inline constexpr unsigned leatherDark = 0x4d321e;
inline constexpr unsigned wood = 0x9a6a3c;
inline constexpr unsigned woodDark = 0x5e3d1f;
inline constexpr unsigned cloth = 0xece4d2; // the cleric's robe
inline constexpr unsigned clothShade = 0xb8ad95;
inline constexpr unsigned night = 0x2a2833; // the assassin's garb
inline constexpr unsigned nightLight = 0x4a4656;
inline constexpr unsigned gold = 0xf2c443;
inline constexpr unsigned goldDark = 0xa87a16;
inline constexpr unsigned bone = 0xe8e2d0;

// Effects.
inline constexpr unsigned blood = 0xd62a2a;
inline constexpr unsigned bloodDark = 0x8a1010;
inline constexpr unsigned spark = 0xfff3b0;
inline constexpr unsigned spell = 0xffe15a; // casting: the spell yellow of the board
inline constexpr unsigned regen = 0x6ff0ff;
inline constexpr unsigned magic = 0x7fe8ff; // the magic sword and shield
inline constexpr unsigned fire = 0xff7a1a;
inline constexpr unsigned fireCore = 0xfff08a;
inline constexpr unsigned lightning = 0xdff4ff;
inline constexpr unsigned heal = 0x7dff8a;
inline constexpr unsigned drain = 0x9a1f3a;

// Buttons.
inline constexpr unsigned face = 0xc0c0c0;  // what button pictures are blended against
inline constexpr unsigned board = 0x808080; // what flights and traps are blended against
inline constexpr unsigned disabled = 0x8c8c8c;
inline constexpr unsigned disabledLight = 0xf4f4f4;

// Left out when flights, traps and button pictures are drawn.
inline constexpr unsigned transparent = 0xff00ff;

} // namespace palette
