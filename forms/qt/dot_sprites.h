#pragma once

#include <QImage>
#include <QPen>
#include <QPointF>
#include <cstdint>
#include <span>
#include <unordered_map>

class QPainter;

namespace forms::qt {

// Smooth round dots wider than a pixel, each drawn as a copy of a small picture of it: the
// painter strokes every such point as an outline of its own, some microseconds a dot, and the
// projector look's angle curves are a thousand dots eight pixels across. A dot's picture is made
// by the painter for the dot's centre to within an eighth of a pixel, and copied on at whole
// pixels.
class DotSprites {
  public:
    // Whether the dots of this pen, drawn smoothly at the pixel density, are drawn from pictures.
    static bool Serve(const QPen& pen, bool smooth, double pixelRatio);
    // Forgets the pictures once there are many; called before the pictures of a drawing are
    // made, so that none of them goes before it is drawn.
    void Bound();
    // Makes the pictures these points need at the painter's pixel density. Drawing then only reads
    // them, so that two threads may draw their bands at once.
    void Prepare(const QPen& pen, std::span<const QPointF> points, double pixelRatio);
    // The points as the painter draws them with the pen, from the pictures Prepare made, or by
    // the painter where none was made for them.
    void Draw(QPainter& painter, const QPen& pen, std::span<const QPointF> points) const;

  private:
    struct Key {
        QRgb colour;
        int width64; // the pen's width in device pixels, in 64ths
        int eighthX, eighthY;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Placed {
        Key key;
        QPoint pixel; // the device pixel the centre falls in
    };
    static Placed PlacedAt(const QPen& pen, QPointF centre, double pixelRatio);
    static int Margin(int width64);

    std::unordered_map<Key, QImage, KeyHash> sprites_;
};

} // namespace forms::qt
