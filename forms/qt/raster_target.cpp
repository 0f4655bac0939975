/*
 * Queues drawing operations and plays them onto one or two images when the pixels are needed. A
 * three-way state says where the retained picture lives: in the screen image, as plain background
 * with no pixels yet, or in an image of its own. Prepare moves that state on before an Add call,
 * which then marks its operation as meant for the retained image or not. Fit creates the screen
 * image, and Clear returns the state to its start.
 */
#include "forms/qt/raster_target.h"

#include "forms/qt/qt_types.h"
#include "forms/screen_metrics.h"

#include <QPainter>

namespace forms::qt {

void RasterTarget::Fit(QSize client, double pixelRatio) {
    if (screen_.deviceIndependentSize().toSize() == client &&
        screen_.devicePixelRatio() == pixelRatio)
        return;
    // Set before any resizing, because blankImage reads it.
    pixelRatio_ = pixelRatio;
    auto resized = [&](const QImage& old) {
        QImage image = blankImage(client);
        if (!old.isNull()) {
            QPainter p(&image);
            p.drawImage(QPointF(0, 0), old);
        }
        return image;
    };
    // Pending operations must reach the old images first, so that the copies below include them.
    DrawPending();
    screen_ = resized(screen_);
    if (retainedIs_ == RetainedIs::OwnImage)
        retained_ = resized(retained_);
}

bool RasterTarget::Prepare(bool autoRedraw, bool shown) {
    if (!autoRedraw && !shown)
        return false;
    // This must come before the flag is set: the separation reads it to tell whether the screen
    // still shows bare background.
    if (!autoRedraw && retainedIs_ == RetainedIs::TheScreen)
        separateRetainedFromScreen();
    drawnSinceClear_ = true;
    if (drawsOnRetained(autoRedraw))
        giveRetainedItsOwnImage();
    return true;
}

void RasterTarget::Add(std::function<void(QPainter&)> draw, bool smooth, bool autoRedraw) {
    pending_.add(std::move(draw), smooth, drawsOnRetained(autoRedraw));
}

void RasterTarget::AddLine(const QLineF& line, const QPen& pen, bool smooth, bool autoRedraw) {
    pending_.addLine(line, pen, smooth, drawsOnRetained(autoRedraw));
}

void RasterTarget::AddPoint(const QPointF& point, const QPen& pen, bool smooth, bool autoRedraw) {
    pending_.addPoint(point, pen, smooth, drawsOnRetained(autoRedraw));
}

void RasterTarget::AddPlainLines(std::span<const Segment> lines, const LinePen& pen,
                                 bool autoRedraw) {
    pending_.addPlainLines(lines, pen, drawsOnRetained(autoRedraw));
}

void RasterTarget::AddPlainDot(Point2 at, Color color, int width, bool autoRedraw) {
    pending_.addPlainDot(at, color, width, drawsOnRetained(autoRedraw));
}

void RasterTarget::Clear(Color background, QSize client, double pixelRatio) {
    background_ = background;
    // Until the first drawing there is no image to clear: a screen of controls alone never needs
    // one, and a display-sized image costs start-up time and memory.
    if (!screen_.isNull()) {
        pending_.clear(); // the fill would cover it
        Fit(client, pixelRatio);
        screen_.fill(ToQt(background_));
    }
    // With AutoRedraw on, one drawing on the screen image now serves both pictures again.
    retained_ = QImage();
    retainedIs_ = RetainedIs::TheScreen;
    drawnSinceClear_ = false;
}

const QImage& RasterTarget::ScreenImage() {
    DrawPending();
    return screen_;
}

const QImage& RasterTarget::RetainedImage() {
    DrawPending();
    giveRetainedItsOwnImage();
    return retainedIs_ == RetainedIs::TheScreen ? screen_ : retained_;
}

void RasterTarget::Restore(const QImage& shown, const QImage& retained) {
    // Otherwise operations queued earlier would land on top of the restored images.
    DrawPending();
    screen_ = shown;
    retained_ = retained;
    retainedIs_ = RetainedIs::OwnImage;
    drawnSinceClear_ = true;
}

void RasterTarget::DrawPending() {
    if (!pending_.empty())
        pending_.drawOn(screen_, retainedIs_ == RetainedIs::OwnImage ? &retained_ : nullptr);
}

void RasterTarget::separateRetainedFromScreen() {
    if (!drawnSinceClear_) {
        retainedIs_ = RetainedIs::Background;
        return;
    }
    // What is queued here belongs to both pictures but is marked for the screen alone, so it must
    // be drawn before the copy is taken.
    DrawPending();
    retained_ = screen_; // shared until the next drawing on the screen copies it
    retainedIs_ = RetainedIs::OwnImage;
}

void RasterTarget::giveRetainedItsOwnImage() {
    if (retainedIs_ != RetainedIs::Background)
        return;
    // Operations still pending are marked for the screen only, so the new image starts as bare
    // background without drawing them.
    retained_ = blankImage(screen_.deviceIndependentSize().toSize());
    retainedIs_ = RetainedIs::OwnImage;
}

QImage RasterTarget::blankImage(QSize size) const {
    // Images at the display's own pixel density keep the drawings sharp on high-DPI screens.
    QImage image(size * pixelRatio_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio_);
    // Text sizes in points must come out as on the screen's widgets.
    const int dotsPerMeter = qRound(kTwipsPerInch / TwipsPerPixel() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(ToQt(background_));
    return image;
}

} // namespace forms::qt
