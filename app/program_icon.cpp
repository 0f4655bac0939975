#include "app/program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>

namespace {

constexpr int kLatestMilliseconds = 500;

// Read as the PNG files they are: left to find out the format itself, the reader would first
// load every image plugin there is to ask whether it reads them. Up to 128 pixels: task bars and
// switchers draw a window's icon small, and the menu entry's installed icons, up to 256 pixels,
// serve the larger places. Each size costs its memory twice more while the toolkit hands it to
// the window system.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128}) {
        QImageReader file(QString(":/icons/org.verantes.Mirrors-%1.png").arg(size), "png");
        file.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(file.read()));
    }
    return icon;
}

// Sees every event until the first paint; the icon follows from the event loop, once that frame
// has gone to the window system.
class IconAfterFirstFrame : public QObject {
  public:
    IconAfterFirstFrame() : QObject(qApp) {
        qApp->installEventFilter(this);
        connect(&latest_, &QTimer::timeout, this, &IconAfterFirstFrame::give);
        latest_.setSingleShot(true);
        latest_.start(kLatestMilliseconds);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            latest_.start(0);
        return false;
    }

  private:
    void give() {
        qApp->removeEventFilter(this);
        QApplication::setWindowIcon(ProgramIcon());
        deleteLater();
    }

    QTimer latest_;
};

} // namespace

void GiveWindowsTheProgramIconAfterTheFirstFrame() { new IconAfterFirstFrame; }
