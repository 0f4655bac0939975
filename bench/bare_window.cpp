// The yardstick for the program's start-up: a bare Qt window as large as the introduction (the
// whole screen), with its background colour and nothing else. startup_probe starts it the same
// way as the program and compares the two.
//
// Built a second time as labelled_window, the same window with one line of text: the first text
// a window shows brings in the font configuration, the shaper and the rasteriser, which the bare
// window never needs, and this one measures what that alone costs.
#include <QApplication>
#include <QLabel>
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
#ifdef WITH_ONE_LINE_OF_TEXT
    QLabel text("Two reflection problems", &window);
    text.move(100, 100);
#endif
    window.show();
    return app.exec();
}
