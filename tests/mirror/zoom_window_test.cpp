#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/format.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"
#include "mirror/school_theory.h"
#include "mirror/tomes.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

// The mirror screen at its start values with the school theory and the small-angle bunch on,
// the optical axis at goniaaxona1 percent of the initial angle.
void ShowBunch(int goniaaxona1 = 120) {
    OpenMirror(70, 50, 135);
    Anaklasis& mirror = anaklasis();
    mirror.Check1->SetValue(1);
    mirror.goniaaxona1->SetValue(goniaaxona1);
    Tomes& zoom = tomes();
    zoom.zoumerno->SetValue(100);
    zoom.xcenter->SetValue(0);
    zoom.ycenter->SetValue(0);
    mirror.Check2->SetValue(1);
}

bool Shown(const forms::Control* control) { return control->Visible(); }

int CountOf(const std::vector<DrawOp>& ops, forms::Color color) {
    return int(
        std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.color == color; }));
}

class ZoomWindow : public ::testing::Test {
  protected:
    Anaklasis& mirror = anaklasis();
};

TEST_F(ZoomWindow, FollowsTheSmallAngleBunchCheckBox) {
    ShowBunch();
    Tomes& zoom = tomes();
    EXPECT_TRUE(WidgetOf(zoom)->isVisible());
    EXPECT_TRUE(Shown(mirror.deltagonia));
    EXPECT_TRUE(Shown(mirror.Label5));
    mirror.Check2->SetValue(0);
    EXPECT_FALSE(WidgetOf(zoom)->isVisible());
    EXPECT_FALSE(Shown(mirror.deltagonia));
    EXPECT_FALSE(Shown(mirror.Label5));
    mirror.Check2->SetValue(1);
    EXPECT_TRUE(WidgetOf(zoom)->isVisible());
}

TEST_F(ZoomWindow, SwitchingTheSchoolTheoryOffHidesIt) {
    ShowBunch();
    mirror.Check1->SetValue(0);
    EXPECT_FALSE(WidgetOf(tomes())->isVisible());
}

// Ticking the school theory again brings back the bunch with its own scroll bar and label.
TEST_F(ZoomWindow, TheoryTickedAgainShowsTheBunchWithItsBar) {
    ShowBunch();
    QTest::mouseClick(WidgetOf(mirror.Check1), Qt::LeftButton);
    ASSERT_EQ(mirror.Check1->Value(), 0);
    EXPECT_FALSE(Shown(mirror.deltagonia));
    QTest::mouseClick(WidgetOf(mirror.Check1), Qt::LeftButton);
    ASSERT_EQ(mirror.Check1->Value(), 1);
    EXPECT_TRUE(WidgetOf(tomes())->isVisible());
    EXPECT_TRUE(Shown(mirror.deltagonia));
    EXPECT_TRUE(Shown(mirror.Label5));
}

TEST_F(ZoomWindow, SquareRightOfTheMirrorScreenAtTheTop) {
    ShowBunch();
    Tomes& zoom = tomes();
    EXPECT_DOUBLE_EQ(zoom.Left(), mirror.Width());
    EXPECT_DOUBLE_EQ(zoom.Top(), 0);
    EXPECT_NEAR(zoom.Width(), forms::Screen::Width() - mirror.Width(), forms::TwipsPerPixel());
    EXPECT_DOUBLE_EQ(zoom.Height(), zoom.Width());
    EXPECT_EQ(WidgetOf(zoom)->windowTitle(), "ZOOMING");
}

struct MagnificationCase {
    int zoumerno;
    double halfWidth;
};

class Magnification : public ZoomWindow, public ::testing::WithParamInterface<MagnificationCase> {};

