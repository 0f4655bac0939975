// The yardstick for the program's start-up: a bare Qt window as large as the introduction (the
// whole screen), with its background colour and nothing else. startup_probe starts it the same
// way as the program and compares the two.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(224, 224, 224));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(QApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}
