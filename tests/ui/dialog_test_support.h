#pragma once

// Helpers for the dialog tests: answering a modal dialog from a timer, and a settings file in
// a folder of its own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "game/dice.h"
#include "session/data_module.h"
#include "session/settings/options.h"
#include "session/settings/settings_store.h"
#include "ui/dialogs/connectionStatus.h"
#include "ui/dialogs/summary.h"
#include "ui/dialogs/window_dialogs.h"
#include "view/headless_display.h"

namespace sk::testing_support {

// Runs `answer` on the first modal dialog that opens within `ms`; returns whether one did.
inline bool answerNextModal(const std::function<void(QWidget&)>& answer, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(*modal);
            return true;
        }
        QTest::qWait(10);
    }
    return false;
}

// The active modal dialog of that object name, once it is open within `ms`; none otherwise.
inline QWidget* waitForDialog(const QString& name, int ms = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == name) {
            return modal;
        }
        QTest::qWait(10);
    }
    return nullptr;
}

// Answers the modal dialog that `open` opens (open blocks in the dialog's own loop).
inline void whileModal(const std::function<void()>& open,
                       const std::function<void(QWidget&)>& answer) {
    QTimer::singleShot(0, [answer] {
        if (!answerNextModal(answer)) {
            qWarning("no modal dialog opened");
        }
    });
    open();
}

// Answers dialogs by name as they become the active modal window, without waiting in a loop
// of its own: a dialog opened from inside another's loop is answered all the same.
class TModalPoller : public QObject {
public:
    TModalPoller() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_) {
                return;
            }
            const auto found = answers_.find(modal->objectName());
            if (found != answers_.end()) {
                last_ = modal;
                found->second(*modal);
            }
        });
        timer_.start(10);
    }
    void on(const QString& name, std::function<void(QWidget&)> answer) {
        answers_[name] = std::move(answer);
    }
    // The same dialog may be answered again once something else was the modal window.
    void forget() { last_ = nullptr; }

private:
    QTimer timer_;
    std::map<QString, std::function<void(QWidget&)>> answers_;
    QWidget* last_ = nullptr;
};

// The program's dialogs, counting the steps the welcome dialog's timer has taken, so that a
// test can wait until the dialog has gone on by itself, or for good has not.
class TStepCountingDialogs : public TWindowDialogs {
public:
    using TWindowDialogs::TWindowDialogs;
    void autoProceed() override {
        TWindowDialogs::autoProceed();
        // Queued behind the step itself: counted once the step has run or opened its dialog.
        QTimer::singleShot(0, this, [this] { ++autoSteps; });
    }
    int autoSteps = 0;
};

inline void clickButton(QWidget& dialog, const char* name) {
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(button != nullptr, name);
    button->click();
}

class TSettingsFolder {
public:
    explicit TSettingsFolder(const QByteArray& text = {}) {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text);
        }
        store = TSettingsStore(path().toStdString());
    }
    QString path() const { return folder_.filePath(QStringLiteral("skirmark.ini")); }
    QString text() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    TSettingsStore store;

private:
    QTemporaryDir folder_;
};

// Every dialog of the program, attached to a hosting session and filled as the program fills
// them (a remembered host, a chat line in the summary), for the walks over all of them.
struct TFilledDialogs {
    TFilledDialogs() {
        dialogs.attach(session.core());
        session.core().setConnectionMode(TConnectionMode::host);
        dialogs.connection().onShown = nullptr; // no connection is made
        dialogs.summary().showSummaryChat("Bob", "Well played");
    }
    TSettingsFolder settings{"[General]\nYourName=Ann\n[Host 1]\nName=Bob\n"
                             "IpAddress=192.168.1.20\nPort=2222\n"};
    THeadlessDisplay display;
    TSeededDice dice{1};
    TOptions options;
    TWindowDialogs dialogs{settings.store, nullptr};
    TskDataModule session{TSessionServices{display, display, dice, options, dialogsOf(dialogs)}};
};

} // namespace sk::testing_support
