#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/screen_metrics.h"
#include "tests/support/test_form.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using forms::DrawOp;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);

// 200 x 100 pixels showing x from -10 to 10 and y from -5 to 5, y upwards: 10 pixels a unit.
class CanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form.Scale(-10, 5, 10, -5);
        form.AutoRedraw = true;
    }
    const QImage& image() const { return forms::qt::ScreenImage(form); }

    TestForm form;
};

TEST_F(CanvasTest, UserScaleMapsCornersAndGrowsUpwards) {
    EXPECT_EQ(form.ToPixel(-10, 5), (forms::Point2{0, 0}));
    EXPECT_EQ(form.ToPixel(10, -5), (forms::Point2{200, 100}));
    EXPECT_EQ(form.ToPixel(2, 1), (forms::Point2{120, 40}));
    EXPECT_DOUBLE_EQ(form.ScaleWidth(), 20);
    EXPECT_DOUBLE_EQ(form.ScaleHeight(), -10);
}

TEST(Canvas, DefaultScaleIsTwips) {
    TestForm form(200, 100);
    EXPECT_NEAR(form.ScaleWidth(), 200 * forms::TwipsPerPixel(), 1e-9);
    EXPECT_EQ(form.ToPixel(forms::TwipsPerPixel() * 10, 0), (forms::Point2{10, 0}));
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartToEnd) {
    form.Circle(0, 0, 4, kBlue, 0, kPi / 2);
    const double d = 40 / std::sqrt(2.0);
    EXPECT_TRUE(HasColorNear(image(), qRound(100 + d), qRound(50 - d), kBlue));
    EXPECT_FALSE(HasColorNear(image(), qRound(100 + d), qRound(50 + d), kBlue, 3));
    EXPECT_FALSE(HasColorNear(image(), qRound(100 - d), qRound(50 - d), kBlue, 3));
}

TEST_F(CanvasTest, NegativeStartAlsoDrawsTheRadius) {
    form.Circle(0, 0, 4, kBlue, -kPi, 3 * kPi / 2);
    EXPECT_TRUE(HasColorNear(image(), 80, 50, kBlue));      // on the radius to (-4, 0)
    EXPECT_FALSE(HasColorNear(image(), 100, 70, kBlue, 3)); // no radius to the end
    EXPECT_TRUE(HasColorNear(image(), 100, 90, kBlue));     // the arc passes (0, -4)
}

TEST_F(CanvasTest, FullCircleIsFilledOnlyWithSolidFillStyle) {
    form.FillColor = kRed;
    form.Circle(-5, 0, 2);
    EXPECT_TRUE(IsBackground(image(), 50, 50));
    form.FillStyle = forms::FillSolid;
    form.Circle(5, 0, 2);
    EXPECT_EQ(image().pixelColor(150, 50), forms::ToQt(kRed));
}

TEST_F(CanvasTest, PSetDotIsDrawWidthWide) {
    form.DrawWidth = 5;
    form.PSet(0, 0, kRed);
    EXPECT_EQ(image().pixelColor(100, 50), forms::ToQt(kRed));
    EXPECT_TRUE(HasColorNear(image(), 101, 51, kRed, 0));
    EXPECT_TRUE(IsBackground(image(), 105, 50));
}

TEST_F(CanvasTest, PrintPutsTheTopLeftCornerAtTheCurrentPointAndEndsTheLine) {
    form.CurrentX = 0;
    form.CurrentY = 0;
    form.Print("M");
    QRect ink;
    for (int y = 0; y < image().height(); ++y)
        for (int x = 0; x < image().width(); ++x)
            if (!IsBackground(image(), x, y))
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.left(), 102);
    EXPECT_GE(ink.top(), 50);
    EXPECT_LE(ink.top(), 55);
    EXPECT_DOUBLE_EQ(form.CurrentX, -10);
    EXPECT_LT(form.CurrentY, -0.5); // the next line is below
}

