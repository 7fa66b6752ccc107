// Every prompt the rules can put on the status bar fits its panel in the window's font, with
// the widest names the dialogs allow: each class, each action, each spell.
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <set>

#include "game/caster.h"
#include "game/fatal.h"
#include "game/spell.h"
#include "session/settings/character_rows.h"
#include "session/settings/options.h"
#include "ui/support/plain_text.h"
#include "ui/test_language.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::test;

namespace {

constexpr TClassCode kClasses[] = {TClassCode::knight, TClassCode::assassin, TClassCode::cleric,
                                   TClassCode::sorceress};

// The printable character that is widest in the font: names made of it are the widest.
QChar widestCharacter(const QFontMetrics& metrics) {
    QChar widest = 'W';
    for (char16_t c = 33; c < 127; ++c)
        if (metrics.horizontalAdvance(QChar(c)) > metrics.horizontalAdvance(widest))
            widest = QChar(c);
    return widest;
}

std::string repeated(QChar c, std::size_t n) {
    return fromQt(QString(static_cast<qsizetype>(n), c));
}

bool namesASpell(int state) {
    return state == actions::choosingCharacterTarget || state == actions::choosingSquareTarget ||
           state == actions::castingOnCharacter || state == actions::castingOnSquare;
}

// The prompt the local player's action shows, or nothing when the action does not apply
// to the character (a caster does not shoot).
void collectAction(TWindowCopy& copy, TCharacter& actor, int state, const TCharacter* other,
                   std::set<std::string>& prompts) {
    try {
        copy.local().setAction(&actor, state, other);
        prompts.insert(copy.window.model().promptText);
    } catch (const TFatalError&) {
    }
}

// Every prompt of the game with these characters on the board.
std::set<std::string> everyPrompt(TWindowCopy& copy) {
    std::set<std::string> prompts;
    for (TCharacter* actor : copy.local().characters) {
        std::vector<TSpell*> spells{nullptr};
        if (TSpellCaster* caster = actor->asCaster())
            for (const auto& s : caster->spells) {
                spells.push_back(s.get());
                prompts.insert(s->buildHint().substr(1)); // the spell menu's tip, without "~"
            }
        for (int state = actions::choosing; state <= actions::castingOnSquare; ++state)
            for (TSpell* spell : spells) {
                if ((spell != nullptr) != namesASpell(state))
                    continue;
                for (TPlayer* side : copy.game.players)
                    for (TCharacter* other : side->characters) {
                        copy.game.currentSpell = spell;
                        actor->movesLeft = 3;
                        collectAction(copy, *actor, state, other, prompts);
                    }
            }
        copy.game.currentSpell = nullptr;
        if (TSpellCaster* caster = actor->asCaster()) {
            caster->showRegain();
            prompts.insert(copy.window.model().promptText);
        }
        // What the other copy shows of this character's steps.
        prompts.insert(actor->characterPrefix() + "Moving...");
    }
    copy.joiner().startTurn(); // "Waiting for" the opponent
    prompts.insert(copy.window.model().promptText);
    copy.game.promptEndTurn();
    prompts.insert(copy.window.model().promptText);
    return prompts;
}

} // namespace

class PromptFitTest : public QObject {
    Q_OBJECT
private slots:
    // The language under test (SKIRMARK_TEST_LANGUAGE): CTest runs the fit tests in each.
    void initTestCase() {
        translations_ = sk::testing_support::speakTestLanguage();
        QVERIFY(translations_);
    }
    void everyPromptFitsItsPanel();

private:
    std::unique_ptr<sk::TTranslations> translations_;
};

void PromptFitTest::everyPromptFitsItsPanel() {
    TWindowCopy copy;
    auto* label = copy.find<QLabel>("statusLabel");
    auto* panel = copy.find<QLabel>("statusBarPromptPanel");
    QVERIFY(label && panel);
    QVERIFY(panel->contentsRect().contains(label->geometry()));
    const QFontMetrics metrics(label->font());
    const QChar wide = widestCharacter(metrics);
    copy.joiner().name = repeated(wide, maxPlayerNameChars);
    int column = 1;
    for (TPlayer* side : {&copy.host(), &copy.joiner()}) {
        for (TClassCode code : kClasses) {
            copy.put(*side, code, repeated(wide, maxCharacterNameChars), column, 2);
        }
        column = 8;
    }
    copy.game.currentPlayer = &copy.local();
    const std::set<std::string> prompts = everyPrompt(copy);
    // The walk reached the aimed spells of the last class.
    const std::string sorceress = copy.local().characters.last()->characterPrefix();
    QVERIFY(prompts.count(sorceress + "Select the SQUARE to cast Teleport on") == 1);
    // Each prompt as the label shows it: whole, in the label's font, within the label.
    int widest = 0;
    qreal smallest = 99;
    QString longest;
    for (const std::string& text : prompts) {
        copy.window.display().setPrompt(text, TPromptColour::lime);
        QCOMPARE(label->text(), toQt(text));
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
        QVERIFY2(width <= label->contentsRect().width(), qPrintable(label->text()));
        if (width > widest) {
            widest = width;
            longest = label->text();
        }
        smallest = std::min(smallest, label->font().pointSizeF());
    }
    qInfo("%lld prompts; the widest takes %d of the label's %d pixels: \"%s\"; the smallest "
          "size used is %.2f points",
          static_cast<long long>(prompts.size()), widest, label->contentsRect().width(),
          qPrintable(longest), smallest);
    // An ordinary prompt keeps the design's 8 points.
    copy.window.display().setPrompt("Kay (Knight): Select the foe to attack with a throwing dagger",
                                    TPromptColour::red);
    QCOMPARE(label->font().pointSizeF(), 8.0);
}

QTEST_MAIN(PromptFitTest)
#include "prompt_fit_test.moc"
