#pragma once

#include "forms/canvas_pixels.h"
#include "forms/colors.h"
#include "forms/draw_recorder.h"
#include "forms/fonts.h"
#include "forms/marks.h"
#include "forms/pixels.h"
#include "forms/projector_look.h"
#include "forms/segment_clip.h"
#include "forms/text_placement.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace forms {

enum DrawStyleKind { Solid = 0, Dash = 1, Dot = 2, DashDot = 3 };
enum FillStyleKind { FillSolid = 0, FillTransparent = 1 };

// The width (in pixels, as designed) and DrawStyle that lines, circles and dots are drawn with.
struct Pen {
    int width = 1;
    int style = Solid;
    bool operator==(const Pen&) const = default;
};

class Canvas;

// A pen for the drawing inside a scope: the canvas's pen before it comes back when the scope ends,
// so that no drawing after it depends on a pen left behind.
class [[nodiscard]] PenInUse {
  public:
    PenInUse(Canvas& canvas, Pen pen);
    ~PenInUse();
    PenInUse(const PenInUse&) = delete;
    PenInUse& operator=(const PenInUse&) = delete;

  private:
    Canvas& canvas_;
    Pen before_;
};

// A drawing surface with a user coordinate system, in the manner of the classic BASIC forms:
// Line, Circle, PSet and Print draw in user units at CurrentX/CurrentY with the current pen.
//
// Every operation since the last Cls is kept as a mark, to be drawn again in another look or on
// paper; the pixels go to the back end's CanvasPixels, and the texts take their places through
// TextPlacement.
class Canvas {
  public:
    Canvas();
    virtual ~Canvas();

    // Pen, fill and text state kept between calls, as the screens expect.
    Color ForeColor = kBlack;
    int DrawWidth = 1;
    int DrawStyle = Solid;
    int FillStyle = FillTransparent;
    Color FillColor = kBlack;
    std::string FontName = "MS Sans Serif";
    double FontSize = 8.25;
    bool FontBold = false;
    bool FontItalic = false;
    double CurrentX = 0;
    double CurrentY = 0;
    bool AutoRedraw = false;
    // Antialiased lines and circles; a screen of many thousand segments may trade it for speed.
    bool SmoothEdges = true;

    Pen CurrentPen() const { return {DrawWidth, DrawStyle}; }
    // The pen for the drawing until the returned object goes out of scope.
    [[nodiscard]] PenInUse UsePen(Pen pen) { return PenInUse(*this, pen); }

