// A bare Qt window of the main window's size that closes itself after a few seconds: the
// yardstick for the game window's memory in tests/e2e/figures.sh.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Skirmark")));
    window.setFixedSize(620, 402);
    window.show();
    QTimer::singleShot(argc > 1 ? std::atoi(argv[1]) : 5000, &app, &QApplication::quit);
    return QApplication::exec();
}
