/*
 * Draws a picture into an SVG document in memory, and prints such a document by rendering it onto
 * a printer's page. Both sit behind one interface, exported as a Qt plugin. No state is kept
 * between calls.
 */
#include "forms/qt/vector_pictures.h"

#include <QBuffer>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QSvgRenderer>

namespace {

class VectorPicturesModule : public QObject, public forms::VectorPictures {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VERANTES_VECTOR_PICTURES_IID)
    Q_INTERFACES(forms::VectorPictures)

  public:
    QByteArray Svg(int dotsPerInch, const QString& title, const QString& description,
                   const Measure& size, const Paint& paint) override {
        QBuffer document;
        document.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&document);
        svg.setResolution(dotsPerInch);
        // Measured only after the resolution is set, since the callback gets the generator and may
        // go by its dots per inch.
        const QSizeF measured = size(svg);
        svg.setSize(measured.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), measured));
        svg.setTitle(title);
        svg.setDescription(description);
        {
            // The generator finishes the document when its painter ends, so this block closes
            // before the buffer is read.
            QPainter painter(&svg);
            paint(painter, svg);
        }
        return document.data();
    }

    // Printed through the vector picture, so that texts keep their sizes relative to the drawing
    // at the printer's resolution.
    void Print(const std::function<QByteArray()>& svg, QWidget* parent,
               const std::function<bool(QPrinter&)>& answer) override {
        QPrinter printer(QPrinter::HighResolution);
        if (!(answer ? answer(printer) : asked(printer, parent)))
            return;
        QSvgRenderer renderer(svg());
        const QRectF page = printer.pageRect(QPrinter::DevicePixel);
        QSizeF size = renderer.viewBoxF().size();
        // A 400 by 300 view box on a 4000 by 6000 page becomes 4000 by 3000, drawn from the top
        // left corner.
        size.scale(page.size(), Qt::KeepAspectRatio);
        QPainter painter(&printer);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }

  private:
    static bool asked(QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

#include "module.moc"
