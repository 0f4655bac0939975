#include "forms/qt/picture_output.h"

#include "forms/held_scroll_bar.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/qt/form_window.h"
#include "forms/qt/picture_dialogs.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/vector_pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QSaveFile>

namespace forms {
namespace {

struct PictureOutput {
    Q_DECLARE_TR_FUNCTIONS(PictureOutput)
};

// The caption's own font: the screens' fonts are chosen for their controls, not for paper.
QFont captionFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(10);
    return font;
}

double captionBandHeight(const QPaintDevice& device) {
    return QFontMetricsF(captionFont(), &device).height() * 1.6;
}

QSizeF captionedSize(const Form& form, const QPaintDevice& device) {
    return QSizeF(qt::WidgetOf(form).size()) + QSizeF(0, captionBandHeight(device));
}

void paintCaption(const Form& form, QPainter& painter, const QPaintDevice& device) {
    const QWidget& window = qt::WidgetOf(form);
    const QRectF band(0, window.height(), window.width(), captionBandHeight(device));
    painter.fillRect(band, Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(captionFont());
    painter.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, ToQt(form.PictureCaption()));
}

// The marks drawn again as vectors: lines stay lines at any size.
void paintVectorPicture(Form& form, QPainter& painter, const QPaintDevice& device) {
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(qt::WidgetOf(form).size())),
                     ToQt(form.BackColor()));
    painter.save();
    painter.setClipRect(qt::WidgetOf(form).rect());
    qt::PaintPicture(form, painter);
    qt::WidgetOf(form).PaintLines(painter);
    painter.restore();
    paintCaption(form, painter, device);
}

// The generator measures texts as the screen's images do, so that they keep their places.
QByteArray svgDocument(Form& form, VectorPictures& vectors) {
    return vectors.Svg(
        qRound(qt::ScreenImage(form).dotsPerMeterX() * 0.0254), ToQt(form.Caption()),
        ToQt(form.PictureCaption()),
        [&form](const QPaintDevice& svg) { return captionedSize(form, svg); },
        [&form](QPainter& painter, const QPaintDevice& svg) {
            paintVectorPicture(form, painter, svg);
        });
}

QByteArray pngDocument(Form& form) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    CaptionedImage(form).save(&document, "PNG");
    return document.data();
}

// The encoders would take a write cut short by a full disk for a whole one, or not say why it
// failed; written here piece by piece, the write after the cut fails and says why.
bool writeWhole(QSaveFile& file, const QByteArray& bytes) {
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 piece = file.write(bytes.constData() + written, bytes.size() - written);
        if (piece <= 0)
            return false;
        written += piece;
    }
    return true;
}

bool isSvgPath(const QString& path) {
    return QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) == 0;
}

bool document(Form& form, const QString& path, QByteArray& bytes, QString& reason) {
    if (!isSvgPath(path)) {
        bytes = pngDocument(form);
        return true;
    }
    VectorPictures* vectors = LoadedVectorPictures(reason);
    if (vectors)
        bytes = svgDocument(form, *vectors);
    return vectors;
}

} // namespace

QImage CaptionedImage(Form& form) {
    const QImage picture = qt::ScreenImage(form);
    const double ratio = picture.devicePixelRatio();
    const QSize logical = captionedSize(form, picture).toSize();
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.setDotsPerMeterX(picture.dotsPerMeterX());
    image.setDotsPerMeterY(picture.dotsPerMeterY());
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), picture);
    painter.setRenderHint(QPainter::Antialiasing);
    qt::WidgetOf(form).PaintLines(painter);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintCaption(form, painter, picture);
    return image;
}

bool WritePicture(Form& form, const QString& path, QString& reason) {
    // A folder, a device or a pipe under the picture's name is never replaced by the file.
    if (const QFileInfo place(path); place.exists() && !place.isFile()) {
        reason = PictureOutput::tr("Something other than a file has this name.");
        return false;
    }
    // Unbuffered, so that a write the disk cannot take fails at once, with its reason.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    QByteArray bytes;
    // Not committed, the temporary file goes with the QSaveFile, and what was there stays.
    if (!document(form, path, bytes, reason))
        return false;
    if (!writeWhole(file, bytes) || !file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

bool PrintPicture(Form& form, QWidget* parent, QString& reason) {
    ReleaseHeldScrollBar();
    VectorPictures* vectors = LoadedVectorPictures(reason);
    if (vectors)
        vectors->Print([&form, vectors] { return svgDocument(form, *vectors); }, parent,
                       PrintDialogHandler());
    return vectors;
}

} // namespace forms
