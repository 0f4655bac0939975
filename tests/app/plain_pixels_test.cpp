#include "forms/plain_pixels.h"
#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "tests/support/test_form.h"

#include <gtest/gtest.h>

#include <string>

// The browser draws the lines and dots of a picture without smoothing in plain pixels of its own;
// they must be the pixels the desktop draws for the same marks.
namespace {

using forms::PlainPixels;

// The marks of a picture drawn again into plain pixels; only lines and dots go there.
class IntoPlainPixels final : public forms::PixelDrawing {
  public:
    explicit IntoPlainPixels(PlainPixels& pixels) : pixels_(pixels) {}
    void DrawLines(std::span<const forms::Segment> lines, const forms::LinePen& pen,
                   const forms::PixelTarget& target) override {
        pixels_.DrawLines(lines, pen, target.pixelRatio);
    }
    void DrawDot(forms::Point2 at, forms::Color color, int width,
                 const forms::PixelTarget& target) override {
        pixels_.DrawDot(at, color, width, target.pixelRatio);
    }
    void DrawCircle(forms::Point2, double, const forms::LinePen&, std::optional<forms::Color>,
                    const forms::PixelTarget&) override {}
    void DrawArc(const forms::PixelArc&, const forms::LinePen&,
                 const forms::PixelTarget&) override {}
    void DrawSpot(forms::Point2, forms::Color, double, const forms::PixelTarget&) override {}
    void DrawText(forms::Point2, const forms::Text&, const forms::Font&, double, forms::Color,
                  const forms::PixelTarget&) override {}

  private:
    PlainPixels& pixels_;
};

struct Marks {
    std::string name;
    bool projector = false;
    int pen = forms::Solid;
    // The pixels that one edition draws and the other leaves, at most, of some 600 drawn: where a
    // line crosses a pixel's edge within the toolkit's fixed-point rounding, the step to the next
    // row may come a pixel sooner or later, and the projector's round dots differ at their rims.
    int apart = 0;
};

// A fan of lines in every direction, at places between pixels, and a row of dots.
void DrawMarks(forms::Form& form, const Marks& marks) {
    form.Scale(0, 0, 200, 100);
    form.SmoothEdges = false;
    form.AutoRedraw = true;
    const forms::Color blue = forms::RGB(0, 0, 255);
    for (int k = 0; k < 12; ++k) {
        const double angle = k * 0.53;
        form.Line(100.3, 50.6, 100.3 + 45 * std::cos(angle), 50.6 + 45 * std::sin(angle), blue,
                  {1, marks.pen});
    }
    for (int k = 0; k < 20; ++k)
        form.PSet(5.5 + 9.7 * k, 5.2 + 0.3 * k, blue);
}

int PixelsApart(const QImage& desktop, const PlainPixels& plain) {
    int apart = 0;
    for (int y = 0; y < desktop.height(); ++y)
        for (int x = 0; x < desktop.width(); ++x)
            apart += IsBackground(desktop, x, y) != (plain.At(x, y) == 0xffffffffu);
    return apart;
}

class PlainPixelsTest : public ::testing::TestWithParam<Marks> {
  protected:
    void TearDown() override { forms::SetProjectorLook(false); }
};

TEST_P(PlainPixelsTest, AreThePixelsTheDesktopDraws) {
    forms::SetProjectorLook(GetParam().projector);
    TestForm form;
    DrawMarks(form, GetParam());
    const QImage& desktop = forms::qt::ScreenImage(form);
    ASSERT_EQ(desktop.devicePixelRatio(), 1);

    PlainPixels plain;
    plain.Fit(desktop.width(), desktop.height());
    plain.Fill(forms::kWhite);
    IntoPlainPixels drawing(plain);
    form.DrawMarksOn(drawing);

    EXPECT_LE(PixelsApart(desktop, plain), GetParam().apart);
    EXPECT_EQ(plain.At(100, 50), 0xffff0000u) << "blue, in the browser's byte order";
}

INSTANTIATE_TEST_SUITE_P(EveryPen, PlainPixelsTest,
                         ::testing::Values(Marks{"Solid", false, forms::Solid, 16},
                                           Marks{"Dashed", false, forms::Dash, 16},
                                           Marks{"Dotted", false, forms::Dot, 16},
                                           Marks{"DashDotted", false, forms::DashDot, 16},
                                           Marks{"SolidInProjectorLook", true, forms::Solid, 16},
                                           Marks{"DashedInProjectorLook", true, forms::Dash, 16},
                                           Marks{"DottedInProjectorLook", true, forms::Dot, 40}),
                         [](const auto& info) { return info.param.name; });

// What the browser puts onto its picture at the end of an event is the box of pixels drawn since
// it last did.
TEST(PlainPixels, KeepTheBoxDrawnUntilThePictureShowsIt) {
    PlainPixels plain;
    plain.Fit(100, 50);
    plain.Fill(forms::kWhite);
    EXPECT_TRUE(plain.Drawn().IsEmpty());
    const forms::Segment line{{10.5, 10.5}, {30.5, 20.5}};
    plain.DrawLines({&line, 1}, {forms::kBlack, 1, forms::Solid, false}, 1);
    const forms::DeviceBox drawn = plain.Drawn();
    EXPECT_TRUE(drawn.left <= 10 && drawn.top <= 10 && drawn.right >= 31 && drawn.bottom >= 21);
    plain.Shown({0, 0, 20, 50});
    EXPECT_EQ(plain.Drawn(), drawn) << "part of it is still to be shown";
    plain.Shown(drawn);
    EXPECT_TRUE(plain.Drawn().IsEmpty());
}

} // namespace
