#include "forms/segment_clip.h"

#include <gtest/gtest.h>
#include <limits>

using forms::ClipSegment;
using forms::Segment;
using forms::Window;

namespace {

const Window kWindow{-20, 20, -20, 20};

struct ClipCase {
    const char* name;
    Segment in;
    bool visible;
    Segment out;
};

class ClipTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTable, ClipsToTheWindow) {
    const ClipCase& c = GetParam();
    const auto clipped = ClipSegment(c.in, kWindow);
    ASSERT_EQ(clipped.has_value(), c.visible);
    if (!c.visible)
        return;
    EXPECT_NEAR(clipped->from.x, c.out.from.x, 1e-9);
    EXPECT_NEAR(clipped->from.y, c.out.from.y, 1e-9);
    EXPECT_NEAR(clipped->to.x, c.out.to.x, 1e-9);
    EXPECT_NEAR(clipped->to.y, c.out.to.y, 1e-9);
}

constexpr double kHuge = 1e17;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Segments, ClipTable,
    ::testing::Values(
        ClipCase{"inside", {{-5, -5}, {5, 5}}, true, {{-5, -5}, {5, 5}}},
        ClipCase{"across", {{-40, 0}, {40, 0}}, true, {{-20, 0}, {20, 0}}},
        ClipCase{"outside", {{30, 30}, {40, 40}}, false, {}},
        ClipCase{"passing a corner", {{15, 30}, {30, 15}}, false, {}},
        // At ends near 1e17 a parametric clip in double misses the window by whole units.
        ClipCase{"huge diagonal",
                 {{-kHuge, -kHuge / 2}, {kHuge, kHuge / 2}},
                 true,
                 {{-20, -10}, {20, 10}}},
        ClipCase{"one huge end", {{4, 2}, {kHuge, kHuge / 2}}, true, {{4, 2}, {20, 10}}},
        ClipCase{"huge vertical", {{3, -kHuge}, {3, kHuge}}, true, {{3, -20}, {3, 20}}},
        ClipCase{"not a number", {{0, 0}, {kNaN, 1}}, false, {}},
        ClipCase{"infinite", {{0, 0}, {kInf, kInf}}, false, {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
