/*
 * Finds a rules text by its English wording and note together, keeping the first match in list
 * order, and has the catalogue put it into its language.
 */
#include "game/rule_texts.h"

namespace sk::texts {

const TText* pieceNamed(std::string_view english, std::string_view note) {
    const TText* found = nullptr;
    forEachText([&](const TText& t) {
        if (!found && t.english == english && t.note == note)
            found = &t;
    });
    return found;
}

std::string piece(const ICatalogue& catalogue, std::string_view english, std::string_view note) {
    const TText* t = pieceNamed(english, note);
    return t ? catalogue.lookUp(*t, -1) : std::string(english);
}

} // namespace sk::texts
