// A and B on the concave-mirror screen and the ends of the first composite mirror, taken and
// moved with the mouse as a user does: pressed on, moved with the button held, let go.

#include "composite/prosegisisferas.h"
#include "forms/animation.h"
#include "forms/format.h"
#include "forms/input_blocker.h"
#include "forms/message_box.h"
#include "geometry/dragged_points.h"
#include "geometry/scene.h"
#include "mirror/anaklasis.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using forms::Point2;

bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

QPoint PixelOf(const forms::Form& screen, Point2 p) {
    return forms::ToQt(screen.ToPixel(p.x, p.y)).toPoint();
}

Point2 AtPolar(double length, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {length * std::cos(a), length * std::sin(a)};
}

// The mouse pressed at `from`, moved with the button held through `path`, let go at its end.
void Drag(forms::Form& screen, QPoint from, const std::vector<QPoint>& path) {
    QTest::mousePress(WidgetOf(screen), Qt::LeftButton, {}, from);
    for (const QPoint& to : path)
        QTest::mouseMove(WidgetOf(screen), to);
    QTest::mouseRelease(WidgetOf(screen), Qt::LeftButton, {}, path.empty() ? from : path.back());
}

// From `from` to `to` in a few even steps, as a hand moves.
std::vector<QPoint> StepsTo(QPoint from, QPoint to) {
    constexpr int kSteps = 4;
    std::vector<QPoint> steps;
    for (int k = 1; k <= kSteps; ++k)
        steps.push_back(from + (to - from) * k / kSteps);
    return steps;
}

Point2 PointA() { return {geometry::TheScene().ax, geometry::TheScene().ay}; }
Point2 PointB() { return {geometry::TheScene().bx, 0}; }

Point2 EndAtInitialAngle() {
    const geometry::PlanePoint p = geometry::EndsOfFirstMirror(TheCompositeMirror()).atInitialAngle;
    return {p.x, p.y};
}

Point2 EndAtSumOfAngles() {
    const geometry::PlanePoint p = geometry::EndsOfFirstMirror(TheCompositeMirror()).atSumOfAngles;
    return {p.x, p.y};
}

forms::Form& OpenMirrorScreen() {
    OpenMirror(70, 50, 135);
    return anaklasis();
}

// Messages that setting the bars may raise on the way are answered unseen.
forms::Form& OpenCompositeScreen(bool toLeft, int initialAngle, int mirrorAngle) {
    forms::SetMessageBoxHandler([](const forms::Text&) {});
    Prosegisisferas& screen = prosegisisferas();
    screen.HScroll3->SetValue(1);
    screen.HScroll2->SetValue(mirrorAngle);
    screen.HScroll1->SetValue(initialAngle);
    (toLeft ? screen.Option1 : screen.Option2)->Click(); // rebuilds, as every change there does
    forms::SetMessageBoxHandler({});
    return screen;
}

forms::Form& OpenCompositeScreenAtStart() { return OpenCompositeScreen(false, 73, 10); }

void ExpectShown(forms::Form& screen) {
    screen.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(screen)));
}

// ---------------------------------------------------------------------------------------------
// A point dragged on the concave-mirror screen takes its scroll bars to the whole values nearest
// the mouse, within their ranges, and the labels follow.

struct MirrorDragCase {
    std::string name;
    std::function<Point2()> grabbed;
    Point2 to; // user units, radius 10
    int protosimio, deyterosimio, allagigonias;
};

void PrintTo(const MirrorDragCase& c, std::ostream* out) { *out << c.name; }

class MirrorDrag : public ::testing::TestWithParam<MirrorDragCase> {};

