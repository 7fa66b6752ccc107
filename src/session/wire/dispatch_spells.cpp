// PENDING: the spell messages arrive with the spells work.
#include "session/wire/dispatcher.h"

namespace sk::dispatch {

bool dispatchSpellMessage(TGame&, std::string_view, TFieldReader&) {
    return false;
}

} // namespace sk::dispatch
