#include "forms/canvas_pixels.h"

#include <algorithm>

// The pixels of a canvas that no one looks at: the screens run, and their texts take places,
// without a window system. Nothing is drawn; texts are measured by a plain rule instead of a
// font's metrics, so that their layout comes out the same on every machine.
namespace forms {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPixelsPerInch = 96;
// A character of an ordinary face is about this wide, and a line this high, in ems.
constexpr double kCharacterWidthEms = 0.6;
constexpr double kLineHeightEms = 1.2;

// Characters, not bytes, take the width: a Greek letter is two bytes of UTF-8.
double CharactersIn(const Text& text) {
    const std::string& utf8 = text.Utf8();
    return static_cast<double>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

class HeadlessPixels final : public CanvasPixels {
  public:
    void Fit(PixelSize, double) override {}
    bool HasImage() const override { return false; }
    void Clear(Color, PixelSize, double) override {}
    TextSize MeasureText(const Font& designed, double growth, const Text& text) const override {
        const double em = designed.pointSize * growth * kPixelsPerInch / kPointsPerInch;
        return {CharactersIn(text) * kCharacterWidthEms * em, kLineHeightEms * em};
    }
    std::shared_ptr<const Saved> Save() override { return std::make_shared<Saved>(); }
    void Restore(const Saved&) override {}

    void DrawLines(std::span<const Segment>, const LinePen&, const PixelTarget&) override {}
    void DrawCircle(Point2, double, const LinePen&, std::optional<Color>,
                    const PixelTarget&) override {}
    void DrawArc(const PixelArc&, const LinePen&, const PixelTarget&) override {}
    void DrawDot(Point2, Color, int, const PixelTarget&) override {}
    void DrawSpot(Point2, Color, double, const PixelTarget&) override {}
    void DrawText(Point2, const Text&, const Font&, double, Color, const PixelTarget&) override {}
};

} // namespace

std::unique_ptr<CanvasPixels> MakeCanvasPixels() { return std::make_unique<HeadlessPixels>(); }

} // namespace forms