TEST_P(Magnification, SquareAroundTheImagePoint) {
    ShowBunch();
    const MagnificationCase& c = GetParam();
    Tomes& zoom = tomes();
    zoom.zoumerno->SetValue(c.zoumerno);
    Recording rec({&zoom});
    mirror.ShowSchoolTheory();
    const geometry::Scene& s = geometry::TheScene();
    const double w = c.halfWidth;
    EXPECT_NEAR(zoom.ScaleLeft(), s.imageX - w, w * 1e-6);
    EXPECT_NEAR(zoom.ScaleTop(), s.imageY + w, w * 1e-6);
    EXPECT_NEAR(zoom.ScaleWidth(), 2 * w, w * 1e-6);
    EXPECT_NEAR(zoom.ScaleHeight(), -2 * w, w * 1e-6);
    const auto circles = OfKind(rec.ops, DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 10u);
    for (const DrawOp& circle : circles)
        EXPECT_NEAR(circle.radius, w / 50, w * 1e-6);
    // The centre bar keeps to the bottom of the square.
    const forms::Point2 bar = zoom.PlaceOf(*zoom.xcenter);
    EXPECT_NEAR(bar.x, s.imageX - w, w / 50);
    EXPECT_NEAR(bar.y, s.imageY - 0.8 * w, w / 50);
}

INSTANTIATE_TEST_SUITE_P(Zoumerno, Magnification,
                         ::testing::Values(MagnificationCase{100, 1}, MagnificationCase{1, 100},
                                           MagnificationCase{10000, 0.01}),
                         [](const auto& info) { return std::to_string(info.param.zoumerno); });

struct BunchAngleCase {
    int deltagonia;
    QString label;
};

class BunchAngle : public ZoomWindow, public ::testing::WithParamInterface<BunchAngleCase> {};

TEST_P(BunchAngle, ShownInDegrees) {
    ShowBunch();
    mirror.deltagonia->SetValue(GetParam().deltagonia);
    mirror.deltagonia->SetValue(GetParam().deltagonia == 10 ? 20 : 10);
    mirror.deltagonia->SetValue(GetParam().deltagonia);
    EXPECT_EQ(WidgetOf(mirror.Label5)->text(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Deltagonia, BunchAngle,
                         ::testing::Values(BunchAngleCase{10, "angle= 4.50"},
                                           BunchAngleCase{100, "angle= 0.45"}),
                         [](const auto& info) { return std::to_string(info.param.deltagonia); });

forms::Text CentreCaptions() {
    const geometry::Scene& s = geometry::TheScene();
    return "center x =" + forms::Format(s.imageX + s.zoomCenterX, "0.00") + " " +
           "center y =" + forms::Format(s.imageY + s.zoomCenterY, "0.00");
}

// The captions name the centre of the square, which moves with the image as well as with the
// centre bars, and not with the magnification.
TEST_F(ZoomWindow, CentreCaptionsFollowTheCentreTheyDescribe) {
    ShowBunch();
    Tomes& zoom = tomes();
    const auto captions = [&] { return zoom.Label1->Caption() + " " + zoom.Label2->Caption(); };
    EXPECT_EQ(captions(), CentreCaptions());
    zoom.xcenter->SetValue(10);
    EXPECT_EQ(WidgetOf(zoom.Label1)->text(), "center x =3.20");
    zoom.ycenter->SetValue(-20);
    EXPECT_EQ(captions(), "center x =3.20 center y =-4.20");
    const geometry::Scene& s = geometry::TheScene();
    const double halfWidth = 1;
    EXPECT_NEAR(zoom.ScaleLeft(), s.imageX + 1 - halfWidth, 1e-6);
    EXPECT_NEAR(zoom.ScaleTop(), s.imageY - 2 + halfWidth, 1e-6);
    zoom.zoumerno->SetValue(200);
    EXPECT_EQ(captions(), "center x =3.20 center y =-4.20");
    mirror.protosimio->SetValue(60);
    EXPECT_EQ(captions(), CentreCaptions());
    EXPECT_NE(captions(), "center x =3.20 center y =-4.20");
    mirror.goniaaxona1->SetValue(110);
    EXPECT_EQ(captions(), CentreCaptions());
}

// A at half the radius, at 150 degrees, with the axis bar at -20, which turns the axis onto A:
// A lies in the focal plane and its image at infinity. The square is then around the focus,
// with the bunch's rays through it, whichever way the setting is reached; never around an image
// point left from an earlier setting.
TEST_F(ZoomWindow, ImageAtInfinityShowsTheFocalRegionWhicheverWayItIsReached) {
    const auto resetZoomBars = [] {
        tomes().zoumerno->SetValue(100);
        tomes().xcenter->SetValue(0);
        tomes().ycenter->SetValue(0);
    };
    const std::function<void()> ways[] = {
        [&] { // the axis bar moved last
            OpenMirror(50, 50, 150);
            mirror.Check1->SetValue(1);
            mirror.Check2->SetValue(1);
            resetZoomBars();
            mirror.goniaaxona1->SetValue(-20);
        },
        [&] { // the bunch ticked last
            OpenMirror(50, 50, 150);
            mirror.Check1->SetValue(1);
            mirror.goniaaxona1->SetValue(-20);
            mirror.Check2->SetValue(1);
            resetZoomBars();
        },
        [&] { // A moved last, from the start values
            ShowBunch(-20);
            mirror.protosimio->SetValue(50);
            mirror.Allagigonias->SetValue(150);
        },
    };
    for (const auto& reach : ways) {
        reach();
        Tomes& zoom = tomes();
        EXPECT_EQ(WidgetOf(zoom.Label1)->text() + " " + WidgetOf(zoom.Label2)->text(),
                  "center x =-4.33 center y =2.50");
        EXPECT_NEAR(zoom.ScaleLeft() + zoom.ScaleWidth() / 2, -4.33, 0.01);
        Recording rec({&zoom});
        mirror.ShowSchoolTheory();
        EXPECT_GT(CountOf(OfKind(rec.ops, DrawOp::Kind::Line), forms::RGB(0, 0, 255)), 0);
        EXPECT_TRUE(PrintedTexts(rec.ops).empty());
    }
}

TEST_F(ZoomWindow, RealImageShowsReflectedLinesAndTheYellowPoint) {
    ShowBunch();
    Recording rec({&tomes()});
    mirror.ShowSchoolTheory();
    const auto lines = OfKind(rec.ops, DrawOp::Kind::Line);
    EXPECT_EQ(CountOf(lines, forms::RGB(0, 0, 255)), 10); // each ray edge to edge, twice
    const auto points = OfKind(rec.ops, DrawOp::Kind::Spot);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].color, forms::RGB(255, 255, 0));
    EXPECT_EQ(points[0].width, 4);
    EXPECT_EQ(PrintedTexts(rec.ops), std::vector<QString>{"YELLOW POINT: IMAGE OF PRINCIPAL RAYS"});
    const geometry::Scene& s = geometry::TheScene();
    EXPECT_NEAR(rec.ops.back().x1, s.imageX - 0.995, 1e-12);
    EXPECT_NEAR(rec.ops.back().y1, s.imageY + 0.5, 1e-12);
}

