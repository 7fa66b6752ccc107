// Every text the window and its dialogs show goes through the translator: with a catalogue
// that marks each text it translates, no visible text, tip, title, menu entry, table heading
// or reader's name may be left unmarked, but for what the player typed, the figures and the
// few names that are the same in every language. And the .ts files are finished: every
// message has its translation, every plural all its forms.
#include <QAbstractButton>
#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>

#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include "game/rule_texts.h"
#include "session/data_module.h"
#include "session/rules_catalogue.h"
#include "session/settings/language_choice.h"
#include "ui/computer_program.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/Char2Dlg.h"
#include "ui/dialogs/connectionStatus.h"
#include "ui/dialogs/console.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/host.h"
#include "ui/dialogs/join2.h"
#include "ui/dialogs/moveAlert.h"
#include "ui/dialogs/summary.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/lobby/account_dialog.h"
#include "ui/lobby/lobby_window.h"
#include "ui/support/plain_text.h"
#include "ui/support/translations.h"
#include "view/headless_display.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// check() looks for the opening mark alone, anywhere in a text, so a text put together from a
// translated piece and a name or figure passes.
const QString kOpen = QStringLiteral("\u27e6");
const QString kClose = QStringLiteral("\u27e7");

// A catalogue for every text: "Turn:" comes back as "⟦Turn:⟧".
class TMarkingTranslator : public QTranslator {
public:
    // Nothing is loaded from a file, so the base class would call this catalogue empty, and
    // installTranslator() answers false for an empty one and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr,
                      int n = -1) const override {
        QString text = kOpen + QString::fromUtf8(source) + kClose;
        // A negative n means a text without a count. With n = 3, "%n tries" comes back as "⟦3
        // tries⟧", the number inside the marks.
        return n < 0 ? text : text.replace(QStringLiteral("%n"), QString::number(n));
    }
};

// Texts that are the same in every language: the program's name and version, the languages
// in their own words, and what the settings file holds (names, an address, a port).
bool sameInEveryLanguage(const QString& text) {
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
    if (noWords.match(text).hasMatch() || text == QStringLiteral("Skirmark 1.0.2"))
        return true;
    // Compared with the whole text, not searched for in it: "Bob" and "Bob:" pass, "Bob joined" is
    // a fault.
    QStringList fixed{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Bob:"),
                      QStringLiteral("localhost"), QStringLiteral("Well played")};
    for (const TLanguage& l : shippedLanguages)
        fixed << toQt(std::string(l.name));
    return fixed.contains(text);
}

// Adds to the list and goes on, so that one run names all the unmarked texts with their places, as
// in w/turn: "Turn:".
void check(QStringList& faults, const QString& where, const QString& text) {
    if (!text.isEmpty() && !text.contains(kOpen) && !sameInEveryLanguage(text))
        faults << where + ": \"" + text + "\"";
}

// Goes down into submenus; their entries are reported under the same place as the menu bar that
// leads to them.
void walkActions(QStringList& faults, const QString& where, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        check(faults, where + " menu", a->text());
        if (a->menu())
            walkActions(faults, where, a->menu()->actions());
    }
}

