// The rules' texts in German and French fit the window as the English ones do: every status
// line of every action, with the widest names the dialogs allow, shows whole in its label,
// and the end-turn button's two captions fit the button.
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>

#include "game/caster.h"
#include "game/fatal.h"
#include "game/rule_texts.h"
#include "game/spell.h"
#include "session/rules_catalogue.h"
#include "session/settings/character_rows.h"
#include "session/settings/options.h"
#include "ui/support/plain_text.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::test;

namespace {

// Fills a board with both sides' characters under the widest names, drives the rules through their
// actions while gathering the resulting status lines in a set, then puts each line back through
// the display and measures it in the label. The catalogue goes into the game before any line is
// gathered, because the walk takes its words from there. The last test takes the other route: it
// installs a catalogue for the application and reads the spell menus of a window built afterwards.
constexpr TClassCode kFitClasses[] = {TClassCode::knight, TClassCode::assassin, TClassCode::cleric,
                                      TClassCode::sorceress};

// Tries codes 33 to 126, printable ASCII without the space. The comparison is strict, so on a tie
// the earlier character stays, beginning with 'W'.
QChar widestIn(const QFontMetrics& metrics) {
    QChar widest = 'W';
    for (char16_t c = 33; c < 127; ++c)
        if (metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(widest))
            widest = QChar(c);
    return widest;
}

std::string widestName(QChar c, std::size_t n) {
    return fromQt(QString(static_cast<qsizetype>(n), c));
}

// Every line the rules put on the status bar, in the game's language: each action of each
// character at each other character, each spell, the other copy's steps, the waits.
std::set<std::string> everyLine(TWindowCopy& copy) {
    // A set, because many combinations give the same text; its size therefore counts distinct
    // lines.
    std::set<std::string> lines;
    const ICatalogue& in = copy.game.texts();
    for (TCharacter* actor : copy.local().characters) {
        // The null entry stands for no spell, so a character that is no caster still goes through
        // the actions once per target.
        std::vector<TSpell*> spells{nullptr};
        if (TSpellCaster* caster = actor->asCaster())
            for (const auto& s : caster->spells) {
                spells.push_back(s.get());
                // Drops the hint's leading mark; substr(1) throws on an empty hint.
                lines.insert(s->buildHint().substr(1));
            }
        // Spells are not matched to states here: a caster with three spells and eight possible
        // targets gives 4 x 8 = 32 tries per state.
        for (int state = actions::choosing; state <= actions::castingOnSquare; ++state)
            for (TSpell* spell : spells)
                for (TPlayer* side : copy.game.players)
                    for (TCharacter* other : side->characters) {
                        copy.game.currentSpell = spell;
                        // Set again for each try, so that moves used up by an earlier one cannot
                        // change what this one shows.
                        actor->movesLeft = 3;
                        // An action that does not apply throws before the insert, so no stale
                        // prompt is collected; any other exception still escapes.
                        try {
                            copy.local().setAction(actor, state, other);
                            lines.insert(copy.window.model().promptText);
                        } catch (const TFatalError&) {
                        }
                    }
        copy.game.currentSpell = nullptr;
        lines.insert(actor->characterPrefix() + say(in, texts::moving));
        lines.insert(actor->characterPrefix() + say(in, texts::regains));
    }
    // Each prompt is read before the next call replaces it.
    copy.joiner().startTurn();
    lines.insert(copy.window.model().promptText);
    copy.game.promptEndTurn();
    lines.insert(copy.window.model().promptText);
    return lines;
}

} // namespace

class RulesTextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyLineFitsInEachLanguage_data();
    void everyLineFitsInEachLanguage();
    // Last: it installs a catalogue in the application for the rest of the program.
    void theSpellMenusSpeakTheInstalledLanguage();
};

void RulesTextsFitTest::everyLineFitsInEachLanguage_data() {
    // The column's name and type must match the QFETCH in the test.
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void RulesTextsFitTest::everyLineFitsInEachLanguage() {
    QFETCH(QString, language);
    // Declared before the window copy and so destroyed after it.
    const TQtCatalogue catalogue(language);
    // Stops the row if another language was loaded, which would otherwise be measured under the
    // wrong name.
    QCOMPARE(catalogue.language(), language);
    TWindowCopy copy;
    copy.game.setTexts(catalogue);
    auto* label = copy.find<QLabel>("statusLabel");
    auto* endTurn = copy.find<QPushButton>("endTurnBtn");
    QVERIFY(label && endTurn);
    const QChar wide = widestIn(QFontMetrics(label->font()));
    copy.joiner().name = widestName(wide, maxPlayerNameChars);
    int column = 1;
    for (TPlayer* side : {&copy.host(), &copy.joiner()}) {
        for (TClassCode code : kFitClasses)
            copy.put(*side, code, widestName(wide, maxCharacterNameChars), column, 2);
        column = 8;
    }
    copy.game.currentPlayer = &copy.local();
    const std::set<std::string> lines = everyLine(copy);
    // Refused actions are swallowed during the walk, so without this floor a nearly empty set
    // would pass the loop below.
    QVERIFY(lines.size() > 100);
    int widest = 0;
    qreal smallest = 99;
    QString longest;
    for (const std::string& text : lines) {
        copy.window.display().setPrompt(text, TPromptColour::lime);
        QCOMPARE(label->text(), toQt(text));
        // Measured anew after setPrompt, since the label's font size can differ from one text to
        // the next.
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(width <= label->contentsRect().width(), qPrintable(label->text()));
        if (width > widest) {
            widest = width;
            longest = label->text();
        }
        smallest = std::min(smallest, label->font().pointSizeF());
    }
    qInfo("%s: %lld lines; the widest takes %d of the label's %d pixels: \"%s\"; the smallest "
          "size used is %.2f points",
          qPrintable(language), static_cast<long long>(lines.size()), widest,
          label->contentsRect().width(), qPrintable(longest), smallest);
    for (const bool mine : {true, false}) {
        copy.window.display().setTurnOwner(mine);
        // Lets pending events run before the caption is read.
        QTest::qWait(0);
        const QString caption = endTurn->text();
        QCOMPARE(caption, toQt(say(catalogue, mine ? texts::endYourTurn : texts::opponentsTurn)));
        // Keeps 4 pixels spare: in a contents width of 100 the caption may take 96.
        QVERIFY2(QFontMetrics(endTurn->font()).horizontalAdvance(caption) <=
                     endTurn->contentsRect().width() - 4,
                 qPrintable(caption));
    }
}

void RulesTextsFitTest::theSpellMenusSpeakTheInstalledLanguage() {
    // Must precede the window, whose menus are read as built. The regional "de-DE" resolves to
    // plain "de".
    QCOMPARE(installRulesCatalogue({"de-DE", "en"}), QString("de"));
    TWindowCopy copy;
    QMenu* cleric = copy.window.spellMenu(TSpellMenu::cleric);
    QMenu* sorceress = copy.window.spellMenu(TSpellMenu::sorceress);
    QVERIFY(cleric && sorceress);
    QStringList captions;
    for (QMenu* menu : {cleric, sorceress})
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                captions << a->text();
    // text() keeps the "&" of the shortcut letter and contains() compares whole strings, so the
    // captions are spelled with it.
    QVERIFY2(captions.contains("&Erste Hilfe"), qPrintable(captions.join(" | ")));
    QVERIFY2(captions.contains("Magischer S&child"), qPrintable(captions.join(" | ")));
    QVERIFY2(!captions.contains("&Fireball"), qPrintable(captions.join(" | ")));
}

QTEST_MAIN(RulesTextsFitTest)
#include "rules_texts_fit_test.moc"