TEST_F(ZoomWindow, VirtualImageIsNamedButNotDrawn) {
    ShowBunch(220);
    Tomes& zoom = tomes();
    Recording rec({&zoom});
    mirror.ShowSchoolTheory();
    EXPECT_EQ(PrintedTexts(rec.ops), std::vector<QString>{"IMAGE OF PRINCIPAL RAYS  IMAGINARY"});
    EXPECT_TRUE(OfKind(rec.ops, DrawOp::Kind::Line).empty());
    EXPECT_TRUE(OfKind(rec.ops, DrawOp::Kind::Spot).empty());
    EXPECT_EQ(OfKind(rec.ops, DrawOp::Kind::Circle).size(), 10u);
    EXPECT_EQ(zoom.DrawWidth, 4);
}

TEST_F(ZoomWindow, CrossingsAreMarkedGreenOnTheMirror) {
    ShowBunch();
    Recording rec({&mirror});
    mirror.ShowSchoolTheory();
    int green = 0;
    for (const DrawOp& point : OfKind(rec.ops, DrawOp::Kind::Spot))
        if (point.color == forms::RGB(0, 255, 0) && point.width == 3)
            ++green;
    EXPECT_EQ(green, 11); // ten crossings and the focal point
}

// What a mark is drawn with, beyond where it is.
struct DrawnWith {
    DrawOp::Kind kind;
    forms::Color color;
    int width, style;
    bool filled;
    bool operator==(const DrawnWith&) const = default;
};

