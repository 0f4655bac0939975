#pragma once

#include "forms/canvas.h"

#include <functional>

namespace forms {

// A line control: a line drawn above a picture, whose ends are given in the picture's user scale
// at the time they are set. The window it lies on repaints when it changes.
class LineControl {
  public:
    LineControl(const Canvas& canvas, Color color, std::function<void()> repaint);

    void SetEnds(double x1, double y1, double x2, double y2);
    Segment Ends() const { return ends_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int BorderWidth() const { return width_; }
    void SetBorderWidth(int width);

    // The line as the window draws it: its ends in client pixels, as the scale was when they
    // were set, and its colour and width in the look.
    Segment PixelEnds() const { return pixelEnds_; }
    Color DrawnColor() const;
    int DrawnWidth() const;

  private:
    const Canvas& canvas_;
    Color color_;
    std::function<void()> repaint_;
    Segment ends_;
    Segment pixelEnds_;
    bool visible_ = true;
    int width_ = 1;
};

} // namespace forms