    // (x1, y1) is the top-left corner of the client area, (x2, y2) the bottom-right; y2 < y1
    // makes y grow upwards.
    void Scale(double x1, double y1, double x2, double y2);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Color color);
    // Lines from each corner to the next, drawn as Line draws them; a circle of hundreds of sides
    // is one mark to keep and draw again instead of hundreds.
    void Polyline(std::vector<Point2> corners, Color color);
    // A line in a pen of its own, leaving the canvas's pen as it was.
    void Line(double x1, double y1, double x2, double y2, Color color, Pen pen);
    void Circle(double x, double y, double radius);
    void Circle(double x, double y, double radius, Color color);
    // An arc counter-clockwise from start to end (radians from +x); a negative start or end
    // also draws the radius to that end.
    void Circle(double x, double y, double radius, Color color, double start, double end);
    void PSet(double x, double y);
    void PSet(double x, double y, Color color);
    // A point of the problem (A, B, P, an image, a focus), as opposed to a dot of a curve: drawn
    // as PSet draws, or in the projector look as a disc large enough to find, with a dark rim.
    // Points the designed pictures show only by where their lines meet are spotted in the
    // projector look alone.
    enum class SpotShown { InBothLooks, InProjectorLook };
    void Spot(double x, double y, Color color, SpotShown shown = SpotShown::InBothLooks);
    void Print(const Text& text);
    // Print with the top-left corner at (x, y): CurrentX = x, CurrentY = y, then Print.
    void PrintAt(double x, double y, const Text& text);
    // A label printed at (x, y) as PrintAt prints it; where the look grows it, it keeps off the
    // circle of the given radius round (centreX, centreY): the point's ring, or the mirror a
    // point lies on.
    void PrintLabel(double x, double y, const Text& text, double centreX, double centreY,
                    double radius);
    // The box, in client pixels, that Print would fill with the text at (x, y) in the current font.
    PixelBox TextBox(double x, double y, const Text& text);
    // Where the texts drawn since the last Cls stand, in client pixels, as large as drawn.
    std::vector<PixelBox> TextBoxes() const;
    void Cls();

    Color BackColor() const { return backColor_; }
    void SetBackColor(Color color);

    // User units to client-area pixels and back.
    Point2 ToPixel(double x, double y) const;
    Point2 ToUser(Point2 pixel) const;
    double PixelsPerUnitX() const;

    // Tests record what is drawn; nullptr stops recording.
    void SetRecorder(DrawRecording* recording) { recording_ = recording; }

    // The picture shown and the one retained, to be put back after drawing that must leave no
    // trace. The screens only keep it: its pixels are the back end's.
    struct Picture {
        std::shared_ptr<const CanvasPixels::Saved> pixels;
        std::vector<Mark> marks;
    };
    Picture SavePicture() const;
    void RestorePicture(const Picture& picture);

    // Draws the picture again, in the look now chosen: every mark since the last Cls keeps what
    // it was asked for, so that the picture can change its look without the screen's help.
    void RedrawInLook();

    // For the back end's own readers of the picture. Before anything is drawn, the pixels are
    // the background at the client's size.
    CanvasPixels& Pixels() const;
    // Draws every mark since the last Cls again through other pixels, for a picture that is not
    // a copy of the screen's: a vector file or a printed page. Texts are measured by the
    // canvas's own pixels, so that they keep their places.
    void DrawMarksOn(PixelDrawing& paper);

  protected:
    // Client size in pixels, the hook to repaint the window and whether it is shown, given by
    // the form.
    virtual PixelSize clientPixels() const = 0;
    virtual void surfaceChanged() = 0;
    virtual bool surfaceShown() const = 0;
    virtual double pixelRatio() const = 0;
    // Where the controls stand, in client pixels, so that texts grown for a projector keep clear.
    virtual std::vector<PixelBox> controlBoxes() const { return {}; }
    // A text was drawn or all were cleared.
    virtual void textsChanged() {}
    // Whether anything was ever drawn: a screen of controls alone has no picture to copy.
    bool hasDrawn() const { return hasDrawn_; }
    // A hidden window learns its new size only when shown; drawing must not wait for that.
    void fitImagesToClient();

  private:
    UserScale scale() const;
    Mark markOf(DrawOp op) const;
    void draw(Mark mark);
    void redrawMark(const Mark& mark);
    void drawMark(const Mark& mark);
    void drawLine(const Mark& mark);
    void drawPolyline(const Mark& mark);
    void drawCircle(const Mark& mark);
    void drawArc(const Mark& mark);
    void drawDot(const Mark& mark);
    void drawSpot(const Mark& mark);
    std::optional<Point2> dotPixel(double x, double y, double across) const;
    void drawText(const Mark& mark);
    PixelBox textBox(double x, double y, const Text& text, const Font& designed, double growth);
    double textGrowth() const { return texts_.Growth(); }
    bool placeText(const Mark& mark);
    PixelBox textBoxOf(const Mark& mark, double growth);
    void redrawMarks();
    void takeStateOf(const Mark& mark);
    struct ColorKey {
        Color designed;
        Color back;
        bool projector;
        bool operator==(const ColorKey&) const = default;
    };
    Color colorInLook(Color designed) const;
    LinePen pen(const Mark& mark) const;
    void clearImages();
    Window visibleWindow(double marginPixels) const;
    Font currentFont() const;

    PixelTarget target() const;
    template <class Draw> void drawPixels(const Draw& draw);
    void record(const Mark& mark);
    Window lineWindow(int width) const;
    std::optional<Segment> clippedPixels(Point2 from, Point2 to, const Window& visible) const;

    std::optional<UserScale> userScale_;
    Color backColor_ = kWhite;
    // Reading the pictures, even of a const canvas, draws what waits for them.
    std::unique_ptr<CanvasPixels> pixels_;
    // The curves' dots take their colours in turn, so that one kept colour would be worked out
    // again at every dot.
    mutable std::array<std::optional<std::pair<ColorKey, Color>>, 8> recentColors_;
    mutable std::size_t nextColorKept_ = 0;
    // Set only while DrawMarksOn runs: every mark then goes there instead of the canvas's pixels.
    PixelDrawing* paper_ = nullptr;
    // The lines of one polyline in client pixels, kept to be filled again by the next.
    std::vector<Segment> polylinePixels_;
    DrawRecording* recording_ = nullptr;
    bool hasDrawn_ = false;
    std::vector<Mark> marks_;
    TextPlacement texts_;
};

} // namespace forms
