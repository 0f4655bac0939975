#include "forms/animation.h"
#include "forms/format.h"
#include "forms/frame_clock.h"
#include "forms/qt/canvas_pixels.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using forms::DrawOp;
using geometry::Scene;

namespace {

constexpr double kPi = std::numbers::pi;

double Degrees(double radians) { return radians * 180 / kPi; }

// Runs "Animated solution" from the curves screen at full speed, recording the mirror screen.
forms::DrawRecording Animate(int protosimio, int deyterosimio, int allagigonias) {
    forms::FramePauseMilliseconds = 0;
    OpenCurvesWithStartValues();
    Anaklasis& mirror = anaklasis();
    mirror.protosimio->SetValue(protosimio);
    mirror.DEYTEROSIMIO->SetValue(deyterosimio);
    mirror.Allagigonias->SetValue(allagigonias);
    Recording recording({&mirror});
    simianaklasis().Command1->Click();
    forms::RunFramesUntilIdle();
    return recording.ops;
}

// The polar angles in degrees of the recorded points, by number.
std::vector<double> RecordedDegrees(const Scene& s) {
    std::vector<double> angles;
    for (int i = 1; i <= s.pointCount; ++i)
        angles.push_back(Degrees(std::atan2(s.point[i].y, s.point[i].x)));
    return angles;
}

using Vec = geometry::PlanePoint;

Vec From(Vec start, Vec end) { return {end.x - start.x, end.y - start.y}; }

// The signed angle that turns the direction u onto the direction v.
double AngleFrom(Vec u, Vec v) { return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y); }

// The counterclockwise turn from one polar angle to another, in [0, 2 pi).
double TurnFrom(double from, double to) {
    const double turn = std::fmod(to - from, 2 * kPi);
    return turn < 0 ? turn + 2 * kPi : turn;
}

// A reflection point as the final picture draws it: lines to P from A, from the centre O and
// from B.
struct DrawnPoint {
    Vec a, o, b, p;

    double PolarAngle() const { return std::atan2(p.y - o.y, p.x - o.x); }
};

bool SameEnd(const DrawOp& line, const DrawOp& other) {
    return line.x2 == other.x2 && line.y2 == other.y2;
}

// Every frame also draws the points found so far, so the final picture's own come last, one for
// each distinct point, in its numbering.
std::vector<DrawnPoint> DrawnPoints(const forms::DrawRecording& picture, Vec centre) {
    const std::vector<DrawOp> lines = OfKind(picture, DrawOp::Kind::Line);
    std::vector<DrawnPoint> drawn;
    std::set<std::pair<double, double>> distinct;
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        const DrawOp &fromA = lines[i], &fromO = lines[i + 1], &fromB = lines[i + 2];
        if (fromO.x1 != centre.x || fromO.y1 != centre.y || !SameEnd(fromA, fromO) ||
            !SameEnd(fromB, fromO))
            continue;
        drawn.push_back({{fromA.x1, fromA.y1}, centre, {fromB.x1, fromB.y1}, {fromO.x2, fromO.y2}});
        distinct.insert({fromO.x2, fromO.y2});
        i += 2;
    }
    return {drawn.end() - distinct.size(), drawn.end()};
}

// The mirror is drawn as two counterclockwise arcs about O.
bool OnTheMirror(const DrawnPoint& point, const std::vector<DrawOp>& arcs) {
    const double distance = std::hypot(point.p.x - point.o.x, point.p.y - point.o.y);
    return std::any_of(arcs.begin(), arcs.end(), [&](const DrawOp& arc) {
        return std::abs(distance - arc.radius) < 1e-9 &&
               TurnFrom(arc.start, point.PolarAngle()) <= arc.end - arc.start;
    });
}

struct Setting {
    int protosimio, deyterosimio, allagigonias;
    int points;
};

// The points the animation leaves on the screen, read from its final picture alone.
class AnimatedPoints : public ::testing::TestWithParam<Setting> {
  protected:
    void SetUp() override {
        const Setting& c = GetParam();
        const forms::DrawRecording picture =
            AfterLastCls(Animate(c.protosimio, c.deyterosimio, c.allagigonias));
        mirror = ArcsOf(picture);
        ASSERT_EQ(mirror.size(), 2u);
        points = DrawnPoints(picture, {mirror[0].x1, mirror[0].y1});
        ASSERT_EQ(points.size(), size_t(c.points));
    }