std::vector<DrawnWith> DrawnWithOf(const DrawRecording& ops) {
    std::vector<DrawnWith> with;
    for (const DrawOp& op : ops)
        with.push_back({op.kind, op.color, op.width, op.style, op.filled});
    return with;
}

// The mirror screen's picture with every overlay on, the zoom window, the angle diagram and its
// legend, each as recorded on its own canvas.
std::array<DrawRecording, 4> RecordWholeRedraw() {
    Anaklasis& mirror = anaklasis();
    const std::array<forms::Canvas*, 4> canvases{&mirror, &tomes(), &parastasi(), &etiketa()};
    std::array<std::unique_ptr<Recording>, 4> recordings;
    for (std::size_t i = 0; i < canvases.size(); ++i)
        recordings[i] = std::make_unique<Recording>(std::vector<forms::Canvas*>{canvases[i]});
    mirror.Cls();
    mirror.DrawSolution();
    mirror.ShowSchoolTheory();
    mirror.paristano();
    std::array<DrawRecording, 4> drawn;
    for (std::size_t i = 0; i < canvases.size(); ++i)
        drawn[i] = AfterLastCls(recordings[i]->ops);
    return drawn;
}

// Every canvas of the mirror screen ends a redraw with a thin solid pen, so that the next redraw
// comes out as the first did: pens are the drawings' own, not left from the one before.
TEST_F(ZoomWindow, ARedrawOfARealImageDrawsAlikeWhateverTheOneBeforeLeft) {
    ShowBunch();
    ASSERT_FALSE(geometry::TheScene().imageIsVirtual);
    for (forms::Canvas* canvas :
         {static_cast<forms::Canvas*>(&mirror), static_cast<forms::Canvas*>(&tomes()),
          static_cast<forms::Canvas*>(&parastasi()), static_cast<forms::Canvas*>(&etiketa())}) {
        canvas->DrawWidth = 1;
        canvas->DrawStyle = forms::Solid;
    }
    const auto first = RecordWholeRedraw();
    const forms::Pen thin{};
    EXPECT_EQ(mirror.CurrentPen(), thin);
    EXPECT_EQ(tomes().CurrentPen(), thin);
    EXPECT_EQ(parastasi().CurrentPen(), thin);
    EXPECT_EQ(etiketa().CurrentPen(), thin);
    const auto second = RecordWholeRedraw();
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_FALSE(first[i].empty()) << i;
        EXPECT_EQ(DrawnWithOf(second[i]), DrawnWithOf(first[i])) << i;
    }
}

// The words of a virtual image leave the zoom window's pen 4 wide, and its crossing circles are
// drawn with the pen they find: thin the first time the image is virtual, 4 wide while it stays
// so; the rays of a real image make the pen thin again.
TEST_F(ZoomWindow, CrossingCirclesOfAVirtualImageTakeTheWidthItsWordsLeft) {
    struct Step {
        int goniaaxona1;
        bool imageIsVirtual;
        int circleWidth;
        int widthLeft;
    };
    const Step steps[] = {
        {120, false, 1, 1}, {220, true, 1, 4}, {220, true, 4, 4},
        {120, false, 1, 1}, {220, true, 1, 4},
    };
    ShowBunch();
    for (const Step& step : steps) {
        Recording rec({&tomes()});
        if (mirror.goniaaxona1->Value() == step.goniaaxona1)
            mirror.ShowSchoolTheory();
        else
            mirror.goniaaxona1->SetValue(step.goniaaxona1);
        ASSERT_EQ(geometry::TheScene().imageIsVirtual, step.imageIsVirtual) << step.goniaaxona1;
        const auto circles = OfKind(AfterLastCls(rec.ops), DrawOp::Kind::Circle);
        ASSERT_FALSE(circles.empty());
        for (const DrawOp& circle : circles)
            EXPECT_EQ(circle.width, step.circleWidth) << step.goniaaxona1;
        EXPECT_EQ(tomes().DrawWidth, step.widthLeft) << step.goniaaxona1;
    }
}

} // namespace

namespace {

} // namespace
