// The rules' texts through a catalogue: English by default and on the wire, the reader's
// language on the screen, and the other copy's English lines retold from the game's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/class_table.h"
#include "game/gear_table.h"
#include "game/rule_texts.h"
#include "game/spell_menus.h"
#include "game/spell_table.h"
#include "spell_pair.h"

namespace sk::test {
namespace {

// A reader's language in which every template is marked, so that an English text shows.
class TMarkedCatalogue final : public ICatalogue {
public:
    // The marks go round the template before its blanks are filled, so a filled text still shows
    // them, and a text set inside another shows both pairs, as in <Attacks Lot with a <sword>.>.
    // Counted texts also get [one] or [many], which proves that the count reached the look-up.
    std::string lookUp(const TText& text, int count) const override {
        const std::string form = text.counted ? (count == 1 ? "[one]" : "[many]") : "";
        return "<" + std::string(text.english) + form + ">";
    }
};

// One template with its expected filling. A count of -1 stands for no count, while 0 is a real
// one; at most two args are passed on by the loop below.
struct TFillCase {
    std::string templ;
    std::vector<std::string> args;
    int count;
    std::string expected;
};

TEST(Texts, TemplatesAreFilledInTheirOwnOrderAndNamesStayAsTyped) {
    // An argument is put in as it stands and is not scanned again: "%1 meets %2" with "%2" and
    // "Bo" must give "%2 meets Bo", where replacing one blank after the other would give "Bo meets
    // Bo". A percent sign that starts no known blank, or a number beyond the arguments such as %3
    // with one argument, stays in the text.
    const std::vector<TFillCase> cases = {
        {"Attacks %1 with a %2.", {"Cy", "sword"}, -1, "Attacks Cy with a sword."},
        {"%2 then %1", {"a", "b"}, -1, "b then a"},
        {"%1 meets %2", {"%2", "Bo"}, -1, "%2 meets Bo"},
        {"%n attacks", {}, 3, "3 attacks"},
        {"%n of %1", {"ten"}, 0, "0 of ten"},
        {"100% sure %3", {"a"}, -1, "100% sure %3"},
        {"ends with %", {}, -1, "ends with %"},
        {"%n kept without a count", {}, -1, "%n kept without a count"},
    };
    for (const TFillCase& c : cases) {
        // The views borrow the strings of c.args, which outlive the loop's body.
        std::vector<std::string_view> views(c.args.begin(), c.args.end());
        std::string out;
        // A braced list has its length fixed when compiled, so each number of arguments needs a
        // call of its own; a case with a third argument needs another branch here.
        if (views.empty())
            out = fillTemplate(c.templ, {}, c.count);
        else if (views.size() == 1)
            out = fillTemplate(c.templ, {views[0]}, c.count);
        else
            out = fillTemplate(c.templ, {views[0], views[1]}, c.count);
        EXPECT_EQ(out, c.expected) << c.templ;
    }
    // The count does two jobs, choosing the form and filling the number: 1 gives both the [one]
    // and the 1 in the second text.
    EXPECT_EQ(sayCounted(englishCatalogue(), texts::moveNext, 1),
              "Move to the next square (1 remaining)");
    EXPECT_EQ(sayCounted(TMarkedCatalogue(), texts::attackCount, 1), "<1 attacks[one]>");
}

// A name of the rules' tables with no piece would be shown in English whatever the reader's
// language.
TEST(Texts, EveryNameOfTheTablesHasItsPiece) {
    // Gathered rather than failed one by one, so that a single run names every missing piece.
    std::vector<std::string> missing;
    // A piece is found by its English words together with a note, so a name must be asked for with
    // the note of its own table; the weapons' hints are asked for with none.
    const auto need = [&](std::string_view english, std::string_view note) {
        if (!texts::pieceNamed(english, note))
            missing.push_back(std::string(english) + " (" + std::string(note) + ")");
    };
    for (const TClassRow& row : classTable)
        need(row.name, texts::classNote);
    for (const TWeaponRow& w : meleeTable) {
        need(w.name, texts::weaponNote);
        need(w.hint, {});
    }
    for (const TWeaponRow& w : missileTable) {
        need(w.name, texts::weaponNote);
        need(w.hint, {});
    }
    for (const TSpellRow& s : clericSpells) {
        need(s.name, texts::spellNote);
        need(s.description, texts::hintNote);
    }
    for (const TSpellRow& s : sorceressSpells) {
        need(s.name, texts::spellNote);
        need(s.description, texts::hintNote);
    }
    // Entries with a negative tag are passed over, so their captions may lack a piece without
    // failing here.
    for (TSpellMenu menu : {TSpellMenu::cleric, TSpellMenu::sorceress})
        for (const TSpellMenuEntry& e : spellMenuEntries(menu))
            if (e.tag >= 0)
                need(e.caption, texts::menuNote);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

// Only Ann's game gets the marked catalogue, so marks in her message would mean that the reader's
// language had reached the wire.
TEST(Texts, TheWireStaysEnglishWhileTheReaderReadsTheirOwn) {
    const TMarkedCatalogue marked;
    TPair pair;
    pair.ann.game.setTexts(marked);
    TCharacter& kay = pair.put(0, TClassCode::knight, "Kay", 4, 4);
    pair.put(1, TClassCode::knight, "Lot", 4, 4);
    pair.beginAnnsTurn();
    kay.select();
    EXPECT_EQ(pair.ann.display.model().weaponButton.hint, "<Attack with sword>|");
    // The dice are loaded before the click because the attack is rolled within it: straight
    // afterwards the message is sent and the statistics count one attack.
    pair.ann.dice.push({4, 5});
    pair.annControls.weaponBtnClick();
    ASSERT_FALSE(pair.ann.line.messages.empty());
    EXPECT_EQ(pair.ann.line.messages[0], "sm~Kay (Knight): Attacks Lot with a sword.~^");
    // One attack of 6 points makes both the total and the average 6.
    EXPECT_EQ(kay.meleeStatistics(), "<1 attacks[one]>\r<Total pts. = 6>\r<Avg. pts. = 6>");
    // The speaker, the class, the sentence and the weapon are marked separately, while the typed
    // names Kay and Lot stay bare. The line is looked for among all of Ann's prompts, wherever it
    // stands.
    EXPECT_NE(std::find(pair.annPrompts.begin(), pair.annPrompts.end(),
                        "<Kay (<Knight>): ><Attacks Lot with a <sword>.>"),
              pair.annPrompts.end())
        << ::testing::PrintToString(pair.annPrompts);
}

TEST(Texts, TheOtherCopysLineIsRetoldOrShownAsReceived) {
    const TMarkedCatalogue marked;
    TPair pair;
    pair.bob.game.setTexts(marked);
    pair.put(0, TClassCode::knight, "Kay", 4, 4);
    pair.put(1, TClassCode::knight, "Lot", 4, 4);
    pair.beginAnnsTurn();
    // Feeds one message to Bob's game as if it had come from Ann and gives the prompt he then
    // sees.
    const auto shownOnBob = [&](const std::string& message) {
        replay(pair.bob.game, message);
        return pair.bob.display.model().promptText;
    };
    EXPECT_EQ(shownOnBob("sm~Kay (Knight): Attacks Lot with a sword.~^"),
              "<Kay (<Knight>): ><Attacks Lot with a <sword>.>");
    // Lines no character of the sender could say here: a stranger, the wrong weapon, the
    // receiver's own character, a sentence of no template.
    for (const std::string line :
         {"Zed (Knight): Attacks Lot with a sword.", "Kay (Knight): Attacks Lot with a mace.",
          "Lot (Knight): Attacks Kay with a sword.", "Kay (Knight): dances a jig",
          "Kay (Knight): Attacks Lot with a sword. And more"}) {
        // A new pair for each line, so that neither the prompt nor the state left by one line can
        // decide the next.
        TPair fresh;
        fresh.bob.game.setTexts(marked);
        fresh.put(0, TClassCode::knight, "Kay", 4, 4);
        fresh.put(1, TClassCode::knight, "Lot", 4, 4);
        fresh.beginAnnsTurn();
        replay(fresh.bob.game, "sm~" + line + "~^");
        // The exact line without marks is expected: a line that cannot be matched to the game is
        // shown whole, not translated in part.
        EXPECT_EQ(fresh.bob.display.model().promptText, line);
    }
}

// Every line the sender's characters can send, in every action, naming anyone, with every
// spell: the receiver retells it as it would have said it itself.
TEST(Texts, EveryAnnouncedActionIsRetoldFromTheGame) {
    const TMarkedCatalogue marked;
    TCopy copy(false);
    copy.game.setTexts(marked);
    const TClassCode classes[] = {TClassCode::knight, TClassCode::assassin, TClassCode::cleric,
                                  TClassCode::sorceress};
    const char* names[] = {"Kay", "Ash", "Cy", "Sol"};
    // Both sides get one character of each class, and the joiner's names are the host's with a 2
    // added. Kay and Kay2 thus differ only at the end, and a retelling that took one for the other
    // would fail.
    for (int i = 0; i < 4; ++i) {
        copy.put(copy.host(), classes[i], names[i], 2, 1 + i);
        copy.put(copy.joiner(), classes[i], std::string(names[i]) + "2", 7, 1 + i);
    }
    const ICatalogue& en = englishCatalogue();
    int lines = 0;
    for (TCharacter* c : copy.host().characters) {
        // These three states are tried for every character; those added below are tried only where
        // the character has the matching role.
        std::vector<int> states{actions::fighting, actions::partingShot, actions::gotAway};
        if (c->asAssassin())
            states.insert(states.end(), {actions::surprise, actions::surpriseFailed});
        if (c->asFighter())
            states.push_back(actions::shooting);
        for (TCharacter* other : copy.joiner().characters)
            for (int state : states) {
                const std::string line = c->describeAction(en, state, other);
                EXPECT_EQ(copy.game.retold(copy.host(), line),
                          c->describeAction(marked, state, other))
                    << line;
                // The same line attributed to the joiner must come back unchanged, since the
                // speaker it names is one of the host's.
                EXPECT_EQ(copy.game.retold(copy.joiner(), line), line) << "not Bob's to say";
                ++lines;
            }
        if (TSpellCaster* caster = c->asCaster())
            for (const auto& spell : caster->spells) {
                // Spells are aimed at the caster itself and at the first character of its own
                // side.
                for (TCharacter* target : {c, copy.host().characters[0]}) {
                    const std::string line =
                        c->describeAction(en, actions::castingOnCharacter, target, spell.get());
                    EXPECT_EQ(
                        copy.game.retold(copy.host(), line),
                        c->describeAction(marked, actions::castingOnCharacter, target, spell.get()))
                        << line;
                    ++lines;
                }
                // A spell on a square has no target character, hence the null; these lines are
                // checked but not added to the count.
                const std::string onSquare =
                    c->describeAction(en, actions::castingOnSquare, nullptr, spell.get());
                EXPECT_EQ(
                    copy.game.retold(copy.host(), onSquare),
                    c->describeAction(marked, actions::castingOnSquare, nullptr, spell.get()));
            }
    }
    // A cast that names no spell must be retold as well.
    EXPECT_EQ(copy.game.retold(copy.host(), "Sol (Sorceress): Casts a spell"),
              "<Sol (<Sorceress>): ><Casts a spell>");
    // Guards against loops that ran over too little: four characters, four others and the three
    // common states give 48 lines, so the lines of particular roles or the spells must have been
    // tried too.
    EXPECT_GT(lines, 50);
}

} // namespace
} // namespace sk::test
