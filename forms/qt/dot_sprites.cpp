#include "forms/qt/dot_sprites.h"

#include <QPainter>
#include <cmath>

namespace forms::qt {
namespace {

constexpr int kEighths = 8;
// The pictures of every place within a pixel for eight colours and widths, under a megabyte:
// the four of the angle curves in both looks, so that F5 there makes none again. Past it they
// are all made again.
constexpr std::size_t kMostKept = 512;

} // namespace

// At a density of whole device pixels a pixel, the pictures land on whole device pixels.
bool DotSprites::Serve(const QPen& pen, bool smooth, double pixelRatio) {
    return smooth && pixelRatio == std::round(pixelRatio) && pen.widthF() > 1 &&
           pen.style() == Qt::SolidLine && pen.capStyle() == Qt::RoundCap &&
           pen.brush().style() == Qt::SolidPattern;
}

std::size_t DotSprites::KeyHash::operator()(const Key& key) const {
    return std::hash<std::uint64_t>()((std::uint64_t(key.colour) << 32) ^
                                      (std::uint64_t(key.width64) << 8) ^
                                      std::uint64_t(key.eighthX * kEighths + key.eighthY));
}

DotSprites::Placed DotSprites::PlacedAt(const QPen& pen, QPointF centre, double pixelRatio) {
    const double x = centre.x() * pixelRatio, y = centre.y() * pixelRatio;
    const QPoint pixel(int(std::floor(x)), int(std::floor(y)));
    const auto eighth = [](double at, int whole) {
        return std::min(kEighths - 1, int((at - whole) * kEighths));
    };
    return {{pen.color().rgba(), int(std::lround(pen.widthF() * pixelRatio * 64)),
             eighth(x, pixel.x()), eighth(y, pixel.y())},
            pixel};
}

// Pixels from the centre's pixel to the picture's edge: half the width, one for where the centre
// lies in its pixel and one for the smoothed rim.
int DotSprites::Margin(int width64) { return width64 / 128 + 2; }

void DotSprites::Bound() {
    if (sprites_.size() > kMostKept)
        sprites_.clear();
}

void DotSprites::Prepare(const QPen& pen, std::span<const QPointF> points, double pixelRatio) {
    for (const QPointF& point : points) {
        const Key key = PlacedAt(pen, point, pixelRatio).key;
        if (sprites_.contains(key))
            continue;
        const int margin = Margin(key.width64);
        QImage sprite(2 * margin + 1, 2 * margin + 1, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen devicePen = pen;
        devicePen.setWidthF(key.width64 / 64.0);
        painter.setPen(devicePen);
        painter.drawPoint(QPointF(margin + (key.eighthX + 0.5) / kEighths,
                                  margin + (key.eighthY + 0.5) / kEighths));
        painter.end();
        sprite.setDevicePixelRatio(pixelRatio);
        sprites_.emplace(key, std::move(sprite));
    }
}

void DotSprites::Draw(QPainter& painter, const QPen& pen, std::span<const QPointF> points) const {
    const double pixelRatio = painter.device()->devicePixelRatioF();
    for (const QPointF& point : points) {
        const Placed placed = PlacedAt(pen, point, pixelRatio);
        const auto sprite = sprites_.find(placed.key);
        if (sprite == sprites_.end()) { // made for another density: the painter draws it
            painter.setPen(pen);
            painter.drawPoint(point);
            continue;
        }
        const int margin = Margin(placed.key.width64);
        painter.drawImage(QPointF(placed.pixel - QPoint(margin, margin)) / pixelRatio,
                          sprite->second);
    }
}

} // namespace forms::qt
