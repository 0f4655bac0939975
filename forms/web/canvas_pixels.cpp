/*
 * Turns drawing calls on a canvas into calls to the page, under one picture number that is taken
 * at construction and kept for the object's life. A mark first passes ready(), which either drops
 * it or brings the picture to the target's size and lets it through. The picture itself stays with
 * the page; only its number, last fitted size and background are held here. Canvases get these
 * objects from MakeCanvasPixels, and PictureOf hands the number to whoever builds the panel.
 */
#include "forms/web/canvas_pixels.h"

#include "forms/canvas.h"
#include "forms/canvas_pixels.h"
#include "forms/web/page.h"

// A canvas's pixels in a canvas element of the page. The page shows what is drawn as it is drawn,
// so the picture kept for AutoRedraw is the one on the screen.
namespace forms::web {
namespace {

// Works on a copy, so the designed font keeps its size: 10 points with a growth of 1.5 give 15.
// Measuring and drawing both come through here, which keeps measured text as large as drawn text.
Font Grown(const Font& designed, double growth) {
    Font font = designed;
    font.pointSize *= growth;
    return font;
}

class PagePixels final : public CanvasPixels {
  public:
    PagePixels() { CreatePicture(picture_); }

    int Picture() const { return picture_; }

    void Fit(PixelSize client, double pixelRatio) override { fit(client, pixelRatio); }
    bool HasImage() const override { return drawn_; }
    void Clear(Color background, PixelSize client, double pixelRatio) override {
        // Must come before fit, which passes background_ on to the page.
        background_ = background;
        fit(client, pixelRatio);
        ClearPicture(picture_, background);
    }
    TextSize MeasureText(const Font& designed, double growth, const Text& text) const override {
        return web::MeasureText(Grown(designed, growth), text.Utf8());
    }
    std::shared_ptr<const Saved> Save() override {
        // The object is built in place from the number. A temporary copy would run ForgetSaved
        // when it died and lose the saved picture; as it is, the last holder's release does that.
        return std::make_shared<SavedPicture>(SavePicture(picture_));
    }
    void Restore(const Saved& saved) override {
        // The cast is unchecked: saved must have come from Save of this class.
        RestorePicture(picture_, static_cast<const SavedPicture&>(saved).id);
    }

    void DrawLines(std::span<const Segment> lines, const LinePen& pen,
                   const PixelTarget& target) override {
        // ready comes first, so even an empty list fits the picture and sets drawn_.
        // web::DrawLines needs at least one segment, as it takes the address of the first.
        if (ready(target) && !lines.empty())
            web::DrawLines(picture_, lines, pen);
    }
    void DrawCircle(Point2 centre, double radius, const LinePen& pen, std::optional<Color> fill,
                    const PixelTarget& target) override {
        if (ready(target))
            web::DrawCircle(picture_, centre, radius, pen, fill ? Packed(*fill) : -1);
    }
    void DrawArc(const PixelArc& arc, const LinePen& pen, const PixelTarget& target) override {
        if (ready(target))
            web::DrawArc(picture_, arc, pen);
    }
    void DrawDot(Point2 at, Color color, int width, const PixelTarget& target) override {
        if (ready(target))
            web::DrawDot(picture_, at, color, width);
    }
    void DrawSpot(Point2 at, Color color, double across, const PixelTarget& target) override {
        if (ready(target))
            web::DrawSpot(picture_, at, color, across);
    }
    void DrawText(Point2 topLeft, const Text& text, const Font& designed, double growth,
                  Color color, const PixelTarget& target) override {
        if (ready(target))
            web::DrawText(picture_, topLeft, text.Utf8(), Grown(designed, growth), color);
    }

  private:
    struct SavedPicture final : Saved {
        explicit SavedPicture(int id) : id(id) {}
        ~SavedPicture() override { ForgetSaved(id); }
        int id;
    };

    // A mark on a hidden form that AutoRedraw does not keep goes nowhere.
    bool ready(const PixelTarget& target) {
        if (!target.autoRedraw && !target.shown)
            return false;
        fit(target.client, target.pixelRatio);
        drawn_ = true;
        return true;
    }

    // Every mark asks for the picture's size; the page hears only of a change.
    void fit(PixelSize client, double pixelRatio) {
        if (client == fitted_.client && pixelRatio == fitted_.pixelRatio)
            return;
        fitted_ = {client, pixelRatio};
        FitPicture(picture_, client, pixelRatio, background_);
    }

    const int picture_ = NewId();
    bool drawn_ = false;
    // The ratio starts at 0, so the first fit with a real ratio differs and reaches the page.
    struct {
        PixelSize client;
        double pixelRatio = 0;
    } fitted_;
    Color background_ = kWhite;
};

} // namespace

int PictureOf(const Canvas& canvas) {
    return static_cast<const PagePixels&>(canvas.Pixels()).Picture();
}

} // namespace forms::web

namespace forms {

std::unique_ptr<CanvasPixels> MakeCanvasPixels() { return std::make_unique<web::PagePixels>(); }

} // namespace forms
