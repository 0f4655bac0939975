#pragma once

#include "forms/canvas_pixels.h"
#include "forms/colors.h"
#include "forms/segment_clip.h"

#include <cstdint>
#include <span>
#include <vector>

// Lines and dots in plain pixels, without smoothing, as a picture that turns smoothing off draws
// them. A back end whose own drawing always smooths (the browser's canvas) draws them here
// instead, into a copy of the picture's device pixels, and puts what changed onto its picture in
// one piece: the composite screen's thousands of dashed rays then cost a few writes a pixel
// rather than a smoothed stroke each.
namespace forms {

// A box of whole device pixels, from its left and top inclusive to its right and bottom
// exclusive.
struct DeviceBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    DeviceBox Meet(const DeviceBox& other) const;
    DeviceBox Join(const DeviceBox& other) const;
    bool operator==(const DeviceBox&) const = default;
};

// The device pixels a box of client pixels touches, at the display's pixel density.
DeviceBox DeviceBoxOf(const PixelBox& box, double pixelRatio);

// A picture's device pixels kept by the program, each drawn fully in its colour (0xAABBGGRR: in
// memory order R, G, B, A, as the browser's image data), with the box of those drawn since the
// picture last showed them.
class PlainPixels {
  public:
    // The pixels take a picture's size in device pixels; what they hold is left to Fill or to
    // the caller, through Data.
    void Fit(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Fill(Color color);

    // Lines in client pixels, in the pen's colour, width and pattern at the pixel density.
    void DrawLines(std::span<const Segment> lines, const LinePen& pen, double pixelRatio);
    // A round dot, width client pixels across, centred on at.
    void DrawDot(Point2 at, Color color, int width, double pixelRatio);

    // The box holding every pixel drawn since the picture last showed them, or empty.
    const DeviceBox& Drawn() const { return drawn_; }
    // The picture shows the pixels of box as they are here.
    void Shown(const DeviceBox& box);
    std::uint32_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    std::uint32_t* Data() { return pixels_.data(); }

    struct Pattern;

  private:
    void set(int x, int y, std::uint32_t colour);
    void mayDraw(Point2 from, Point2 to, double width);
    void thinLine(const Segment& line, std::uint32_t colour, const Pattern& pattern,
                  bool roundEnds);
    void wideLine(const Segment& line, double width, bool roundEnds, std::uint32_t colour,
                  const Pattern& pattern);
    void capsule(Point2 from, Point2 to, double halfWidth, bool roundEnds, std::uint32_t colour);

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    DeviceBox drawn_;
};

} // namespace forms
