// What the user is told about the settings file: a file that cannot be kept, announced at the
// start with a beep, and a save that fails later, announced once.
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <vector>

#include "session/settings/settings_location.h"
#include "session/settings/settings_store.h"
#include "settings/temp_folder.h"
#include "ui/dialogs/window_dialogs.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

namespace fs = std::filesystem;

// Answers every message box as it opens and keeps its text.
class TBoxRecorder : public QObject {
public:
    TBoxRecorder() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer_.start(10);
    }
    QStringList texts;

private:
    QTimer timer_;
};

// A program folder and a home folder, and the game's windows with their settings store.
struct TStart {
    TStart() {
        fs::create_directories(program());
        fs::create_directories(home());
    }
    fs::path program() const { return root.path() / "opt" / "skirmark"; }
    fs::path home() const { return root.path() / "home"; }
    void start() {
        dialogs.ringBell = [this] { ++bells; };
        dialogs.useSettings(
            chooseSettingsLocation(program(), TUserFolders{"", home().string()}, readOnly.check()),
            readOnly.check());
    }

    TempFolder root;
    ReadOnlyPlaces readOnly;
    TSettingsStore settings;
    TWindowDialogs dialogs{settings, nullptr};
    int bells = 0;
};

} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void aFileThatCannotBeKeptIsAnnouncedAtTheStart() {
        struct TCase {
            const char* name;
            bool programReadOnly;
            bool homeReadOnly;
            bool warned;
        };
        const std::vector<TCase> cases{
            {"both folders writable", false, false, false},
            {"only the user's folder", true, false, false},
            {"no folder takes the file", true, true, true},
        };
        for (const TCase& c : cases) {
            TStart start;
            if (c.programReadOnly) {
                start.readOnly.add(start.program());
            }
            if (c.homeReadOnly) {
                start.readOnly.add(start.home());
            }
            TBoxRecorder boxes;
            start.start();
            QCOMPARE(start.bells, c.warned ? 1 : 0);
            const QStringList expected =
                c.warned ? QStringList{QString::fromLatin1(readOnlySettingsWarning.data(),
                                                           readOnlySettingsWarning.size())}
                         : QStringList{};
            QVERIFY2(boxes.texts == expected, c.name);
            // After the warning at the start, lost settings are not announced again.
            start.settings.writeBool("General", "Sound", true);
            QVERIFY2(boxes.texts == expected, c.name);
        }
    }

    void aSaveThatFailsLaterIsAnnouncedOnce() {
        TStart start;
        start.start();
        QVERIFY(start.settings.writeBool("General", "Sound", true));
        start.readOnly.add(start.program() / "skirmark.ini");
        TBoxRecorder boxes;
        QVERIFY(!start.settings.writeBool("General", "Sound", false));
        QVERIFY(!start.settings.writeInt("General", "HostPort", 3000));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith("Could not save the settings to "),
                 qPrintable(boxes.texts[0]));
        QCOMPARE(start.bells, 0);
    }
};

QTEST_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