    std::vector<DrawOp> mirror;
    std::vector<DrawnPoint> points;
};

// At each point the radius PO halves the angle APB, with A and B on either side of it.
TEST_P(AnimatedPoints, ObeyTheLawOfReflectionOnTheMirror) {
    for (const DrawnPoint& point : points) {
        SCOPED_TRACE(testing::Message() << "P at " << Degrees(point.PolarAngle()) << " degrees");
        EXPECT_TRUE(OnTheMirror(point, mirror));
        const Vec towardsO = From(point.p, point.o);
        EXPECT_NEAR(AngleFrom(towardsO, From(point.p, point.a)),
                    -AngleFrom(towardsO, From(point.p, point.b)), 1e-9);
        EXPECT_TRUE(point.a == points[0].a && point.b == points[0].b)
            << "the rays start from another A or B";
    }
}

// The first cut sweeps down from the direction of A to the axis and the second on from the
// opposite direction down to -180 degrees, so the sweeps meet the points in falling polar angle;
// the last point met is then moved to number 1.
TEST_P(AnimatedPoints, AreNumberedAsTheSweepsMeetThem) {
    std::rotate(points.begin(), points.begin() + 1, points.end());
    for (size_t k = 1; k < points.size(); ++k)
        EXPECT_GT(points[k - 1].PolarAngle(), points[k].PolarAngle()) << "met as " << k + 1;
}

// The start values; E running through infinity on the first cut; a point next to the end of
// an arc; two points within one degree of each other and of the axis; four points; A outside.
INSTANTIATE_TEST_SUITE_P(Settings, AnimatedPoints,
                         ::testing::Values(Setting{70, 50, 135, 2}, Setting{69, 89, 172, 4},
                                           Setting{97, 44, 178, 4}, Setting{2, 99, 166, 2},
                                           Setting{90, 90, 60, 4}, Setting{150, 120, 100, 2},
                                           Setting{70, 50, 180, 2}),
                         [](const auto& info) {
                             const Setting& s = info.param;
                             return "Protosimio" + std::to_string(s.protosimio) + "Deyterosimio" +
                                    std::to_string(s.deyterosimio) + "Angle" +
                                    std::to_string(s.allagigonias);
                         });

TEST(AnimatedSolution, StartValuesListTheSecondCutPointFirst) {
    const forms::DrawRecording ops = Animate(70, 50, 135);
    const Scene& s = geometry::TheScene();
    ASSERT_EQ(s.pointCount, 2);
    EXPECT_NEAR(RecordedDegrees(s)[0], -103.3749, 1e-4);
    EXPECT_NEAR(RecordedDegrees(s)[1], 127.33, 1e-2);

    const std::vector<QString> texts = PrintedTexts(ops);
    const QString second = "Second Cut & Following angle= 45.00               2*REFLECTION=47.12";
    const QString first = "First Cut & Following angle= 45.00               2*REFLECTION=33.93";
    const auto listed = std::find(texts.begin(), texts.end(), second);
    ASSERT_NE(listed, texts.end());
    ASSERT_NE(listed + 1, texts.end());
    EXPECT_EQ(*(listed + 1), first);
}

TEST(AnimatedSolution, ListsLabelsAndPointLabelsStandWhereTheyBelong) {
    const forms::DrawRecording ops = Animate(90, 90, 60);
    const Scene& s = geometry::TheScene();
    ASSERT_EQ(s.pointCount, 4);
    std::vector<DrawOp> prints = OfKind(ops, DrawOp::Kind::Print);
    const auto printed = [&prints](const forms::Text& text) {
        const auto found = std::find_if(prints.rbegin(), prints.rend(),
                                        [&text](const DrawOp& op) { return op.text == text; });
        return found == prints.rend() ? std::optional<DrawOp>() : *found;
    };
    for (int i = 1; i <= 4; ++i) {
        const std::optional<DrawOp> label = printed("P" + std::to_string(i));
        ASSERT_TRUE(label) << i;
        EXPECT_DOUBLE_EQ(label->x1, s.point[i].x);
        EXPECT_DOUBLE_EQ(label->y1, s.point[i].y > 0 ? s.point[i].y + 0.9 : s.point[i].y - 0.5);
    }
    const std::optional<DrawOp> a = printed("A");
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->x1, s.ax - 0.2);
    EXPECT_DOUBLE_EQ(a->y1, s.ay - 0.2);
    const std::optional<DrawOp> bottomLine =
        printed("Second Cut & Following angle= 120.00               2*REFLECTION=" +
                forms::Format(Degrees(s.point[1].doubleReflection), "0.00"));
    ASSERT_TRUE(bottomLine);
    EXPECT_DOUBLE_EQ(bottomLine->x1, -5);
    EXPECT_DOUBLE_EQ(bottomLine->y1, -20 + 10.0 / 6);
}

