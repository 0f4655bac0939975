#include "forms/web/canvas_pixels.h"

#include "forms/canvas.h"
#include "forms/canvas_pixels.h"
#include "forms/plain_pixels.h"
#include "forms/web/page.h"

#include <cmath>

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
        background_ = background;
        fit(client, pixelRatio);
        ClearPicture(picture_, background);
        if (plain_.Width() == fitted_.device.Width() &&
            plain_.Height() == fitted_.device.Height()) {
            plain_.Fill(background);
            kept_ = true;
        }
    }
    TextSize MeasureText(const Font& designed, double growth, const Text& text) const override {
        return web::MeasureText(Grown(designed, growth), text.Utf8());
    }
    std::shared_ptr<const Saved> Save() override {
        showPlainPixels();
        return std::make_shared<SavedPicture>(SavePicture(picture_));
    }
    void Restore(const Saved& saved) override {
        RestorePicture(picture_, static_cast<const SavedPicture&>(saved).id);
        kept_ = false;
    }

    void DrawLines(std::span<const Segment> lines, const LinePen& pen,
                   const PixelTarget& target) override {
        if (!ready(target) || lines.empty())
            return;
        if (!target.smooth) {
            keep();
            plain_.DrawLines(lines, pen, target.pixelRatio);
            return web::DrawLines(picture_, lines, pen, Drawn::InPlainPixels);
        }
        PixelBox box;
        for (const Segment& line : lines)
            box = box.United(Around(line.from, 0, pen.width)).United(Around(line.to, 0, pen.width));
        smoothly(box, [&] { web::DrawLines(picture_, lines, pen, Drawn::ByThePage); });
    }
    void DrawCircle(Point2 centre, double radius, const LinePen& pen, std::optional<Color> fill,
                    const PixelTarget& target) override {
        if (ready(target))
            smoothly(Around(centre, radius, pen.width), [&] {
                web::DrawCircle(picture_, centre, radius, pen, fill ? Packed(*fill) : -1);
            });
    }
    void DrawArc(const PixelArc& arc, const LinePen& pen, const PixelTarget& target) override {
        if (ready(target))
            smoothly(Around(arc.centre, arc.radius, pen.width),
                     [&] { web::DrawArc(picture_, arc, pen); });
    }
    void DrawDot(Point2 at, Color color, int width, const PixelTarget& target) override {
        if (!ready(target))
            return;
        if (!target.smooth) {
            keep();
            plain_.DrawDot(at, color, width, target.pixelRatio);
            return web::DrawDot(picture_, at, color, width, Drawn::InPlainPixels);
        }
        smoothly(Around(at, 0, width),
                 [&] { web::DrawDot(picture_, at, color, width, Drawn::ByThePage); });
    }
    void DrawSpot(Point2 at, Color color, double across, const PixelTarget& target) override {
        if (ready(target))
            smoothly(Around(at, across / 2, 2),
                     [&] { web::DrawSpot(picture_, at, color, across); });
    }
    void DrawText(Point2 topLeft, const Text& text, const Font& designed, double growth,
                  Color color, const PixelTarget& target) override {
        if (!ready(target))
            return;
        PixelBox box;
        if (kept_) {
            // Slanted letters and smoothed edges reach a little past the text's box.
            const TextSize size = MeasureText(designed, growth, text);
            box = {topLeft.x - 2, topLeft.y - 2, size.width + 4, size.height + 4};
        }
        smoothly(box, [&] {
            web::DrawText(picture_, topLeft, text.Utf8(), Grown(designed, growth), color);
        });
    }

    // Once an event is over the page shows the picture, with the plain pixels drawn meanwhile.
    void Finish() { showPlainPixels(); }

  private:
    struct SavedPicture final : Saved {
        explicit SavedPicture(int id) : id(id) {}
        ~SavedPicture() override { ForgetSaved(id); }
        int id;
    };

    static PixelBox Around(Point2 centre, double radius, double penWidth) {
        const double reach = radius + penWidth + 2;
        return {centre.x - reach, centre.y - reach, 2 * reach, 2 * reach};
    }

    // Plain pixels are drawn into a copy of the picture, taken at the first of them, and kept
    // equal to it from then on until the picture is restored or changes size.
    void keep() {
        if (kept_)
            return;
        const DeviceBox& device = fitted_.device;
        if (plain_.Width() != device.Width() || plain_.Height() != device.Height())
            plain_.Fit(device.Width(), device.Height());
        ReadPicture(picture_, plain_, device);
        kept_ = true;
    }

    // The page draws a smooth mark over the plain pixels drawn before it, wherever the mark may
    // touch them, and the copy takes what the mark drew.
    template <typename Draw> void smoothly(const PixelBox& box, Draw draw) {
        if (!kept_)
            return draw();
        const DeviceBox touched = DeviceBoxOf(box, fitted_.pixelRatio).Meet(fitted_.device);
        showPlainPixels(touched.Meet(plain_.Drawn()));
        draw();
        if (!touched.IsEmpty())
            ReadPicture(picture_, plain_, touched);
    }

    void showPlainPixels() { showPlainPixels(plain_.Drawn()); }
    void showPlainPixels(const DeviceBox& box) {
        if (box.IsEmpty())
            return;
        PutPlainPixels(picture_, plain_, box);
        plain_.Shown(box);
    }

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
        showPlainPixels();
        kept_ = false;
        fitted_ = {client,
                   pixelRatio,
                   {0, 0, int(std::round(client.width * pixelRatio)),
                    int(std::round(client.height * pixelRatio))}};
        FitPicture(picture_, client, pixelRatio, background_);
    }

    const int picture_ = NewId();
    bool drawn_ = false;
    struct {
        PixelSize client;
        double pixelRatio = 0;
        DeviceBox device; // the picture's pixels, as the page sizes its canvas
    } fitted_;
    Color background_ = kWhite;
    PlainPixels plain_;
    bool kept_ = false;
};

} // namespace

int PictureOf(const Canvas& canvas) {
    return static_cast<const PagePixels&>(canvas.Pixels()).Picture();
}

void FinishPicture(const Canvas& canvas) { static_cast<PagePixels&>(canvas.Pixels()).Finish(); }

} // namespace forms::web

namespace forms {

std::unique_ptr<CanvasPixels> MakeCanvasPixels() { return std::make_unique<web::PagePixels>(); }

} // namespace forms
