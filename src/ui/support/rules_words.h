#pragma once

#include <QString>

#include <string_view>

namespace sk {

// A word of the rules the window shows as it is (a class, weapon, armour or spell name, a
// spell's description, "(none)"), in the reader's language. The rules keep their words in
// English, for the wire and the records; a word the catalogue does not know shows as it is.
QString rulesWord(std::string_view word);

} // namespace sk