TEST_F(CanvasTest, AutoRedrawOffDrawsOnTheScreenOnlyAndClsErasesBoth) {
    form.Show();
    form.Line(-10, 0, 10, 0, kRed);
    form.AutoRedraw = false;
    form.Line(0, -5, 0, 5, kBlue);
    EXPECT_TRUE(HasColorNear(forms::qt::ScreenImage(form), 100, 20, kBlue));
    EXPECT_FALSE(HasColorNear(forms::qt::RetainedImage(form), 100, 20, kBlue, 3));
    EXPECT_TRUE(HasColorNear(forms::qt::RetainedImage(form), 20, 50, kRed));

    form.CurrentX = 3;
    form.Cls();
    EXPECT_TRUE(IsBackground(forms::qt::ScreenImage(form), 20, 50));
    EXPECT_TRUE(IsBackground(forms::qt::RetainedImage(form), 20, 50));
    EXPECT_TRUE(IsBackground(forms::qt::ScreenImage(form), 100, 20));
    EXPECT_EQ(form.CurrentX, 0);
    EXPECT_EQ(form.CurrentY, 0);
}

// An animation: Cls, a frame with AutoRedraw off, then the final picture with it on again.
TEST_F(CanvasTest, AFrameAfterClsIsNotKeptButTheDrawingAfterItIs) {
    form.Show();
    form.Line(-10, 0, 10, 0, kRed);
    form.Cls();
    form.AutoRedraw = false;
    form.Line(0, -5, 0, 5, kBlue);
    EXPECT_TRUE(IsBackground(forms::qt::RetainedImage(form), 100, 20));
    form.AutoRedraw = true;
    form.Line(-10, 0, 10, 0, kRed);
    EXPECT_TRUE(HasColorNear(forms::qt::ScreenImage(form), 100, 20, kBlue));
    EXPECT_TRUE(HasColorNear(forms::qt::ScreenImage(form), 20, 50, kRed));
    EXPECT_TRUE(IsBackground(forms::qt::RetainedImage(form), 100, 20));
    EXPECT_TRUE(HasColorNear(forms::qt::RetainedImage(form), 20, 50, kRed));
}

// Pixels of red lines that are neither background nor pure red, in rows [top, bottom): their
// smoothed edges.
int BlendedPixels(const QImage& image, int top, int bottom) {
    int blended = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            blended += c != Qt::white && c != QColor(255, 0, 0);
        }
    return blended;
}

// The setting counts when a line is drawn, even if the painter gets it later with others.
TEST_F(CanvasTest, SmoothEdgesOffDrawsLinesInPureColourAndCanChangeBetweenLines) {
    form.SmoothEdges = false;
    form.Line(-10, -5, 10, -1, kRed); // rows 60 to 100
    form.SmoothEdges = true;
    form.Line(-10, 1, 10, 5, kRed); // rows 0 to 40
    EXPECT_EQ(BlendedPixels(forms::qt::ScreenImage(form), 50, 100), 0);
    EXPECT_GT(BlendedPixels(forms::qt::ScreenImage(form), 0, 50), 100);
}

TEST_F(CanvasTest, DrawingOnAHiddenFormWithoutAutoRedrawIsLost) {
    form.AutoRedraw = false;
    form.Line(-10, 0, 10, 0, kRed);
    form.Show();
    EXPECT_TRUE(IsBackground(forms::qt::ScreenImage(form), 20, 50));
    EXPECT_TRUE(IsBackground(forms::qt::ScreenImage(form), 20, 49));
}

// What the X server shows of the form, not what the form holds.
QImage OnTheDisplay(QWidget& window) {
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Drawings in a row ask for one repaint between them; none of them may be left off the display.
TEST_F(CanvasTest, EveryDrawingReachesTheDisplay) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    form.Line(-10, 2, 10, 2, kRed);
    EXPECT_TRUE(HasColorNear(OnTheDisplay(*WidgetOf(form)), 100, 30, kRed));
    form.Line(-10, -2, 10, -2, kBlue);
    EXPECT_TRUE(HasColorNear(OnTheDisplay(*WidgetOf(form)), 100, 70, kBlue));
    form.Hide();
    form.Line(0, -5, 0, 5, kRed);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    EXPECT_TRUE(HasColorNear(OnTheDisplay(*WidgetOf(form)), 100, 10, kRed));
}