TEST_P(MirrorDrag, MovesTheBarsAndLabelsToWhereTheMouseLetGo) {
    Anaklasis& screen = anaklasis();
    ExpectShown(OpenMirrorScreen());
    const QPoint from = PixelOf(screen, GetParam().grabbed());
    Drag(screen, from, StepsTo(from, PixelOf(screen, GetParam().to)));
    EXPECT_EQ(screen.protosimio->Value(), GetParam().protosimio);
    EXPECT_EQ(screen.DEYTEROSIMIO->Value(), GetParam().deyterosimio);
    EXPECT_EQ(screen.Allagigonias->Value(), GetParam().allagigonias);
    EXPECT_EQ(screen.Label1->Caption(),
              "POINT #1=" + forms::Format(GetParam().protosimio, "0") + "*RADIUS/100");
    if (GetParam().deyterosimio != 50) { // unmoved, it may still read 50.00 from the Load
        EXPECT_EQ(screen.Label2->Caption(),
                  "POINT #2=" + forms::Format(GetParam().deyterosimio, "0") + "*RADIUS/100");
    }
    EXPECT_EQ(screen.Label3->Caption(),
              "INITIAL ANGLE=" + forms::Format(GetParam().allagigonias, "0"));
}

INSTANTIATE_TEST_SUITE_P(
    Points, MirrorDrag,
    ::testing::Values(
        MirrorDragCase{"AFartherAndHigher", PointA, AtPolar(8.04, 120.3), 80, 50, 120},
        MirrorDragCase{"ABelowTheAxisTurnsToTheNearerEnd", PointA, AtPolar(3, -20), 30, 50, 10},
        MirrorDragCase{"APastTheCornerClampsBothBars", PointA, {-19, -19}, 200, 50, 180},
        MirrorDragCase{"BAlongTheAxis", PointB, {6.3, 1}, 70, 63, 135},
        MirrorDragCase{"BLeftOfTheCentreClampsAt1", PointB, {-5, 0}, 70, 1, 135},
        MirrorDragCase{"BBeyondTheWindowClampsAt200", PointB, {25, 0}, 70, 200, 135}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// A press where nothing can be taken, or any press while an animation holds the input, moves
// nothing and redraws nothing.

struct IdlePress {
    std::string name;
    std::function<QPoint(const forms::Form&)> at;
    bool inputBlocked;
};

void PrintTo(const IdlePress& c, std::ostream* out) { *out << c.name; }

class PressThatTakesNothing : public ::testing::TestWithParam<IdlePress> {};

TEST_P(PressThatTakesNothing, LeavesTheBarsAndThePicture) {
    Anaklasis& screen = anaklasis();
    ExpectShown(OpenMirrorScreen());
    const QPoint from = GetParam().at(screen);
    Recording drawn({&screen});
    {
        std::optional<forms::InputBlocker> animation;
        if (GetParam().inputBlocked)
            animation.emplace();
        Drag(screen, from, StepsTo(from, PixelOf(screen, {8, 3})));
    }
    forms::RunFramesUntilIdle(); // what waits in the queue acts now, if it ever does
    EXPECT_EQ(screen.protosimio->Value(), 70);
    EXPECT_EQ(screen.DEYTEROSIMIO->Value(), 50);
    EXPECT_EQ(screen.Allagigonias->Value(), 135);
    EXPECT_TRUE(drawn.ops.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, PressThatTakesNothing,
    ::testing::Values(
        IdlePress{"OnTheCentre",
                  [](const forms::Form& s) {
                      return PixelOf(s, {0, 0});
                  },
                  false},
        IdlePress{"AFingerBesideA",
                  [](const forms::Form& s) { return PixelOf(s, PointA()) + QPoint(30, 0); }, false},
        IdlePress{"OnTheMirror",
                  [](const forms::Form& s) {
                      return PixelOf(s, {0, -10});
                  },
                  false},
        IdlePress{"OnADuringAnAnimation", [](const forms::Form& s) { return PixelOf(s, PointA()); },
                  true}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The first mirror's end at the INITIAL ANGLE turns the mirror, the other end opens or closes
// the mirror angle; "Try a smaller angle" still answers a right angle sum. One move each, so
// that the mouse lands on the angle at once, as a quick hand does.

struct EndDragCase {
    std::string name;
    bool toLeft;
    int initialAngle, mirrorAngle;
    std::function<Point2()> grabbed;
    double toDegrees;
    int initialAngleAfter, mirrorAngleAfter;
    int messages;
};

void PrintTo(const EndDragCase& c, std::ostream* out) { *out << c.name; }

class CompositeEndDrag : public ::testing::TestWithParam<EndDragCase> {
  protected:
    void SetUp() override {
        const EndDragCase& c = GetParam();
        ExpectShown(OpenCompositeScreen(c.toLeft, c.initialAngle, c.mirrorAngle));
        forms::SetMessageBoxHandler(
            [this](const forms::Text& m) { messages.push_back(forms::ToQt(m)); });
    }
    void TearDown() override { forms::SetMessageBoxHandler({}); }

    QStringList messages;
};

TEST_P(CompositeEndDrag, FollowsTheMousesPolarAngleThroughTheBars) {
    Prosegisisferas& screen = prosegisisferas();
    const EndDragCase& c = GetParam();
    Drag(screen, PixelOf(screen, c.grabbed()), {PixelOf(screen, AtPolar(25, c.toDegrees))});
    EXPECT_EQ(screen.HScroll1->Value(), c.initialAngleAfter);
    EXPECT_EQ(screen.HScroll2->Value(), c.mirrorAngleAfter);
    EXPECT_EQ(messages.size(), c.messages);
    EXPECT_EQ(messages.count("Try a smaller angle"), c.messages);
    EXPECT_EQ(screen.Label1->Caption(),
              "INITIAL ANGLE= " + forms::Format(c.initialAngleAfter, "0.0"));
    EXPECT_TRUE(WidgetOf(screen.Label2)
                    ->text()
                    .endsWith(forms::ToQt("= " + forms::Format(c.mirrorAngleAfter, "0.0"))))
        << WidgetOf(screen.Label2)->text().toStdString();
    EXPECT_EQ(TheCompositeMirror().radiusAngle, c.initialAngleAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CompositeEndDrag,
    ::testing::Values(
        EndDragCase{"RightA1TurnsTheMirror", false, 73, 10, EndAtInitialAngle, 65.3, 65, 10, 0},
        EndDragCase{"RightA0ClosesTheMirrorAngle", false, 73, 10, EndAtSumOfAngles, 80, 73, 7, 0},
        EndDragCase{"LeftA0TurnsTheMirror", true, 73, 10, EndAtInitialAngle, 60, 60, 10, 0},
        EndDragCase{"LeftA1OpensTheMirrorAngle", true, 73, 10, EndAtSumOfAngles, 85, 73, 12, 0},
        EndDragCase{"InitialAngleClampsAt20", false, 73, 10, EndAtInitialAngle, 5, 20, 10, 0},
        EndDragCase{"MirrorAngleClampsAt12", false, 73, 10, EndAtSumOfAngles, 120, 73, 12, 0},
        EndDragCase{"A0ToARightAngleSumTriesASmallerAngle", false, 79, 10, EndAtSumOfAngles, 90, 78,
                    11, 1},
        EndDragCase{"A1ToARightAngleSumTriesASmallerAngle", false, 75, 11, EndAtInitialAngle, 79,
                    78, 11, 1}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Both screens: the cursor shows what the mouse can take, and a drag redraws once for each new
// value of the bar it moves, however many mouse moves lead there.

struct Grabbable {
    std::string name;
    std::function<forms::Form&()> open;
    std::function<Point2()> point;
    std::function<forms::ScrollBar&()> bar;
    std::vector<Point2> path; // user units
    std::vector<int> valuesOnThePath;
};

void PrintTo(const Grabbable& c, std::ostream* out) { *out << c.name; }

class DraggablePoint : public ::testing::TestWithParam<Grabbable> {};

TEST_P(DraggablePoint, CursorIsAnOpenHandOverItAndAClosedOneWhileHeld) {
    forms::Form& screen = GetParam().open();
    ExpectShown(screen);
    const QPoint point = PixelOf(screen, GetParam().point());
    const QPoint away = point + QPoint(40, 40);
    const auto cursorBecomes = [&screen](Qt::CursorShape shape) {
        return WaitFor([&screen, shape] { return WidgetOf(screen)->cursor().shape() == shape; });
    };
    // Without a button held the mouse really moves, and the screen sees it pass.
    QTest::mouseMove(WidgetOf(screen), away);
    EXPECT_TRUE(cursorBecomes(Qt::ArrowCursor));
    QTest::mouseMove(WidgetOf(screen), point);
    EXPECT_TRUE(cursorBecomes(Qt::OpenHandCursor));
    QTest::mousePress(WidgetOf(screen), Qt::LeftButton, {}, point);
    EXPECT_EQ(WidgetOf(screen)->cursor().shape(), Qt::ClosedHandCursor);
    QTest::mouseRelease(WidgetOf(screen), Qt::LeftButton, {}, point);
    EXPECT_EQ(WidgetOf(screen)->cursor().shape(), Qt::OpenHandCursor);
    QTest::mouseMove(WidgetOf(screen), away);
    EXPECT_TRUE(cursorBecomes(Qt::ArrowCursor));
}

TEST_P(DraggablePoint, RedrawsOncePerNewValueOfItsBar) {
    forms::Form& screen = GetParam().open();
    ExpectShown(screen);
    QScrollBar& bar = *WidgetOf(&GetParam().bar());
    std::vector<int> values;
    const auto connection = QObject::connect(&bar, &QScrollBar::valueChanged,
                                             [&values](int v) { values.push_back(v); });
    std::vector<QPoint> path;
    for (const Point2& p : GetParam().path)
        path.push_back(PixelOf(screen, p));
    Recording drawn({&screen});
    Drag(screen, PixelOf(screen, GetParam().point()), path);
    QObject::disconnect(connection);
    EXPECT_EQ(values, GetParam().valuesOnThePath);
    EXPECT_EQ(OfKind(drawn.ops, forms::DrawOp::Kind::Cls).size(), values.size());
}

// Each path moves the mouse on once without a new value: along B's axis line, or round the
// sphere by less than half a degree. A taken round past an end of its direction's range stays
// there, however far the mouse goes round outside the range, until the mouse comes back in.
INSTANTIATE_TEST_SUITE_P(
    BothScreens, DraggablePoint,
    ::testing::Values(
        Grabbable{"MirrorA",
                  OpenMirrorScreen,
                  PointA,
                  []() -> forms::ScrollBar& { return *anaklasis().protosimio; },
                  {AtPolar(7.02, 135.1), AtPolar(8, 135), AtPolar(9, 135)},
                  {80, 90}},
        Grabbable{"MirrorB",
                  OpenMirrorScreen,
                  PointB,
                  []() -> forms::ScrollBar& { return *anaklasis().DEYTEROSIMIO; },
                  {{5, 1.5}, {5.6, 1.5}, {5.6, -1}, {6.3, 0}},
                  {56, 63}},
        Grabbable{"MirrorAClockwisePastTheLowEnd",
                  OpenMirrorScreen,
                  PointA,
                  []() -> forms::ScrollBar& { return *anaklasis().Allagigonias; },
                  {AtPolar(7, 60), AtPolar(7, 10), AtPolar(7, -40), AtPolar(7, -84),
                   AtPolar(7, -86), AtPolar(7, -120), AtPolar(7, -170), AtPolar(7, 30)},
                  {60, 10, 30}},
        Grabbable{"MirrorAAnticlockwisePastTheHighEnd",
                  OpenMirrorScreen,
                  PointA,
                  []() -> forms::ScrollBar& { return *anaklasis().Allagigonias; },
                  {AtPolar(7, 170), AtPolar(7, 180), AtPolar(7, -150), AtPolar(7, -90),
                   AtPolar(7, -80), AtPolar(7, -30), AtPolar(7, 150)},
                  {170, 180, 150}},
        Grabbable{"CompositeEndAtInitialAngle",
                  OpenCompositeScreenAtStart,
                  EndAtInitialAngle,
                  []() -> forms::ScrollBar& { return *prosegisisferas().HScroll1; },
                  {AtPolar(25, 73.2), AtPolar(25, 70), AtPolar(22, 70.3), AtPolar(25, 66)},
                  {70, 66}},
        Grabbable{"CompositeEndAtSumOfAngles",
                  OpenCompositeScreenAtStart,
                  EndAtSumOfAngles,
                  []() -> forms::ScrollBar& { return *prosegisisferas().HScroll2; },
                  {AtPolar(25, 83.3), AtPolar(25, 80), AtPolar(25, 78)},
                  {7, 5}}),
    [](const auto& info) { return info.param.name; });

} // namespace
