// The yardstick for the window's start-up: one window of the main window's size with a
// label, and nothing else of the game.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Skirmark");
    label.resize(620, 402);
    label.show();
    return app.exec();
}