TEST_F(CanvasTest, HugeLinesLandOnTheRightPixelsAndNonFiniteOnesAreSkipped) {
    form.Line(-1e17, -5e16, 1e17, 5e16, kRed); // the line y = x / 2
    EXPECT_TRUE(HasColorNear(image(), 150, 25, kRed));
    EXPECT_TRUE(HasColorNear(image(), 20, 90, kRed));
    const QImage before = image().copy();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    form.Line(0, 0, nan, 1, kBlue);
    form.Circle(nan, 0, 1, kBlue);
    form.Circle(0, 0, 1e12, kBlue);
    form.PSet(nan, nan, kBlue);
    EXPECT_EQ(image(), before);
}

TEST_F(CanvasTest, RecorderKeepsUserCoordinatesColourAndPen) {
    forms::DrawRecording recording;
    form.SetRecorder(&recording);
    form.DrawWidth = 3;
    form.DrawStyle = forms::Dot;
    form.Line(1, 2, 3, 4, kRed);
    form.DrawWidth = 1;
    form.Circle(0, 0, 2, kBlue, 0, kPi);
    form.CurrentX = -1;
    form.CurrentY = 1;
    form.Print("P1");
    form.Cls();
    ASSERT_EQ(recording.size(), 4u);
    EXPECT_EQ(recording[0].kind, DrawOp::Kind::Line);
    EXPECT_EQ(recording[0].x2, 3);
    EXPECT_EQ(recording[0].color, kRed);
    EXPECT_EQ(recording[0].width, 3);
    EXPECT_EQ(recording[0].style, forms::Dot);
    EXPECT_TRUE(recording[1].isArc);
    EXPECT_EQ(recording[1].end, kPi);
    EXPECT_EQ(recording[2].text, "P1");
    EXPECT_EQ(recording[2].x1, -1);
    EXPECT_EQ(recording[3].kind, DrawOp::Kind::Cls);
}

// The projector draws a smooth dotted line as its dots, not through the painter's dash stroker:
// they must fall where the stroker puts them, one pen width across.
TEST_F(CanvasTest, ProjectorDotsAreWhereThePaintersDottedLinePutsThem) {
    forms::SetProjectorLook(true);
    form.DrawStyle = forms::Dot;
    const std::vector<forms::Segment> lines{{{-9.37, 4.1}, {8.6, -3.3}},
                                            {{-2.05, -4.6}, {-1.5, 4.4}}};
    for (const forms::Segment& line : lines)
        form.Line(line.from.x, line.from.y, line.to.x, line.to.y, kBlue);
    QImage stroked(image().size(), QImage::Format_ARGB32_Premultiplied);
    stroked.fill(Qt::white);
    QPainter painter(&stroked);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::blue, 3, Qt::CustomDashLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setDashPattern({0.01, 2.5});
    painter.setPen(pen);
    for (const forms::Segment& line : lines)
        painter.drawLine(forms::ToQt(form.ToPixel(line.from.x, line.from.y)),
                         forms::ToQt(form.ToPixel(line.to.x, line.to.y)));
    painter.end();
    const QImage dotted = image().copy(); // drawn once the picture is read, in the look then
    forms::SetProjectorLook(false);
    const auto inked = [](const QImage& picture, int x, int y) {
        return ShareOf(picture.pixelColor(x, y), Qt::blue) > 0.5;
    };
    int drawn = 0, apart = 0;
    for (int y = 0; y < stroked.height(); ++y)
        for (int x = 0; x < stroked.width(); ++x) {
            drawn += inked(stroked, x, y);
            apart += inked(stroked, x, y) != inked(dotted, x, y);
        }
    EXPECT_GT(drawn, 100);
    // The rims of dots copied from pictures made to an eighth of a pixel may tip either way.
    EXPECT_LE(apart, drawn / 10) << "of " << drawn << " pixels inked";
}

// A pentagon with two corners off the picture, so that some sides are cut and one is not drawn.
const std::vector<forms::Point2> kPentagon{{-8, -4}, {15, -2}, {12, 9}, {0, 4}, {-9, 3}, {-8, -4}};

void DrawSidesOneByOne(forms::Canvas& canvas, const std::vector<forms::Point2>& corners) {
    for (std::size_t k = 1; k < corners.size(); ++k)
        canvas.Line(corners[k - 1].x, corners[k - 1].y, corners[k].x, corners[k].y, kBlue);
}

