// The rules' catalogues on the Qt side: the table lupdate reads lists exactly the rules'
// templates, every .ts file translates every one of them, and the compiled catalogues answer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QXmlStreamReader>

#include "game/rule_texts.h"
#include "session/rules_catalogue.h"

namespace sk::test {
namespace {

using TKey = std::tuple<std::string, std::string, bool>; // source, note, counted

// Gathers the templates in a set, so neither their order nor a repeat affects the comparisons in
// the tests below. The note and the counted flag belong to the key: the same English under two
// notes makes two entries, each needing its own translation.
std::set<TKey> rulesTemplates() {
    std::set<TKey> all;
    texts::forEachText([&](const TText& t) {
        all.insert({std::string(t.english), std::string(t.note), t.counted});
    });
    return all;
}

TEST(RulesCatalogue, TheTranslatorsTableListsExactlyTheRulesTemplates) {
    std::set<TKey> listed;
    // A set swallows repeats silently, so the result of each insert is checked here; the two loops
    // below compare only membership and could not show a template listed twice.
    for (const TListedText& t : listedRulesTexts())
        EXPECT_TRUE(listed.insert({t.source, t.comment, t.counted}).second) << t.source;
    const std::set<TKey> rules = rulesTemplates();
    for (const TKey& k : rules)
        EXPECT_TRUE(listed.count(k)) << "not in the translators' table: " << std::get<0>(k);
    for (const TKey& k : listed)
        EXPECT_TRUE(rules.count(k)) << "not a template of the rules: " << std::get<0>(k);
}

// One message of a .ts file as its translator left it.
struct TTsMessage {
    std::string source;
    std::string comment;
    bool numerus = false;
    std::string type; // "unfinished", "vanished", "obsolete" or ""
    // A plain message has one entry, pushed even when its text is empty; a counted one has an
    // entry for each numerusform element, in file order.
    std::vector<QString> forms;
};

// Reads the file forward in a single pass. A message element appends an entry, and the elements
// after it fill in the last entry, so they must come after their message's start. The context is
// written only while empty: pass an empty string for each file, or the previous name stays.
std::vector<TTsMessage> readTs(const QString& path, std::string& context) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TTsMessage> messages;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name") && context.empty()) {
            context = xml.readElementText().toStdString();
        } else if (name == QLatin1String("message")) {
            messages.emplace_back();
            messages.back().numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText().toStdString();
        } else if (name == QLatin1String("comment")) {
            messages.back().comment = xml.readElementText().toStdString();
        } else if (name == QLatin1String("translation")) {
            TTsMessage& m = messages.back();
            // The type has to be taken first: readElementText moves the reader past this start
            // element, and its attributes go with it.
            m.type = xml.attributes().value("type").toString().toStdString();
            // A counted message keeps its texts in numerusform children, and readElementText
            // reports an error when it meets a child element. Its translation is therefore left
            // unread here, and the loop reaches the children one by one.
            if (!m.numerus)
                m.forms.push_back(xml.readElementText());
        } else if (name == QLatin1String("numerusform")) {
            messages.back().forms.push_back(xml.readElementText());
        }
    }
    // atEnd is also true after a parse error, so a broken file ends the loop like a complete one;
    // only this check tells them apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The placeholders of a text, each once: %1..%9 and %n.
std::set<std::string> placeholders(const QString& text) {
    // Order and repeats are dropped, so a translation may rearrange its sentence: "%2 %1 %2" and
    // "%1 %2" both give %1 and %2. The pattern takes one character after the sign, so "%10" counts
    // as %1.
    std::set<std::string> found;
    const QRegularExpression marker("%[1-9n]");
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured().toStdString());
    return found;
}

TEST(RulesCatalogue, EveryTsFileTranslatesEveryTemplateWithItsPlaceholders) {
    const QDir folder(SKIRMARK_TRANSLATIONS_DIR);
    const QStringList files = folder.entryList({"rules_*.ts"}, QDir::Files);
    // Without this, a wrong folder would give an empty list and the loop would pass having checked
    // nothing.
    ASSERT_GE(files.size(), 2) << "the German and French catalogues";
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        std::string context;
        std::set<TKey> translated;
        for (const TTsMessage& m : readTs(folder.filePath(name), context)) {
            SCOPED_TRACE(m.source);
            translated.insert({m.source, m.comment, m.numerus});
            EXPECT_EQ(m.type, "") << "unfinished, vanished or obsolete";
            ASSERT_FALSE(m.forms.empty());
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.trimmed().isEmpty());
                // Every form is compared with the source, so where the source has %n a singular
                // form must keep it too and not spell out the number.
                EXPECT_EQ(placeholders(form), placeholders(QString::fromStdString(m.source)))
                    << form.toStdString();
            }
            // A counted message needs at least two forms, which suits German and French; a
            // catalogue for a language with a single plural form would fail here.
            EXPECT_EQ(m.forms.size() > 1, m.numerus) << "plural forms exactly where counted";
        }
        EXPECT_EQ(context, rulesContext);
        EXPECT_EQ(translated, rulesTemplates());
    }
}

TEST(RulesCatalogue, TheCompiledCataloguesAnswerInTheirLanguage) {
    const TQtCatalogue german("de"), french("fr"), none("xx");
    EXPECT_EQ(german.language(), "de");
    EXPECT_EQ(none.language(), "");
    // The weapon is looked up by a call of its own, under its note, and the result then goes into
    // the sentence as an argument.
    EXPECT_EQ(
        say(german, texts::attacksWith, {"Lot", texts::piece(german, "sword", texts::weaponNote)}),
        "Greift Lot mit einem Schwert an.");
    EXPECT_EQ(
        say(french, texts::attacksWith, {"Lot", texts::piece(french, "sword", texts::weaponNote)}),
        "Attaque Lot avec une épée.");
    EXPECT_EQ(sayCounted(german, texts::attackCount, 1), "1 Angriff");
    EXPECT_EQ(sayCounted(german, texts::attackCount, 2), "2 Angriffe");
    // French uses the singular for 0, where German and English use the plural, so this count shows
    // that the language's own plural rule is applied.
    EXPECT_EQ(sayCounted(french, texts::attackCount, 0), "0 attaque");
    EXPECT_EQ(sayCounted(french, texts::attackCount, 2), "2 attaques");
    // A language without a catalogue, and the installed translators when none is: English.
    EXPECT_EQ(say(none, texts::attacksWith, {"Lot", "sword"}), "Attacks Lot with a sword.");
    EXPECT_EQ(sayCounted(TQtCatalogue(), texts::moveNext, 3),
              "Move to the next square (3 remaining)");
}

TEST(RulesCatalogue, TheReadersFirstLanguageWithACatalogueIsChosen) {
    // The list is tried in order, with the region ignored after either "-" or "_": "pt-BR" has no
    // catalogue, "fr-FR" gives "fr", and "de" is not reached. English ends the search with an
    // empty result even when German follows, and malformed names are passed over.
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{"de-DE", "en-US"}, "de"},
        {{"fr_CA"}, "fr"},
        {{"pt-BR", "fr-FR", "de"}, "fr"},
        {{"en-GB", "de-DE"}, ""},
        {{"C"}, ""},
        {{"../de", "x", ""}, ""},
        {{}, ""},
    };
    for (const auto& [languages, expected] : cases)
        EXPECT_EQ(rulesLanguageOf(languages), expected) << languages.join(' ').toStdString();
}

} // namespace
} // namespace sk::test