TEST(AnimatedSolution, WithoutSolutionsDrawsNoPointsAndNoListing) {
    const forms::DrawRecording ops = Animate(1, 8, 180);
    EXPECT_EQ(geometry::TheScene().pointCount, 0);
    for (const QString& text : PrintedTexts(ops)) {
        EXPECT_FALSE(text.startsWith("P") && text != "P") << text.toStdString();
        EXPECT_FALSE(text.contains("Cut")) << text.toStdString();
    }
}

TEST(AnimatedSolution, AtInitialAngle180TheArcsAreTheTwoHalves) {
    const forms::DrawRecording ops = Animate(70, 50, 180);
    const std::vector<DrawOp> arcs = ArcsOf(ops);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].color, forms::RGB(0, 0, 255));
    EXPECT_DOUBLE_EQ(arcs[0].start, 0);
    EXPECT_NEAR(arcs[0].end, kPi, 1e-12);
    EXPECT_EQ(arcs[1].color, forms::RGB(155, 155, 0));
    EXPECT_NEAR(arcs[1].start, kPi, 1e-12);
    EXPECT_NEAR(arcs[1].end, 2 * kPi, 1e-12);
    EXPECT_EQ(arcs[0].width, 2);
    const std::vector<QString> texts = PrintedTexts(ops);
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [](const QString& t) { return t.contains("Following angle= 0.00 "); }),
              texts.end());
}

// At the first step P lies in the direction of A: the reflected ray runs back along the radius,
// so E is O. Further on, E is where the reflected line meets the axis.
TEST(AnimatedSolution, TheFirstFrameReflectsBackAlongTheRadius) {
    const forms::DrawRecording ops = Animate(70, 50, 135);
    const Scene& s = geometry::TheScene();
    const auto red = std::find_if(ops.begin(), ops.end(), [](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Line && op.color == forms::RGB(255, 0, 0);
    });
    ASSERT_NE(red, ops.end());
    const double towardsA = 135 * kPi / 180;
    EXPECT_NEAR(red->x1, s.radius * std::cos(towardsA), 1e-9);
    EXPECT_NEAR(red->y1, s.radius * std::sin(towardsA), 1e-9);
    EXPECT_NEAR(red->x2, 0, 1e-9);
    EXPECT_EQ(red->y2, 0);
    const DrawOp& p = *(red + 1);
    const DrawOp& e = *(red + 2);
    EXPECT_EQ(p.text, "P");
    EXPECT_NEAR(p.y1, red->y1 - 1, 1e-9);
    EXPECT_EQ(e.text, "E");
    EXPECT_NEAR(e.x1, red->x2, 1e-9);
    EXPECT_DOUBLE_EQ(e.y1, -0.2);
}

// Each frame shows the ray from A, the radius and the red reflected line, and is wiped before
// the next one.
TEST(AnimatedSolution, FramesAreWipedAndOnlyTheFinalPictureIsKept) {
    const forms::DrawRecording ops = Animate(70, 50, 135);
    EXPECT_GT(LinesIn(ops, forms::RGB(255, 0, 0)).size(), 200u);
    EXPECT_GT(OfKind(ops, DrawOp::Kind::Cls).size(), 200u);

    const QImage& kept = forms::qt::RetainedImage(anaklasis());
    int framePixels = 0, arcPixels = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) {
            const QColor c = kept.pixelColor(x, y);
            framePixels += c == QColor(255, 0, 0) || c == QColor(255, 0, 255) ||
                           c == QColor(0, 255, 255) || c == QColor(0, 255, 0);
            arcPixels += c == QColor(155, 155, 0);
        }
    EXPECT_EQ(framePixels, 0);
    EXPECT_GT(arcPixels, 100);
    EXPECT_TRUE(anaklasis().AutoRedraw);
}

} // namespace
