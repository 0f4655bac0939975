#include "composite/prosegisisferas.h"
#include "forms/colors.h"
#include "forms/message_box.h"
#include "tests/support/recording.h"
#include "tests/support/widgets.h"
#include "tests/sweeps/sweep_checks.h"

#include <QSignalBlocker>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using forms::DrawOp;
using forms::DrawRecording;
using geometry::CompositeMirror;
using geometry::PlanePoint;

namespace {

struct Setting {
    int initialAngle, mirrorAngle, mirrors;
    bool toLeft;
};

std::string Describe(const Setting& s) {
    return "HScroll1 " + std::to_string(s.initialAngle) + ", HScroll2 " +
           std::to_string(s.mirrorAngle) + ", HScroll3 " + std::to_string(s.mirrors) + ", " +
           (s.toLeft ? "Mirrors to the left" : "Mirrors to the right");
}

// The scroll bars are set quietly and the picture is then rebuilt once, by a click on the option
// button of the setting; "Try a smaller angle" lowers HScroll1 through its own handler.
void Apply(const Setting& s) {
    Prosegisisferas& screen = prosegisisferas();
    {
        const QSignalBlocker quiet1(WidgetOf(screen.HScroll1)), quiet2(WidgetOf(screen.HScroll2)),
            quiet3(WidgetOf(screen.HScroll3));
        screen.HScroll1->SetValue(s.initialAngle);
        screen.HScroll2->SetValue(s.mirrorAngle);
        screen.HScroll3->SetValue(s.mirrors);
    }
    (s.toLeft ? screen.Option1 : screen.Option2)->Click();
}

// Whether the line through p in the direction d passes through the axis point (x, 0).
bool PassesThroughAxisPoint(PlanePoint p, PlanePoint d, double x) {
    const double cross = d.x * (0 - p.y) - d.y * (x - p.x);
    const double scale = std::hypot(d.x, d.y) * std::max(1.0, std::hypot(x - p.x, p.y));
    return std::abs(cross) <= 1e-9 * scale;
}

// A ray arriving parallel to the axis from the left, reflected at p on a circle about (cx, 0).
bool ReflectsThrough(PlanePoint p, double cx, double focus) {
    const double length = std::hypot(p.x - cx, p.y);
    const PlanePoint n{(p.x - cx) / length, p.y / length};
    const PlanePoint reflected{1 - 2 * n.x * n.x, -2 * n.x * n.y};
    return PassesThroughAxisPoint(p, reflected, focus);
}

std::string CheckChain(const CompositeMirror& chain, int asked) {
    if (chain.addedMirrors < 0 || chain.addedMirrors + 1 > asked)
        return std::to_string(chain.addedMirrors + 1) + " mirrors built";
    // The first mirror sends its ends' rays to D and E; every later one takes the ray at its
    // near end to F and the ray at its far end to G.
    const PlanePoint a1 = chain.EndPoint(1);
    const bool firstMirrorFocuses =
        chain.mirrorsToLeft
            ? ReflectsThrough(a1, 0, chain.pointE) && ReflectsThrough(chain.a0, 0, chain.pointD)
            : ReflectsThrough(a1, 0, chain.pointD) && ReflectsThrough(chain.a0, 0, chain.pointE);
    if (!firstMirrorFocuses)
        return "the first mirror does not reflect its end rays through D and E";
    for (int i = 1; i <= chain.addedMirrors; ++i) {
        if (!ReflectsThrough(chain.EndPoint(i), chain.centreX[i], chain.FirstFocus()) ||
            !ReflectsThrough(chain.EndPoint(i + 1), chain.centreX[i], chain.SecondFocus()))
            return "mirror " + std::to_string(i) + " does not reflect its end rays through F and G";
        const double farRadius =
            std::hypot(chain.EndPoint(i + 1).x - chain.centreX[i], chain.EndPoint(i + 1).y);
        if (!(std::abs(farRadius - chain.mirrorRadius[i]) <= 1e-9 * chain.mirrorRadius[i]))
            return "the far end of mirror " + std::to_string(i) + " is off its circle";
    }
    return {};
}

// Within the scroll bars' ranges E runs off exactly when the two angles add up to 90 degrees.
bool RunsOff(const Setting& s) { return s.initialAngle + s.mirrorAngle == 90; }

// One thick magenta end point per mirror drawn (the parabolas are dotted in the same colour),
// and one check box per mirror after the first. After "Try a smaller angle" the build starts
// over on top of the picture its nested rebuild left, so every mirror is there twice.
std::string CheckPicture(const DrawRecording& picture, const Prosegisisferas& screen,
                         const CompositeMirror& chain, const Setting& setting) {
    int ends = 0;
    for (const DrawOp& op : picture)
        if (op.kind == DrawOp::Kind::Spot && op.color == forms::RGB(255, 0, 255) && op.width == 4)
            ++ends;
    if (ends != (chain.addedMirrors + 1) * (RunsOff(setting) ? 2 : 1))
        return std::to_string(ends) + " mirror ends drawn for " +
               std::to_string(chain.addedMirrors + 1) + " mirrors";
    for (int k = 0; k < Prosegisisferas::kFirstMirrorBox; ++k)
        if (screen.zeropoint[k]->Visible() != (k < chain.addedMirrors))
            return "check box of mirror " + std::to_string(k + 2) + " shown wrongly";
    return {};
}

std::string CheckSmallerAngleMessage(const Setting& s, const QStringList& messages,
                                     int initialAngleAfter) {
    const bool runsOff = RunsOff(s);
    const QStringList expected = runsOff ? QStringList{"Try a smaller angle"} : QStringList{};
    if (messages != expected)
        return std::to_string(messages.size()) + " messages: " + messages.join(" / ").toStdString();
    if (initialAngleAfter != s.initialAngle - (runsOff ? 1 : 0))
        return "HScroll1 left at " + std::to_string(initialAngleAfter);
    return {};
}

// One side of the chain per test, so that the two halves can run side by side.
class CompositeMirrorSweep : public ::testing::TestWithParam<bool> {};

TEST_P(CompositeMirrorSweep, EverySettingWithEveryRayAndTheParabolas) {
    const bool toLeft = GetParam();
    QStringList messages;
    forms::SetMessageBoxHandler(
        [&messages](const forms::Text& m) { messages.push_back(forms::ToQt(m)); });
    Prosegisisferas& screen = prosegisisferas();
    screen.Check1->SetValue(1);
    for (forms::CheckBox* box : screen.zeropoint)
        box->SetValue(1);

    SweepFaults faults;
    // One list for the whole sweep keeps its capacity from build to build.
    Recording recording({&screen});
    for (int initialAngle = 20; initialAngle <= 79; ++initialAngle)
        for (int mirrorAngle = 4; mirrorAngle <= 12; ++mirrorAngle)
            for (int mirrors = 1; mirrors <= 10; ++mirrors) {
                const Setting setting{initialAngle, mirrorAngle, mirrors, toLeft};
                messages.clear();
                recording.ops.clear();
                Apply(setting);
                const DrawRecording& ops = recording.ops;
                const CompositeMirror& chain = TheCompositeMirror();
                for (const std::string& fault :
                     {FirstNonFiniteCoordinate(ops), CheckChain(chain, mirrors),
                      CheckPicture(AfterLastCls(ops), screen, chain, setting),
                      CheckSmallerAngleMessage(setting, messages, screen.HScroll1->Value())})
                    if (!fault.empty())
                        faults.Add(Describe(setting), fault);
            }
    forms::SetMessageBoxHandler({});
    EXPECT_EQ(faults.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, CompositeMirrorSweep, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& side) {
                             return side.param ? "MirrorsToTheLeft" : "MirrorsToTheRight";
                         });

} // namespace
