/*
 * Turns the rules' texts into finished strings: a catalogue gives the template for a text, and
 * fillTemplate() puts in the names, numbers and count.
 */
#include "game/catalogue.h"

#include <vector>

namespace sk {

std::string TEnglishCatalogue::lookUp(const TText& text, int) const {
    return std::string(text.english);
}

const ICatalogue& englishCatalogue() {
    static const TEnglishCatalogue english;
    return english;
}

std::string fillTemplate(std::string_view templ, std::initializer_list<std::string_view> args,
                         int count) {
    const std::vector<std::string_view> pieces(args);
    std::string out;
    out.reserve(templ.size() + 32);
    for (std::size_t i = 0; i < templ.size(); ++i) {
        const char next = i + 1 < templ.size() ? templ[i + 1] : '\0';
        // A negative count, as say() passes by default, leaves %n in the text as it stands.
        if (templ[i] == '%' && next == 'n' && count >= 0) {
            out += std::to_string(count);
            ++i;
        } else if (templ[i] == '%' && next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < pieces.size()) {
            // With the arguments "Ann" and "axe", "%2 of %1" gives "axe of Ann", while "%3" has no
            // argument and is copied unchanged.
            out += pieces[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += templ[i];
        }
    }
    return out;
}

std::string say(const ICatalogue& catalogue, const TText& text,
                std::initializer_list<std::string_view> args) {
    return fillTemplate(catalogue.lookUp(text, -1), args);
}

std::string sayCounted(const ICatalogue& catalogue, const TText& text, int count,
                       std::initializer_list<std::string_view> args) {
    return fillTemplate(catalogue.lookUp(text, count), args, count);
}

} // namespace sk
