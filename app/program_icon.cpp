#include "app/program_icon.h"

#include <QImageReader>
#include <QPixmap>

// Read as the PNG files they are: left to find out the format itself, the reader would first
// load every image plugin there is to ask whether it reads them.
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        QImageReader file(QString(":/icons/org.verantes.Mirrors-%1.png").arg(size), "png");
        file.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(file.read()));
    }
    return icon;
}
