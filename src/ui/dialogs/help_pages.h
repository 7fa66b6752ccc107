#pragma once

#include <string>
#include <vector>

namespace sk {

// One page of the help window: the name of its tab sheet, its tab caption and its text.
struct THelpPage {
    std::string sheet;
    std::string caption;
    std::string text;
};

// The twelve help pages, in tab order. Every figure in them is read from the rules when the
// pages are built: from sample characters of the four classes, their weapons, armour and
// spells, and from the rules' named constants.
std::vector<THelpPage> buildHelpPages();

} // namespace sk
