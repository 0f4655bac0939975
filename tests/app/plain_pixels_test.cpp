#include "forms/plain_pixels.h"
#include "tests/support/test_form.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// Both editions draw the lines and dots of a picture without smoothing in plain pixels of their
// own; they must be the pixels the toolkit's painter draws for them with the pens the designed and
// the projector look give them.
namespace {

using forms::PlainPixels;
using forms::Point2;
using forms::Segment;

struct Marks {
    std::string name;
    int width = 1;
    int style = forms::Solid;
    bool projector = false;
    // The pixels that one draws and the other leaves, at most, of some 600 drawn: where a line
    // crosses a pixel's edge within the painter's fixed-point rounding, the step to the next row
    // may come a pixel sooner or later, and the projector's round dots differ at their rims.
    int apart = 0;
};

// The painter's pen for a line without smoothing: broken lines have flat ends, the projector's
// dotted ones round dots a little further apart than they are wide.
QPen PainterPen(const Marks& marks) {
    static const Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                           Qt::DashDotLine};
    QPen pen(Qt::blue, marks.width, kStyles[marks.style],
             marks.style == forms::Solid ? Qt::RoundCap : Qt::FlatCap);
    if (marks.style == forms::Dot && marks.projector) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setDashPattern({0.01, 2.5});
    }
    return pen;
}

// A fan of lines in every direction, at places between pixels, some running off the picture, and
// a row of dots.
std::vector<Segment> Fan() {
    std::vector<Segment> lines;
    for (int k = 0; k < 12; ++k) {
        const double angle = k * 0.53;
        lines.push_back(
            {{100.3, 50.6}, {100.3 + 45 * std::cos(angle), 50.6 + 45 * std::sin(angle)}});
    }
    lines.push_back({{-30.2, 95.5}, {230.6, 90.1}});
    return lines;
}

std::vector<Point2> Dots() {
    std::vector<Point2> dots;
    for (int k = 0; k < 20; ++k)
        dots.push_back({5.5 + 9.7 * k, 5.2 + 0.3 * k});
    return dots;
}

QImage ByThePainter(const Marks& marks) {
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(PainterPen(marks));
    for (const Segment& line : Fan())
        painter.drawLine(QLineF(line.from.x, line.from.y, line.to.x, line.to.y));
    painter.setPen(QPen(Qt::blue, marks.width, Qt::SolidLine, Qt::RoundCap));
    for (const Point2& dot : Dots())
        painter.drawPoint(QPointF(dot.x, dot.y));
    return image;
}

void DrawInPlainPixels(const Marks& marks, const forms::PixelRows& rows) {
    const forms::Color blue = forms::RGB(0, 0, 255);
    forms::DrawPlainLines(rows, Fan(), {blue, marks.width, marks.style, marks.projector}, 1,
                          qRgb(0, 0, 255));
    for (const Point2& dot : Dots())
        forms::DrawPlainDot(rows, dot, marks.width, 1, qRgb(0, 0, 255));
}

forms::PixelRows RowsOf(QImage& image) {
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, image.width(),
            image.height()};
}

QImage InPlainPixels(const Marks& marks) {
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    DrawInPlainPixels(marks, RowsOf(image));
    return image;
}

// Two threads draw the same lines side by side, each into its own columns.
QImage InTwoBands(const Marks& marks, int split) {
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    forms::PixelRows left = RowsOf(image), right = left;
    left.endColumn = split;
    right.firstColumn = split;
    DrawInPlainPixels(marks, left);
    DrawInPlainPixels(marks, right);
    return image;
}

int PixelsApart(const QImage& a, const QImage& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += IsBackground(a, x, y) != IsBackground(b, x, y);
    return apart;
}

class PlainPixelsTest : public ::testing::TestWithParam<Marks> {};

TEST_P(PlainPixelsTest, AreThePixelsThePainterDraws) {
    EXPECT_LE(PixelsApart(ByThePainter(GetParam()), InPlainPixels(GetParam())), GetParam().apart);
}

TEST_P(PlainPixelsTest, InTwoBandsOfColumnsAreThePixelsOfTheWholePicture) {
    const QImage whole = InPlainPixels(GetParam());
    for (const int split : {1, 57, 100, 101, 143, 199})
        EXPECT_EQ(PixelsApart(whole, InTwoBands(GetParam(), split)), 0) << "split at " << split;
}

INSTANTIATE_TEST_SUITE_P(EveryPen, PlainPixelsTest,
                         ::testing::Values(Marks{"Solid", 1, forms::Solid, false, 24},
                                           Marks{"Dashed", 1, forms::Dash, false, 18},
                                           Marks{"Dotted", 1, forms::Dot, false, 8},
                                           Marks{"DashDotted", 1, forms::DashDot, false, 10},
                                           Marks{"SolidInProjectorLook", 2, forms::Solid, true, 16},
                                           Marks{"DashedInProjectorLook", 2, forms::Dash, true, 16},
                                           Marks{"DottedInProjectorLook", 2, forms::Dot, true, 32}),
                         [](const auto& info) { return info.param.name; });

// What the browser puts onto its picture at the end of an event is the box of pixels drawn since
// it last did, in the byte order of the browser's image data.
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
    EXPECT_EQ(plain.At(20, 15), 0xff000000u);
    plain.Fill(forms::RGB(0, 0, 255));
    EXPECT_EQ(plain.At(20, 15), 0xffff0000u);
}

} // namespace
