#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>
#include <functional>

class QPaintDevice;
class QPainter;
class QPrinter;
class QSizeF;
class QWidget;

namespace forms {

// Saving a picture as SVG and printing it need the toolkit's Svg and PrintSupport libraries:
// half a megabyte of memory at start-up, for what most lessons never do. They live in a module
// of their own, loaded the first time a picture goes out as vectors.
class VectorPictures {
  public:
    virtual ~VectorPictures() = default;

    using Paint = std::function<void(QPainter&, const QPaintDevice&)>;
    using Measure = std::function<QSizeF(const QPaintDevice&)>;

    // An SVG document at the given dots per inch, of the size that size measures on the
    // generator, with what paint draws on it.
    virtual QByteArray Svg(int dotsPerInch, const QString& title, const QString& description,
                           const Measure& size, const Paint& paint) = 0;

    // Asks for a printer, or asks answer instead of the dialog when it is set, and prints the
    // document made by svg as large as the page allows, keeping its proportions.
    virtual void Print(const std::function<QByteArray()>& svg, QWidget* parent,
                       const std::function<bool(QPrinter&)>& answer) = 0;
};

// The module, loaded at the first call; nullptr when it cannot be, with the reason.
VectorPictures* LoadedVectorPictures(QString& reason);

// Tests run from their own folders, not beside the program: they say where the module is.
void SetVectorPicturesFolder(const QString& folder);

} // namespace forms

#define VERANTES_VECTOR_PICTURES_IID "org.verantes.Mirrors.VectorPictures/1"
Q_DECLARE_INTERFACE(forms::VectorPictures, VERANTES_VECTOR_PICTURES_IID)
