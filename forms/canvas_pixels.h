#pragma once

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/pixels.h"
#include "forms/segment_clip.h"
#include "forms/text.h"

#include <memory>
#include <optional>
#include <span>

// What a canvas asks of the pixels behind it. The canvas decides what a mark looks like (where
// it falls in client pixels, its colour, width and size in the look) and each back end draws it
// its own way: the Qt back end into images, the headless one nowhere.
namespace forms {

// A line's pen as the look draws it: the colour, the width in pixels and the DrawStyle (a
// DrawStyleKind), and whether the projector look draws it, which shapes its ends and dots.
struct LinePen {
    Color color;
    int width = 1;
    int style = 0;
    bool projector = false;
    bool operator==(const LinePen&) const = default;
};

// The canvas as a mark reaches its pixels: the client's size, the display's pixel density,
// whether AutoRedraw keeps the mark, whether the window is shown and whether edges are smoothed.
struct PixelTarget {
    PixelSize client;
    double pixelRatio = 1;
    bool autoRedraw = false;
    bool shown = false;
    bool smooth = true;
};

// An arc in client pixels, counter-clockwise as the picture shows it, from the angle start
// through span (radians from +x), with the radii to its start and to its end at the angle end
// where the mark asks for them.
struct PixelArc {
    Point2 centre;
    double radius = 0;
    double start = 0, end = 0, span = 0;
    bool radiusToStart = false, radiusToEnd = false;
};

struct TextSize {
    double width = 0, height = 0;
};

// Where the pixels of marks go, one call a mark.
class PixelDrawing {
  public:
    virtual ~PixelDrawing() = default;

    // The lines of one mark, already clipped. A mark whose lines all fall off the picture comes
    // with none: it still readies the pixels, as every drawing does.
    virtual void DrawLines(std::span<const Segment> lines, const LinePen& pen,
                           const PixelTarget& target) = 0;
    virtual void DrawCircle(Point2 centre, double radius, const LinePen& pen,
                            std::optional<Color> fill, const PixelTarget& target) = 0;
    virtual void DrawArc(const PixelArc& arc, const LinePen& pen, const PixelTarget& target) = 0;
    // A dot of a curve, round, width pixels across.
    virtual void DrawDot(Point2 at, Color color, int width, const PixelTarget& target) = 0;
    // A point of the problem in the projector look: a disc across pixels wide with a dark rim.
    virtual void DrawSpot(Point2 at, Color color, double across, const PixelTarget& target) = 0;
    // A text whose box (see CanvasPixels::MeasureText) has its top-left corner at topLeft.
    virtual void DrawText(Point2 topLeft, const Text& text, const Font& designed, double growth,
                          Color color, const PixelTarget& target) = 0;
};

// The pixels behind a canvas: the picture on the screen and the one AutoRedraw keeps.
class CanvasPixels : public PixelDrawing {
  public:
    // The pixels take the client's size and the display's pixel density; what was drawn stays at
    // the top left.
    virtual void Fit(PixelSize client, double pixelRatio) = 0;
    // Until the first drawing there need be no pixels at all.
    virtual bool HasImage() const = 0;
    // Everything filled with the background, fitted to the client.
    virtual void Clear(Color background, PixelSize client, double pixelRatio) = 0;
    // The box a text fills in the designed font grown by growth, in client pixels.
    virtual TextSize MeasureText(const Font& designed, double growth, const Text& text) const = 0;

    // The pictures shown and kept, put aside to come back unchanged.
    class Saved {
      public:
        virtual ~Saved() = default;
    };
    virtual std::shared_ptr<const Saved> Save() = 0;
    // Takes only what Save of the same back end gave.
    virtual void Restore(const Saved& saved) = 0;
};

// Each back end defines it once; the program links the one it draws with.
std::unique_ptr<CanvasPixels> MakeCanvasPixels();

} // namespace forms
