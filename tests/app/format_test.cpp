/*
 * Runs tables of inputs through number formatting and marker filling and compares the resulting
 * texts.
 */
#include "forms/format.h"

#include <gtest/gtest.h>

using forms::Format;

TEST(Format, RoundsToThePatternsDecimals) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // 2.5 gives 3, so a half is not rounded to the even digit, and -0.001 loses its sign once it
    // rounds to zero.
    const Case cases[] = {
        {50, "0.00", "50.00"},      {51, "0", "51"},
        {73, "0.0", "73.0"},        {-40, "0", "-40"},
        {47.1234, "0.00", "47.12"}, {2.5, "0", "3"},
        {-0.001, "0.00", "0.00"},   {0.314159, "0.00", "0.31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// A translation may name its values in another order than the English text, or twice.
TEST(TextArg, FillsTheLowestNumberedMarkerWhereverItStands) {
    struct Case {
        forms::Text text;
        int value;
        const char* filled;
    };
    // A marker's number is read whole: in "%10 before %2" the lowest is 2, and %10 is not taken
    // for %1 and a zero.
    const Case cases[] = {
        {"A = %1 % of R", 70, "A = 70 % of R"},
        {"%2 after %1", 5, "%2 after 5"},
        {"%1 and %1", 7, "7 and 7"},
        {"%10 before %2", 3, "%10 before 3"},
        {"no marker, 100%", 1, "no marker, 100%"},
        {"%0 is no marker, %1 is", 9, "%0 is no marker, 9 is"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text.Arg(c.value), c.filled) << c.text.Utf8();
    // The first Arg fills %1 and leaves %2 for the second.
    EXPECT_EQ(forms::Text("%2 · %1").Arg("α").Arg("β"), "β · α");
}
