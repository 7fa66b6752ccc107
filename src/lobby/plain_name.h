#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sk::lobby {

// A name from the network as plain text to show: control characters and the marks that turn
// the writing direction are dropped, so a name cannot reorder or break the lines around it,
// and it is cut to `maxChars` characters (an ellipsis ends a cut name). Text that is not
// UTF-8 gives an empty name.
std::string plainName(std::string_view text, std::size_t maxChars);

} // namespace sk::lobby
