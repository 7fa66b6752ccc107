// Two skirmark processes on the offscreen platform, one started with "/SERVER" and one with
// "/CLIENT 127.0.0.1", go through the whole flow with their dialogs answered by --autoplay:
// characters, host and join settings, the connection, a match, the summary, one rematch,
// the second match, Disconnect and Quit. Each runs from a folder of its own with its own
// settings file. Against a faulty peer or a stranger the hosting window ends or plays on as
// it should.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "ui/assets/asset_catalogue.h"

namespace {

// Stand-in pictures of the right sizes and silent sound folders, for a build without the
// game's own assets.
void writeStandInAssets(const QString& folder) {
    for (const sk::TPictureEntry& entry : sk::allPictures()) {
        for (int scale : {1, 2}) {
            QImage image(entry.width * scale, entry.height * scale, QImage::Format_RGB32);
            image.fill(0x808080);
            const QString dir = folder + (scale == 1 ? "/skGraphics" : "/skGraphics/2x");
            QDir().mkpath(dir);
            QVERIFY(image.save(dir + "/" + QString::fromStdString(entry.fileName), "BMP"));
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

// A copy of the program in a folder of its own, with its own settings file (sound off),
// started on the offscreen platform at the fastest pace, playing against `port`.
struct TStagedCopy {
    QProcess process;
    QString log;
    QString dir;

    bool stage(const QTemporaryDir& work, const QString& side, quint16 port) {
        const QString program = QStringLiteral(SKIRMARK_PROGRAM);
        const QString built = QFileInfo(program).absolutePath();
        dir = work.filePath(side);
        log = work.filePath(side + ".log");
        QDir().mkpath(dir);
        if (!QFile::copy(program, dir + "/skirmark")) {
            return false;
        }
        QFile::setPermissions(dir + "/skirmark",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (QDir(built + "/skGraphics").exists() && QDir(built + "/skSounds").exists()) {
            QFile::link(built + "/skGraphics", dir + "/skGraphics");
            QFile::link(built + "/skSounds", dir + "/skSounds");
        } else {
            writeStandInAssets(dir);
        }
        QFile ini(dir + "/skirmark.ini");
        if (!ini.open(QIODevice::WriteOnly)) {
            return false;
        }
        ini.write("[General]\r\nSound=False\r\n");
        process.setProgram(dir + "/skirmark");
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(log);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SKIRMARK_AUTOPLAY_PACE", "0");
        env.insert("SKIRMARK_AUTOPLAY_PORT", QString::number(port));
        process.setProcessEnvironment(env);
        return true;
    }
    QString output() const { return readAll(log); }
};

// A connection to the hosting copy, tried again until it listens.
bool connectWhenListening(QTcpSocket& socket, quint16 port, const QProcess& host) {
    const bool settled = QTest::qWaitFor(
        [&] {
            if (host.state() != QProcess::Running) {
                return true;
            }
            socket.connectToHost(QHostAddress::LocalHost, port);
            if (socket.waitForConnected(5000)) {
                return true;
            }
            socket.abort();
            return false;
        },
        30000);
    return settled && socket.state() == QAbstractSocket::ConnectedState;
}

// Waits until the other end has closed the connection.
bool waitForClose(QTcpSocket& socket) {
    return QTest::qWaitFor(
        [&] {
            socket.waitForReadyRead(10);
            socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        60000);
}

} // namespace

class TwoCopiesFlowTest : public QObject {
    Q_OBJECT
private slots:
    void hostAndJoinPlayARematchAndQuit() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const quint16 port = freePort();
        QVERIFY(port != 0);
        TStagedCopy host, join;
        QVERIFY(host.stage(work, "host", port));
        QVERIFY(join.stage(work, "join", port));
        host.process.setArguments({"/SERVER", "--autoplay", "--autoplay-games", "2"});
        join.process.setArguments({"/CLIENT", "127.0.0.1", "--autoplay", "--autoplay-games", "2"});
        host.process.start();
        QVERIFY(host.process.waitForStarted());
        join.process.start(); // it tries again until the host listens
        QVERIFY(join.process.waitForStarted());
        expectPlayedThrough(host, join, 2);
        // The joining copy remembers the host it played, under the host's own name.
        const QString joinSettings = readAll(join.dir + "/skirmark.ini");
        QVERIFY2(joinSettings.contains("IpAddress=127.0.0.1"), qPrintable(joinSettings));
        QVERIFY(!joinSettings.contains("Name=(unnamed messenger host)"));
    }

    // A peer that fails in the handshake brings the window back to the welcome dialog;
    // autoplay then ends with status 1 instead of waiting there for good.
    void aFaultyPeerEndsTheAutoplayWithStatusOne() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const quint16 port = freePort();
        QVERIFY(port != 0);
        TStagedCopy host;
        QVERIFY(host.stage(work, "host", port));
        host.process.setArguments({"/SERVER", "--autoplay", "--autoplay-games", "1"});
        host.process.start();
        QVERIFY(host.process.waitForStarted());
        QTcpSocket peer;
        QVERIFY(connectWhenListening(peer, port, host.process));
        peer.write("cv~SK~1.0.2~^");
        QVERIFY(QTest::qWaitFor([&] { return peer.waitForReadyRead(10) || peer.bytesAvailable(); },
                                60000));
        QCOMPARE(peer.readAll(), QByteArray("rv~1~1.0.2~Ann~^"));
        peer.close(); // lost in the handshake
        QVERIFY(host.process.waitForFinished(120000));
        const QString log = host.output();
        QVERIFY2(log.contains("autoplay: message box: The connection to the other copy was lost "
                              "before the match could start."),
                 qPrintable(log));
        QVERIFY2(log.contains("autoplay: stopping after 0 matches"), qPrintable(log));
        QCOMPARE(host.process.exitCode(), 1);
    }

    // A stranger (here a web browser's request) that reaches the hosting window first is
    // dropped; the window goes on listening and plays the real joiner that comes next.
    void aStrangerDoesNotEndHosting() {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const quint16 port = freePort();
        QVERIFY(port != 0);
        TStagedCopy host, join;
        QVERIFY(host.stage(work, "host", port));
        QVERIFY(join.stage(work, "join", port));
        host.process.setArguments({"/SERVER", "--autoplay", "--autoplay-games", "1"});
        join.process.setArguments({"/CLIENT", "127.0.0.1", "--autoplay", "--autoplay-games", "1"});
        host.process.start();
        QVERIFY(host.process.waitForStarted());
        QTcpSocket stranger;
        QVERIFY(connectWhenListening(stranger, port, host.process));
        stranger.write("GET / HTTP/1.1\r\nHost: localhost\r\n\r\n");
        QVERIFY(waitForClose(stranger));
        join.process.start();
        QVERIFY(join.process.waitForStarted());
        expectPlayedThrough(host, join, 1);
    }

private:
    static void expectPlayedThrough(TStagedCopy& host, TStagedCopy& join, int matches) {
        const bool hostEnded = host.process.waitForFinished(800000);
        const bool joinEnded = join.process.waitForFinished(60000);
        const QString hostLog = host.output();
        const QString joinLog = join.output();
        if (!hostEnded || !joinEnded || host.process.exitCode() != 0 ||
            join.process.exitCode() != 0) {
            qWarning("host log:\n%s\njoin log:\n%s", qPrintable(hostLog.right(3000)),
                     qPrintable(joinLog.right(3000)));
        }
        QVERIFY(hostEnded && joinEnded);
        QCOMPARE(host.process.exitCode(), 0);
        QCOMPARE(join.process.exitCode(), 0);
        for (const QString* log : {&hostLog, &joinLog}) {
            for (int m = 1; m <= matches; ++m) {
                QVERIFY(log->contains(QStringLiteral("autoplay: match %1: ").arg(m)));
            }
            QVERIFY(log->contains(QStringLiteral("autoplay: done after %1 matches").arg(matches)));
            QVERIFY2(!log->contains("autoplay: message box"), qPrintable(*log));
        }
    }
};

QTEST_GUILESS_MAIN(TwoCopiesFlowTest)
#include "two_copies_flow_test.moc"
