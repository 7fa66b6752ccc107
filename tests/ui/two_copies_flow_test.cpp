// Two skirmark processes on the offscreen platform, one started with "/SERVER" and one with
// "/CLIENT 127.0.0.1", go through the whole flow with their dialogs answered by --autoplay:
// characters, host and join settings, the connection, a match, the summary, one rematch,
// the second match, Disconnect and Quit. Each runs from a folder of its own with its own
// settings file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "ui/assets/asset_catalogue.h"
#include "ui/assets/bmp_file.h"

namespace {

// Stand-in pictures of the right sizes and silent sound folders, for a build without the
// game's own assets.
void writeStandInAssets(const QString& folder) {
    for (const sk::TPictureEntry& entry : sk::allPictures()) {
        for (int scale : {1, 2}) {
            sk::TBmpImage image;
            image.width = entry.width * scale;
            image.height = entry.height * scale;
            image.rgb.assign(static_cast<std::size_t>(image.width * image.height), 0x808080);
            const QString dir = folder + (scale == 1 ? "/skGraphics" : "/skGraphics/2x");
            QDir().mkpath(dir);
            QVERIFY(sk::writeBmp((dir + "/" + QString::fromStdString(entry.fileName)).toStdString(),
                                 image));
        }
    }
    for (const std::string& name : sk::allSoundNames()) {
        QString path = QString::fromStdString(name);
        path.replace('\\', '/');
        QDir().mkpath(folder + "/skSounds/" + path);
    }
}

// A port the host dialog takes (four digits) that nothing listens on. The search starts at
// a random place, so that runs of this test in other build folders at the same time are
// unlikely to meet on one port.
quint16 freePort() {
    const int offset = static_cast<int>(QRandomGenerator::global()->bounded(7999));
    for (int i = 0; i < 1000; ++i) {
        const auto port = static_cast<quint16>(2000 + (offset + i * 7) % 7999);
        QTcpServer probe;
        if (probe.listen(QHostAddress::Any, port)) {
            return port;
        }
    }
    return 0;
}

QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TwoCopiesFlowTest : public QObject {
    Q_OBJECT
private slots:
    void hostAndJoinPlayARematchAndQuit() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString program = QStringLiteral(SKIRMARK_PROGRAM);
        const QString built = QFileInfo(program).absolutePath();
        const bool ownAssets =
            QDir(built + "/skGraphics").exists() && QDir(built + "/skSounds").exists();
        QProcess host, join;
        for (auto [side, process] :
             {std::pair{QStringLiteral("host"), &host}, std::pair{QStringLiteral("join"), &join}}) {
            const QString dir = work.filePath(side);
            QDir().mkpath(dir);
            QVERIFY(QFile::copy(program, dir + "/skirmark"));
            QFile::setPermissions(dir + "/skirmark",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (ownAssets) {
                QVERIFY(QFile::link(built + "/skGraphics", dir + "/skGraphics"));
                QVERIFY(QFile::link(built + "/skSounds", dir + "/skSounds"));
            } else {
                writeStandInAssets(dir);
            }
            QFile ini(dir + "/skirmark.ini");
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("[General]\r\nSound=False\r\n");
            process->setProgram(dir + "/skirmark");
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->setStandardOutputFile(work.filePath(side + ".log"));
        }
        const quint16 port = freePort();
        QVERIFY(port != 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SKIRMARK_AUTOPLAY_PACE", "0");
        env.insert("SKIRMARK_AUTOPLAY_PORT", QString::number(port));
        host.setProcessEnvironment(env);
        join.setProcessEnvironment(env);
        host.setArguments({"/SERVER", "--autoplay", "--autoplay-games", "2"});
        join.setArguments({"/CLIENT", "127.0.0.1", "--autoplay", "--autoplay-games", "2"});
        host.start();
        QVERIFY(host.waitForStarted());
        join.start(); // it tries again until the host listens
        QVERIFY(join.waitForStarted());
        const bool hostEnded = host.waitForFinished(800000);
        const bool joinEnded = join.waitForFinished(60000);
        const QString hostLog = readAll(work.filePath("host.log"));
        const QString joinLog = readAll(work.filePath("join.log"));
        if (!hostEnded || !joinEnded || host.exitCode() != 0 || join.exitCode() != 0) {
            qWarning("host log:\n%s\njoin log:\n%s", qPrintable(hostLog.right(3000)),
                     qPrintable(joinLog.right(3000)));
        }
        QVERIFY(hostEnded && joinEnded);
        QCOMPARE(host.exitCode(), 0);
        QCOMPARE(join.exitCode(), 0);
        for (const QString* log : {&hostLog, &joinLog}) {
            QVERIFY(log->contains("autoplay: match 1: "));
            QVERIFY(log->contains("autoplay: match 2: "));
            QVERIFY(log->contains("autoplay: done after 2 matches"));
            QVERIFY2(!log->contains("autoplay: message box"), qPrintable(*log));
        }
        // The joining copy remembers the host it played, under the host's own name.
        const QString joinSettings = readAll(work.filePath("join/skirmark.ini"));
        QVERIFY2(joinSettings.contains("IpAddress=127.0.0.1"), qPrintable(joinSettings));
        QVERIFY(!joinSettings.contains("Name=(unnamed messenger host)"));
    }
};

QTEST_GUILESS_MAIN(TwoCopiesFlowTest)
#include "two_copies_flow_test.moc"
