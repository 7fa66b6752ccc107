// Closing the main window during a match asks first; the answer decides whether the match
// goes on. Played against the computer's copy in this process, through the program's dialogs.
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "game/dice.h"
#include "game/game.h"
#include "game/player.h"
#include "session/data_module.h"
#include "ui/computer_program.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/sound/sound_player.h"
#include "ui/test_language.h"
#include "ui/window/Main.h"
#include "ui/window_fixture.h"

using namespace sk;
using namespace sk::testing_support;

class LeaveMatchTest : public QObject {
    Q_OBJECT
private slots:
    // The language under test (SKIRMARK_TEST_LANGUAGE): CTest runs the fit tests in each.
    void initTestCase() {
        translations_ = sk::testing_support::speakTestLanguage();
        QVERIFY(translations_);
    }
    void closingDuringAMatchAsksFirst();
    void theQuestionFitsItsBox();

private:
    std::unique_ptr<sk::TTranslations> translations_;
};

void LeaveMatchTest::closingDuringAMatchAsksFirst() {
    TComputerProgram program{5};
    program.window.show();
    program.startMatch();
    TSessionCore& core = program.session.core();
    QVERIFY(core.matchUnderWay());
    std::vector<std::string> asked;
    bool answer = false;
    program.window.hooks.confirmLeave = [&](const std::string& question) {
        asked.push_back(question);
        return answer;
    };
    // No: the window stays and the match goes on.
    QVERIFY(!program.window.close());
    QCOMPARE(asked, std::vector<std::string>{"Leave the match against Computer?"});
    QVERIFY(program.window.isVisible());
    QVERIFY(core.matchUnderWay());
    // Yes: the match is left and the window closes.
    answer = true;
    QVERIFY(program.window.close());
    QCOMPARE(asked.size(), std::size_t{2});
    QVERIFY(!core.matchUnderWay());
    program.computer.end();
}

// The question names the opponent in full, whatever the width of the name.
void LeaveMatchTest::theQuestionFitsItsBox() {
    TComputerProgram program{5};
    program.window.show();
    program.startMatch();
    TGame* game = program.session.core().game();
    QVERIFY(game && game->remotePlayer);
    game->remotePlayer->name = std::string(20, 'W');
    QString shown;
    bool fits = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), QString("leaveMatchBox"));
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(text);
        shown = text->text();
        // Laid out on one line or wrapped, every word shows whole inside the label.
        const QFontMetrics metrics(text->font());
        const QRect needed =
            metrics.boundingRect(text->contentsRect(), Qt::TextWordWrap, text->text());
        fits = text->contentsRect().contains(needed);
        box->button(QMessageBox::No)->click();
    });
    QVERIFY(!program.window.close());
    QCOMPARE(shown, QCoreApplication::translate("sk::TMainForm", "Leave the match against %1?")
                        .arg(QString(20, 'W')));
    QVERIFY(fits);
    program.computer.end();
}

QTEST_MAIN(LeaveMatchTest)
#include "leave_match_test.moc"
