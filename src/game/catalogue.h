#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sk {

// One text the rules show, as its English template. %1..%9 stand for names, numbers and
// other texts put in; %n for the count that chooses among plural forms. The note tells
// apart a piece whose English is the same as another's (a weapon after "with a").
struct TText {
    std::string_view english;
    std::string_view note = {};
    bool counted = false; // holds %n, and its translation has plural forms
};

// Gives the reader's template for one of the rules' texts. The rules reach it as they reach
// the clock and the dice; the window's side answers in the reader's language.
class ICatalogue {
public:
    virtual ~ICatalogue() = default;
    // The template in the reader's language; `count` chooses the plural form of a counted
    // text. %n may be left in it: `say` puts the count there.
    virtual std::string lookUp(const TText& text, int count) const = 0;
};

// English, as the game has always shown it and as the wire carries it.
class TEnglishCatalogue final : public ICatalogue {
public:
    std::string lookUp(const TText& text, int count) const override;
};

// The one English catalogue; it holds nothing that changes.
const ICatalogue& englishCatalogue();

// Fills a template: %1..%9 by the arguments in order, %n by the count. Each argument goes in
// once, as it is, so a name holding "%2" stays as typed.
std::string fillTemplate(std::string_view templ, std::initializer_list<std::string_view> args,
                         int count = -1);

// The text in the catalogue's language, filled.
std::string say(const ICatalogue& catalogue, const TText& text,
                std::initializer_list<std::string_view> args = {});
// A counted text: the count chooses the form and stands for %n.
std::string sayCounted(const ICatalogue& catalogue, const TText& text, int count,
                       std::initializer_list<std::string_view> args = {});

} // namespace sk
