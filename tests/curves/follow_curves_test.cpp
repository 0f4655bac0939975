#include "app/forms/frame_pause.h"
#include "app/forms/message_box.h"
#include "curves/parastasi.h"
#include "geometry/scene.h"
#include "tests/mirror/start_values.h"

#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using geometry::Scene;

namespace {

// What the user sees at each crossing message.
struct Crossing {
    QString message;
    int line1Width, line2Width;
};

class FollowTheCurves : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FramePauseMilliseconds = 0;
        OpenCurvesWithStartValues();
        forms::SetMessageBoxHandler([this](const QString& prompt) {
            crossings.push_back(
                {prompt, parastasi().Line1.BorderWidth(), parastasi().Line2.BorderWidth()});
        });
    }
    void TearDown() override { forms::SetMessageBoxHandler({}); }

    void Follow() { simianaklasis().Command5->click(); }

    // Curve tables of n samples at the angles 0, -1, -2, ... whose difference is given.
    static void SetDifferences(const std::vector<double>& differences) {
        Scene& s = geometry::TheScene();
        s.curveLast = static_cast<int>(differences.size()) - 1;
        for (size_t j = 0; j < differences.size() + 2; ++j) {
            s.curveB[j] = j < differences.size() ? 10 : 0;
            s.curveA[j] = j < differences.size() ? 10 + differences[j] : 0;
            s.curveTheta[j] = -static_cast<int>(j);
        }
    }

    std::vector<Crossing> crossings;
};

TEST_F(FollowTheCurves, StartValuesReportBothPointsAtTheLaterSample) {
    Follow();
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings[0].message, "Angle at which the two points are joined= 127");
    EXPECT_EQ(crossings[1].message, "Angle at which the two points are joined= -104");

    // The later sample of the sweep is the whole degree just below each reflection point.
    Scene search = geometry::TheScene();
    search.FindReflectionPoints();
    ASSERT_EQ(search.pointCount, 2);
    EXPECT_EQ(crossings[1].message.section(' ', -1).toInt(),
              std::floor(search.pointAngle[1] * 180 / search.pi));
    EXPECT_EQ(crossings[0].message.section(' ', -1).toInt(),
              std::floor(search.pointAngle[2] * 180 / search.pi));
}

TEST_F(FollowTheCurves, BothLinesWidenAtACrossingAndNarrowAfterwards) {
    Follow();
    ASSERT_FALSE(crossings.empty());
    for (const Crossing& c : crossings) {
        EXPECT_EQ(c.line1Width, 3);
        EXPECT_EQ(c.line2Width, 3);
    }
    EXPECT_EQ(parastasi().Line1.BorderWidth(), 1);
    EXPECT_EQ(parastasi().Line2.BorderWidth(), 1);
}

struct TableCase {
    const char* what;
    std::vector<double> differences;
    std::vector<QString> messages;
};

class CrossingTable : public FollowTheCurves, public ::testing::WithParamInterface<TableCase> {};

TEST_P(CrossingTable, GivesOneMessagePerChangeOfSign) {
    SetDifferences(GetParam().differences);
    Follow();
    std::vector<std::string> messages, expected;
    for (const Crossing& c : crossings)
        messages.push_back(c.message.toStdString());
    for (const QString& message : GetParam().messages)
        expected.push_back(message.toStdString());
    EXPECT_EQ(messages, expected);
}

const QString kJoined = "Angle at which the two points are joined= ";

INSTANTIATE_TEST_SUITE_P(
    Tables, CrossingTable,
    ::testing::Values(TableCase{"crossing on a sample", {1, 1, 0, -1, -1}, {}},
                      TableCase{"between samples", {1, 1, -1, -1, -1}, {kJoined + "-2"}},
                      TableCase{"between the first two", {1, -1, -1, -1}, {kJoined + "-1"}},
                      TableCase{
                          "two crossings", {1, -1, -1, -1, 1, 1}, {kJoined + "-1", kJoined + "-4"}},
                      TableCase{"no crossing", {2, 1, 1, 2}, {}}),
    [](const auto& info) {
        QString name = info.param.what;
        return name.replace(' ', '_').toStdString();
    });

TEST_F(FollowTheCurves, HidesTheMarkersAndTheDrawingWindowAtTheEnd) {
    Follow();
    Simianaklasis& curves = simianaklasis();
    EXPECT_FALSE(curves.Shape2->isVisibleTo(&curves));
    EXPECT_FALSE(curves.Shape3->isVisibleTo(&curves));
    EXPECT_FALSE(parastasi().isVisible());
    EXPECT_TRUE(parastasi().Line1.Visible());
    EXPECT_TRUE(parastasi().Line2.Visible());
    EXPECT_TRUE(parastasi().Line3.Visible());
}

// The last sample: the markers sit on the curves at its angle, and the drawing window shows its
// point P with its three lines and its angle at the centre.
TEST_F(FollowTheCurves, LastSampleShowsItsPointAndItsAngle) {
    Recording recording({&parastasi()});
    Follow();
    const Scene& s = geometry::TheScene();
    const int last = s.curveLast;
    Simianaklasis& curves = simianaklasis();
    const double height =
        curves.ToUser(QPointF(0, 0)).y - curves.ToUser(QPointF(0, curves.Shape2->height())).y;
    const double unitsPerPixel = 1 / curves.PixelsPerUnitX();
    EXPECT_NEAR(curves.PlaceOf(*curves.Shape2).x, s.curveTheta[last], unitsPerPixel);
    EXPECT_NEAR(curves.PlaceOf(*curves.Shape2).y, s.curveA[last] + height / 2, height / 10);
    EXPECT_NEAR(curves.PlaceOf(*curves.Shape3).y, s.curveB[last] + height / 2, height / 10);

    const std::vector<QString> texts = PrintedTexts(recording.ops);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), QString::fromUtf8("θ=") + QString::number(s.curveTheta[last]));
    const double t = s.curveTheta[last] * s.pi / 180;
    const forms::Segment radius = parastasi().Line3.Ends();
    EXPECT_NEAR(radius.to.x, s.radius * std::cos(t), 1e-9);
    EXPECT_NEAR(radius.to.y, s.radius * std::sin(t), 1e-9);
    EXPECT_NEAR(parastasi().Line2.Ends().from.x, s.ax, 1e-9);
    EXPECT_NEAR(parastasi().Line1.Ends().from.x, s.bx, 1e-9);
}

} // namespace
