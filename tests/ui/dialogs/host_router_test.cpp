// The host dialog's router lines: the checkbox follows and stores OpenRouterPort, the router
// is asked for the port in the field and told when hosting is cancelled, and every answer
// fits the dialog in its own face, in each language (SKIRMARK_TEST_LANGUAGE; CTest runs the
// fit in English, German and French at 1x and 2x).
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <mutex>

#include "session/port_mapper.h"
#include "session/router_port.h"
#include "session/settings/options.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/host.h"
#include "ui/test_language.h"

using namespace sk;
using namespace sk::testing_support;

namespace {

// The record of what the router was asked. The test and the fake mapper share it through a
// shared_ptr, so the calls can still be read once the mapper is gone. The mutex guards the list
// because the mapper may be called away from the test's thread; "maps" is set before the router
// exists.
struct TAsked {
    std::mutex mutex;
    std::vector<std::string> calls;
    bool maps = true;
    // Hands out a copy made under the lock, so a comparison works on a list that no longer
    // changes.
    std::vector<std::string> seen() {
        const std::lock_guard lock(mutex);
        return calls;
    }
};

class TFakeRouter : public IPortMapper {
public:
    explicit TFakeRouter(std::shared_ptr<TAsked> asked) : asked_(std::move(asked)) {}
    TMappingResult open(std::uint16_t port, int) override {
        const std::lock_guard lock(asked_->mutex);
        asked_->calls.push_back("open " + std::to_string(port));
        TMappingResult r;
        // The address and the reason are both filled in whichever way "maps" is set, so the dialog
        // has to choose its text by "mapped" and not by which field is empty.
        r.mapped = asked_->maps;
        r.externalAddress = "203.254.254.254"; // the widest an address can be
        r.externalPort = port;
        r.reason = "the router gave the address 255.255.255.255, which nobody outside can reach";
        return r;
    }
    // A renewal is logged as "open 0", so one that came unasked would show up in the exact list of
    // calls compared below.
    TMappingResult renew(int leaseSec) override { return open(0, leaseSec); }
    void close() override {
        const std::lock_guard lock(asked_->mutex);
        asked_->calls.push_back("close");
    }

private:
    std::shared_ptr<TAsked> asked_;
};

// Gives null when no child has both this type and this name. The callers use the result at once,
// so a renamed control ends the test in a crash, not in a failed check.
template <class T> T* child(QWidget& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

// The label's text, word-wrapped in its face, fits the label.
void checkFits(QLabel& label) {
    // The height of 1 << 20 pixels is as good as unlimited: the text wraps at the label's width
    // alone, and the height that comes back is what its lines really need. The width can still be
    // too large, when one unbroken word is wider than the label.
    const QRect need =
        QFontMetrics(label.font())
            .boundingRect(QRect(QPoint(0, 0), QSize(label.width(), 1 << 20)),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
    // A failed check leaves this function but not its caller, which goes on with its next line;
    // the test still counts as failed.
    QVERIFY2(need.height() <= label.contentsRect().height() &&
                 need.width() <= label.contentsRect().width(),
             qPrintable(QString("\"%1\": %2x%3 px for %4x%5")
                            .arg(label.text())
                            .arg(need.width())
                            .arg(need.height())
                            .arg(label.contentsRect().width())
                            .arg(label.contentsRect().height())));
}

// Does nothing unless the variable names a folder. The folder must exist already, as saving does
// not create it.
void shoot(QWidget& dlg, const QString& name) {
    const QString folder = qEnvironmentVariable("SKIRMARK_HOST_SHOTS");
    if (!folder.isEmpty()) {
        dlg.grab().save(folder + "/host-router-" + name + ".png");
    }
}

} // namespace

class HostRouterTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTranslations> translations_;
    static bool english() { return testLanguage() == "en"; }
private slots:
    void initTestCase() {
        // Kept in a member so that the catalogues outlive this function and serve the tests after
        // it. If loading fails here, QtTest skips those tests.
        translations_ = speakTestLanguage();
        QVERIFY(translations_);
    }

    void everyAnswerFitsAndTheCheckboxFitsItsRow() {
        for (const bool maps : {true, false}) {
            auto asked = std::make_shared<TAsked>();
            asked->maps = maps;
            TSettingsFolder settings("[General]\r\nHostPort=9999\r\n");
            TRouterPort router;
            // The fake is in place before the dialog gets the router, so even the first request
            // goes to it. Settings and router are declared before the dialog, which is therefore
            // destroyed first and never holds a dangling pointer to them.
            router.setMakeMapper([asked] { return std::make_unique<TFakeRouter>(asked); });
            THostDlg dlg(settings.store);
            dlg.setRouterPort(&router);
            // The widest IPv6 address there is.
            dlg.setIpv6Addresses({QHostAddress("2a0e:ffff:ffff:ffff:ffff:ffff:ffff:ffff")});
            dlg.show();
            // Before any event runs, the answer cannot have come yet.
            auto* line = child<QLabel>(dlg, "internetAddressLabel");
            // The full wording is known here for English; in the other languages the port number
            // is what can be looked for.
            QVERIFY(
                line->text().contains(english() ? "asking your router to open port 9999" : "9999"));
            checkFits(*line);
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QTRY_VERIFY(router.state().phase != TRouterPhase::asking);
            const QString ipv6("\nOver IPv6: [2a0e:ffff:ffff:ffff:ffff:ffff:ffff:ffff]:9999");
            // The failure text carries the mapper's reason in brackets, which makes it the longest
            // answer and the hardest to fit.
            const QString inEnglish = maps ? QString("Your address on the internet: "
                                                     "203.254.254.254:9999") +
                                                 ipv6
                                           : QString("Ports cannot be opened automatically (the "
                                                     "router gave the address 255.255.255.255, "
                                                     "which nobody outside can reach). Forward "
                                                     "port 9999 by hand, or let the other player "
                                                     "host.") +
                                                 ipv6;
            // In German and French every line of the answer is the catalogue's.
            if (english())
                QCOMPARE(line->text(), inEnglish);
            else
                for (const QString& row : inEnglish.split('\n'))
                    QVERIFY2(!line->text().contains(row), qPrintable(line->text()));
            QVERIFY(line->text().contains("[2a0e:ffff:ffff:ffff:ffff:ffff:ffff:ffff]:9999"));
            checkFits(*line);
            shoot(dlg, maps ? "mapped" : "none");
            auto* box = child<QCheckBox>(dlg, "openRouterPortBox");
            // The size hint is the width that the box and its text ask for; a narrower checkbox
            // would cut the text off.
            QVERIFY(box->sizeHint().width() <= box->width());
            box->setChecked(false);
            checkFits(*line);
            shoot(dlg, "off");
        }
    }

    void theCheckboxStoresTheSettingAndSwitchesTheRouterOff() {
        auto asked = std::make_shared<TAsked>();
        TSettingsFolder settings("[General]\r\nOpenRouterPort=0\r\nHostPort=3000\r\n");
        TRouterPort router;
        router.setMakeMapper([asked] { return std::make_unique<TFakeRouter>(asked); });
        THostDlg dlg(settings.store);
        dlg.setRouterPort(&router);
        dlg.show();
        auto* box = child<QCheckBox>(dlg, "openRouterPortBox");
        QVERIFY(!box->isChecked());
        // The calls are read after closeNow, so the empty list also shows that closing a router
        // that was never used sends no "close".
        router.closeNow();
        QVERIFY(asked->seen().empty()); // off in the file: the router is never asked
        box->setChecked(true);
        QVERIFY(loadOpenRouterPort(settings.store));
        QTRY_COMPARE(router.state().phase, TRouterPhase::mapped);
        auto* port = child<QSpinBox>(dlg, "portField");
        // Setting the value from code does not emit editingFinished, so the signal is sent by
        // hand, as leaving the field would do.
        port->setValue(3001);
        emit port->editingFinished();
        // The port is awaited before the phase: the phase may still be "mapped" from port 3000,
        // and waiting for it alone could end too early.
        QTRY_COMPARE(router.state().port, std::uint16_t{3001});
        QTRY_COMPARE(router.state().phase, TRouterPhase::mapped);
        box->setChecked(false);
        QVERIFY(!loadOpenRouterPort(settings.store));
        // Compared without waiting: the phase must be off as soon as the box is cleared, even if
        // the router is still being told.
        QCOMPARE(router.state().phase, TRouterPhase::off);
        router.closeNow();
        // The exact list shows that moving from 3000 to 3001 sends no "close" in between, and that
        // closeNow after switching off adds no second one.
        QCOMPARE(asked->seen(), (std::vector<std::string>{"open 3000", "open 3001", "close"}));
    }

    void cancellingHostingRemovesTheMapping() {
        auto asked = std::make_shared<TAsked>();
        // The settings are empty, so reaching "mapped" below also shows that the port is opened by
        // default.
        TSettingsFolder settings;
        TRouterPort router;
        router.setMakeMapper([asked] { return std::make_unique<TFakeRouter>(asked); });
        THostDlg dlg(settings.store);
        dlg.setRouterPort(&router);
        dlg.show();
        QTRY_COMPARE(router.state().phase, TRouterPhase::mapped);
        child<QPushButton>(dlg, "cancelBtn")->click();
        router.closeNow();
        QCOMPARE(asked->seen().back(), std::string("close"));
        QCOMPARE(router.state().phase, TRouterPhase::off);
    }
};

QTEST_MAIN(HostRouterTest)
#include "host_router_test.moc"