// Every text of the window and its children that a player sees or a reader says.
QStringList unmarkedTexts(QWidget& window) {
    QStringList faults;
    // findChildren() goes through all descendants but leaves out the window itself, whose title
    // and tip count too. Hidden widgets are walked as well: nothing here asks for visibility.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        const QString where = window.objectName() + "/" + w->objectName();
        check(faults, where + " title", w->windowTitle());
        check(faults, where + " tip", w->toolTip());
        check(faults, where + " reader's name", w->accessibleName());
        if (auto* l = qobject_cast<QLabel*>(w))
            check(faults, where, l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(faults, where, b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            check(faults, where, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
            check(faults, where + " placeholder", e->placeholderText());
        // Tabs, table cells, list entries and menu actions are no widgets of their own, so
        // findChildren() does not bring them and their owner is asked.
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                check(faults, where + " tab", t->tabText(i));
        // The first row is read as a heading row, along with the horizontal header; the cells
        // below it are not. item() is null for a cell that was never filled.
        if (auto* t = qobject_cast<QTableWidget*>(w); t && t->rowCount() > 0)
            for (int c = 0; c < t->columnCount(); ++c) {
                if (const QTableWidgetItem* item = t->item(0, c)) {
                    check(faults, where + " heading", item->text());
                    check(faults, where + " cell's tip", item->toolTip());
                }
                if (const QTableWidgetItem* item = t->horizontalHeaderItem(c))
                    check(faults, where + " column", item->text());
            }
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                check(faults, where + " entry", list->item(i)->text());
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            walkActions(faults, where, bar->actions());
    }
    return faults;
}

// Answers one line for each message without a finished translation. A file that cannot be read or
// parsed is itself a fault, so a wrong path cannot pass for a finished catalogue.
QStringList unfinishedMessages(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {file + ": cannot be read"};
    QDomDocument doc;
    if (!doc.setContent(&in))
        return {file + ": is no XML"};
    QStringList faults;
    const QDomNodeList messages = doc.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.count(); ++i) {
        const QDomElement m = messages.at(i).toElement();
        const QString source = m.firstChildElement(QStringLiteral("source")).text();
        const QDomElement t = m.firstChildElement(QStringLiteral("translation"));
        const bool plural = m.attribute(QStringLiteral("numerus")) == QStringLiteral("yes");
        bool empty = t.text().trimmed().isEmpty();
        if (plural) {
            // text() of the translation joins all its forms, so a filled form would hide an empty
            // one: "Versuch" and "" join to "Versuch", yet the loop sets empty. No forms at all
            // count as empty too.
            const QDomNodeList forms = t.elementsByTagName(QStringLiteral("numerusform"));
            empty = forms.isEmpty();
            for (int f = 0; f < forms.count(); ++f)
                empty = empty || forms.at(f).toElement().text().trimmed().isEmpty();
        }
        // A finished translation carries no type attribute; any value, such as "unfinished", is a
        // fault and is quoted in the report. Without a type, the report says "empty".
        if (t.isNull() || !t.attribute(QStringLiteral("type")).isEmpty() || empty)
            faults << file + ": \"" + source + "\" " +
                          (t.isNull() ? "has no translation"
                                      : t.attribute(QStringLiteral("type"), "empty"));
    }
    // Without this, well-formed XML of another kind would give an empty list, the sign of a
    // finished file.
    if (messages.isEmpty())
        faults << file + ": holds no message";
    return faults;
}

// The rules' texts are rules_*.ts's alone: the window's catalogue holds none of their context.
QStringList rulesContextsIn(const QString& file) {
    QFile in(file);
    QDomDocument doc;
    if (!in.open(QIODevice::ReadOnly) || !doc.setContent(&in))
        return {file + ": cannot be read"};
    const QDomNodeList names = doc.elementsByTagName(QStringLiteral("name"));
    for (int i = 0; i < names.count(); ++i)
        if (names.at(i).toElement().text() == QLatin1String(rulesContext))
            return {file + ": holds the rules' context \"" + rulesContext + "\""};
    return {};
}

} // namespace

