#pragma once

#include "forms/canvas_pixels.h"
#include "forms/colors.h"
#include "forms/segment_clip.h"

#include <cstdint>
#include <span>
#include <vector>

// Lines and dots in plain pixels, without smoothing, as a picture that turns smoothing off draws
// them, the pixels the desktop's toolkit draws for them: the composite screen's thousands of
// dashed rays then cost a few writes a pixel rather than a stroke each. The browser, whose canvas
// always smooths, draws them into a copy of the picture's device pixels and puts what changed
// onto its picture in one piece.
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

// Rows of 32-bit device pixels, from the top, each packed as their owner keeps colours.
// Drawing goes only into the columns from firstColumn up to endColumn, so that two threads may
// draw the same lines into two bands of columns, each the pixels it would draw alone.
struct PixelRows {
    std::uint32_t* top = nullptr;
    std::ptrdiff_t stride = 0; // pixels from a row to the next
    int width = 0, height = 0;
    int firstColumn = 0, endColumn = width;

    bool Holds(int x, int y) const {
        return x >= firstColumn && x < endColumn && unsigned(y) < unsigned(height);
    }
};

// Lines in client pixels, in the pen's width and pattern at the pixel density, each pixel fully
// in colour.
void DrawPlainLines(const PixelRows& rows, std::span<const Segment> lines, const LinePen& pen,
                    double pixelRatio, std::uint32_t colour);
// A round dot, width client pixels across, centred on at.
void DrawPlainDot(const PixelRows& rows, Point2 at, int width, double pixelRatio,
                  std::uint32_t colour);

// A picture's device pixels kept by the program, as the browser's image data keeps them, with the
// box of those drawn since the picture last showed them.
class PlainPixels {
  public:
    // The pixels take a picture's size in device pixels; what they hold is left to Fill or to
    // the caller, through Data.
    void Fit(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Fill(Color color);

    void DrawLines(std::span<const Segment> lines, const LinePen& pen, double pixelRatio);
    void DrawDot(Point2 at, Color color, int width, double pixelRatio);

    // The box holding every pixel drawn since the picture last showed them, or empty.
    const DeviceBox& Drawn() const { return drawn_; }
    // The picture shows the pixels of box as they are here.
    void Shown(const DeviceBox& box);
    std::uint32_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    std::uint32_t* Data() { return pixels_.data(); }
    static std::uint32_t Packed(Color color);

  private:
    PixelRows rows() { return {pixels_.data(), width_, width_, height_}; }
    void mayDraw(Point2 from, Point2 to, double width);

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    DeviceBox drawn_;
};

} // namespace forms
