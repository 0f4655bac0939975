#include "forms/format.h"

#include <gtest/gtest.h>

using forms::Format;

TEST(Format, RoundsToThePatternsDecimals) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {50, "0.00", "50.00"},      {51, "0", "51"},
        {73, "0.0", "73.0"},        {-40, "0", "-40"},
        {47.1234, "0.00", "47.12"}, {2.5, "0", "3"},
        {-0.001, "0.00", "0.00"},   {0.314159, "0.00", "0.31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}