// QtTest calls init() before and cleanup() after each test, so windows built in a test take their
// texts through the marking translator. The two tests of real catalogues call cleanup() themselves
// first; the second removal then finds nothing and does no harm.
class TranslatedTextsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QCoreApplication::installTranslator(&marking_); }
    void cleanup() { QCoreApplication::removeTranslator(&marking_); }

    void theMainWindowShowsOnlyTranslatedTexts() {
        TComputerProgram program{5};
        program.window.setObjectName("mainWindow");
        program.window.show();
        const QStringList faults = unmarkedTexts(program.window);

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    void everyDialogShowsOnlyTranslatedTexts() {
        TFilledDialogs filled;
        TWindowDialogs& dialogs = filled.dialogs;
        dialogs.setComputerSkill("Expert");
        const std::vector<QWidget*> windows{
            &dialogs.welcome(),   &dialogs.characters(), &dialogs.host(),
            &dialogs.join(),      &dialogs.connection(), &dialogs.summary(),
            &dialogs.moveAlert(), &dialogs.help(),       &dialogs.console()};
        QStringList faults;
        for (QWidget* w : windows) {
            w->show();
            if (w == &dialogs.join())
                dialogs.join().showDetails(); // the showing folds them away
            faults << unmarkedTexts(*w);
            w->hide();
        }

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The lobby's windows, with a game of another release, a chat line and a state the
    // client's thread said in English; and the box that asks about an invitation.
    void theLobbysWindowsShowOnlyTranslatedTexts() {
        TLobbyWindow lobby("1.0.2");
        lobby::TLobbyList list;
        list.available("Ann", lobby::TRawOffer{"1.0.1", "2222", "3", {"203.0.113.5"}, 200}, 0);
        lobby.showGames(list, 65);
        // The name and the line are both on sameInEveryLanguage()'s list; other words here would
        // be reported.
        lobby.addChat("Bob", "Well played");
        QStringList faults;
        for (const char* state :
             {"Signing in as ann@example.org...", "Signed in as ann@example.org.",
              "Signed in as ann@example.org, but the lobby room r@example.org refused us.",
              "The server's certificate is not trusted (expired): not signed in.",
              "The server refused the account's name or password.",
              "The server offers no encrypted connection: not signed in.", "Signed out.",
              "The connection to the server was lost: trying again in 4 s.",
              "Signing in did not succeed: trying again in 2 s."}) {
            // The state goes in as English without a mark, so the walk reports it unless the
            // window turned it into a translated text.
            lobby.showState(state);
            faults << unmarkedTexts(lobby);
        }
        TOnlineAccountDialog account;
        account.show();
        faults << unmarkedTexts(account);

        // askInvitation() does not return until its box is answered, so the answer is queued
        // beforehand. The timer fires in the box's own event loop, waits for the box to be the
        // active modal widget, walks its texts and rejects it, which must count as a no.
        QTimer::singleShot(0, [&faults] {
            QWidget* box = QApplication::activeModalWidget();
            while (!box) {
                QTest::qWait(10);
                box = QApplication::activeModalWidget();
            }
            faults << unmarkedTexts(*box);
            qobject_cast<QMessageBox*>(box)->reject();
        });
        QVERIFY(!askInvitation(nullptr, "ann@example.org"));

        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }

    // The walk finds a text put up without the translator.
    void anUntranslatedTextIsFound() {
        // Three texts, one fault: the literal label is unmarked, the translated one carries the
        // mark, and the tip "Bob" is an allowed name. The exact comparison also fails if the walk
        // reports too much.
        QWidget window;
        window.setObjectName("w");
        auto* label = new QLabel(QStringLiteral("Turn:"), &window);
        label->setObjectName("turn");
        auto* ok = new QLabel(QCoreApplication::translate("sk::TMainForm", "Turn:"), &window);
        ok->setToolTip(QStringLiteral("Bob"));
        QCOMPARE(unmarkedTexts(window), QStringList{"w/turn: \"Turn:\""});
    }

    void theCataloguesAreFinished() {
        for (const char* language : {"de", "fr"}) {
            const QString file = QStringLiteral(SKIRMARK_TRANSLATIONS_SOURCE "/skirmark_%1.ts")
                                     .arg(QLatin1String(language));
            const QStringList faults = unfinishedMessages(file) + rulesContextsIn(file);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
        }
    }

    // The released catalogues load and translate, Qt's own buttons with them.
    void theReleasedCataloguesSpeakTheirLanguage() {
        // Translators are asked from the last installed to the first, so the marking one would
        // still answer what the loaded catalogues do not: after load("en"), "Turn:" would come
        // back as "⟦Turn:⟧".
        cleanup();
        // As the program looks: the rules' catalogues among the resources, then beside it.
        const std::vector<std::string> folders{rulesCatalogueFolder().toStdString(),
                                               SKIRMARK_TRANSLATIONS_BUILT};
        QCOMPARE(cataloguedLanguages(folders), (std::vector<std::string>{"de", "fr"}));
        TTranslations translations(folders);
        QCOMPARE(translations.load("de", gameCatalogueNames()),
                 (std::vector<std::string>{"skirmark", "rules"}));
        QCOMPARE(QCoreApplication::translate("sk::TMainForm", "Turn:"), QStringLiteral("Zug:"));
        // The rules' texts follow the window's language.
        QCOMPARE(say(installedRulesTexts(), texts::endYourTurn), std::string("Zug beenden"));
        // The same object changes language: the French texts must take the place of the German
        // ones.
        QCOMPARE(translations.load("fr", gameCatalogueNames()),
                 (std::vector<std::string>{"skirmark", "rules"}));
        QCOMPARE(say(installedRulesTexts(), texts::endYourTurn), std::string("Finir le tour"));
        QVERIFY(translations.load("de", gameCatalogueNames()).size() == 2);
        // With a count of 1 the singular form has to be picked, "1 Versuch", with %n filled in.
        QCOMPARE(QCoreApplication::translate("TSessionCore",
                                             "Host is not ready (%n tries). "
                                             "Trying again...",
                                             nullptr, 1),
                 QStringLiteral("Der Gastgeber ist noch nicht bereit (1 Versuch). Neuer "
                                "Versuch..."));

        // QPlatformTheme is a context of Qt itself, so this shows Qt's texts in German although
        // load() names just the program's two catalogues.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        // English is the language of the sources: nothing is loaded, and the source text coming
        // back shows that the German catalogues were taken out.
        QVERIFY(translations.load("en", gameCatalogueNames()).empty());
        QCOMPARE(QCoreApplication::translate("sk::TMainForm", "Turn:"), QStringLiteral("Turn:"));
        QCOMPARE(say(installedRulesTexts(), texts::endYourTurn), std::string("End Your Turn"));
    }

    // A catalogue that is not one (cut short, or any other file under its name) is refused:
    // the texts stay English and the program goes on.
    void aBrokenCatalogueLeavesTheEnglish() {
        cleanup();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile good(QStringLiteral(SKIRMARK_TRANSLATIONS_BUILT "/skirmark_de.qm"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray whole = good.readAll();
        // Half of a real catalogue, which starts like a good one; plain text; an empty file; and
        // 65,536 bytes of 0xff.
        for (const QByteArray& bytes : {whole.left(whole.size() / 2), QByteArray("not a catalogue"),
                                        QByteArray(), QByteArray(1 << 16, '\xff')}) {
            QFile broken(dir.filePath(QStringLiteral("skirmark_de.qm")));
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write(bytes);
            broken.close();
            // A fresh object each round, so nothing loaded earlier can answer. The folder holds
            // this one file and no rules' catalogue, so load() must report nothing at all.
            TTranslations translations({dir.path().toStdString()});
            QVERIFY(translations.load("de", gameCatalogueNames()).empty());
            QCOMPARE(QCoreApplication::translate("sk::TMainForm", "Turn:"),
                     QStringLiteral("Turn:"));
        }
    }

private:
    // installTranslator() keeps the pointer without taking ownership, so the translator is a
    // member and outlives the tests that install it.
    TMarkingTranslator marking_;
};

QTEST_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