// What a vector file or a printed page of the canvas shows.
QImage OnPaper(forms::Canvas& canvas) {
    QImage paper(200, 100, QImage::Format_ARGB32_Premultiplied);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    forms::qt::PaintPicture(canvas, painter);
    return paper;
}

class PolylineTest : public CanvasTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        forms::SetProjectorLook(GetParam());
        CanvasTest::SetUp();
        sides.Scale(-10, 5, 10, -5);
        sides.AutoRedraw = true;
        for (TestForm* canvas : {&form, &sides}) {
            canvas->DrawWidth = 2;
            canvas->DrawStyle = forms::Dash;
        }
    }
    // The pictures are drawn again in the designed look, with nothing left to record them.
    void TearDown() override {
        form.SetRecorder(nullptr);
        sides.SetRecorder(nullptr);
        forms::SetProjectorLook(false);
    }

    TestForm sides;
};

TEST_P(PolylineTest, DrawsAndRecordsAsItsSidesDrawnOneByOne) {
    forms::DrawRecording polyline, oneByOne;
    form.SetRecorder(&polyline);
    sides.SetRecorder(&oneByOne);
    form.Polyline(kPentagon, kBlue);
    DrawSidesOneByOne(sides, kPentagon);
    EXPECT_EQ(image(), forms::qt::ScreenImage(sides));
    ASSERT_EQ(polyline.size(), oneByOne.size());
    for (std::size_t k = 0; k < polyline.size(); ++k) {
        EXPECT_EQ(polyline[k].kind, DrawOp::Kind::Line);
        EXPECT_EQ(std::tie(polyline[k].x1, polyline[k].y1, polyline[k].x2, polyline[k].y2),
                  std::tie(oneByOne[k].x1, oneByOne[k].y1, oneByOne[k].x2, oneByOne[k].y2));
        EXPECT_EQ(std::tie(polyline[k].color, polyline[k].width, polyline[k].style),
                  std::tie(oneByOne[k].color, oneByOne[k].width, oneByOne[k].style));
    }
    EXPECT_EQ(std::tie(form.CurrentX, form.CurrentY), std::tie(sides.CurrentX, sides.CurrentY));
}

// Paper darkens smoothed edges drawn twice, so a polyline drawn again is put on it once.
TEST_P(PolylineTest, DrawnTwiceComesOutOnPaperAsItsSidesDrawnOnce) {
    form.Polyline(kPentagon, kBlue);
    form.Polyline(kPentagon, kBlue);
    DrawSidesOneByOne(sides, kPentagon);
    EXPECT_EQ(OnPaper(form), OnPaper(sides));
}

INSTANTIATE_TEST_SUITE_P(Looks, PolylineTest, ::testing::Values(false, true),
                         [](const auto& look) { return look.param ? "Projector" : "Designed"; });

TEST_F(CanvasTest, APenInUseHoldsForItsScopeAndNestedOnesGiveBackInOrder) {
    forms::DrawRecording recording;
    form.SetRecorder(&recording);
    form.DrawWidth = 2;
    form.DrawStyle = forms::Dot;
    {
        const forms::PenInUse dashed = form.UsePen({.style = forms::Dash});
        form.Line(0, 0, 1, 1);
        {
            const forms::PenInUse wide = form.UsePen({.width = 4});
            form.Circle(0, 0, 2);
        }
        form.PSet(1, 1);
    }
    form.Line(0, 0, 2, 2);
    form.Line(0, 0, 3, 3, kRed, {.width = 3, .style = forms::DashDot});
    form.PSet(2, 2);
    const auto penOf = [](const DrawOp& op) { return forms::Pen{op.width, op.style}; };
    const forms::Pen expected[] = {{1, forms::Dash}, {4, forms::Solid},   {1, forms::Dash},
                                   {2, forms::Dot},  {3, forms::DashDot}, {2, forms::Dot}};
    ASSERT_EQ(recording.size(), std::size(expected));
    for (size_t i = 0; i < recording.size(); ++i)
        EXPECT_EQ(penOf(recording[i]), expected[i]) << i;
    EXPECT_EQ(form.CurrentPen(), (forms::Pen{2, forms::Dot}));
}

} // namespace
