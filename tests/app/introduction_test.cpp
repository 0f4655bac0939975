/*
 * Checks the introduction screen's size, its buttons' places and captions, and that both the End
 * button and closing the window end the process. The tests reach the screen through eisagogiki(),
 * and the exit tests run in a child process, so the test program itself goes on.
 */
#include "forms/screen_metrics.h"
#include "introduction/eisagogiki.h"
#include "tests/support/widgets.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(Introduction, CoversTheDisplayAfterStartUp) {
    Eisagogiki& screen = eisagogiki();
    screen.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(screen)));
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    // frameGeometry includes any window frame, so a title bar may not push the screen beyond the
    // display.
    EXPECT_EQ(WidgetOf(screen)->frameGeometry(), display);
    EXPECT_NEAR(screen.Width(), forms::Screen::Width(), 1);
    EXPECT_NEAR(screen.Height(), forms::Screen::Height(), 1);
}

TEST(Introduction, ButtonsKeepTheirDesignedPlacesInTwips) {
    Eisagogiki& screen = eisagogiki();
    const auto twips = [](int pixels) { return forms::ToTwips(pixels); };
    // At 96 dots per inch a pixel is 1440 / 96 = 15 twips, so the tolerance allows for rounding to
    // whole pixels.
    EXPECT_NEAR(twips(WidgetOf(screen.Command1)->x()), 4200, 15);
    EXPECT_NEAR(twips(WidgetOf(screen.Command1)->y()), 4560, 15);
    EXPECT_NEAR(twips(WidgetOf(screen.Command1)->width()), 3255, 15);
    EXPECT_NEAR(twips(WidgetOf(screen.Command2)->y()), 6000, 15);
    EXPECT_EQ(WidgetOf(screen.Command2)->text(), "End");
    EXPECT_EQ(WidgetOf(screen.katoptra)->text(), "Composite Spherical Mirror");
}

TEST(IntroductionDeathTest, EndEndsTheProgramWithCodeZero) {
    EXPECT_EXIT(eisagogiki().Command2->Click(), ::testing::ExitedWithCode(0), "");
}

TEST(IntroductionDeathTest, ClosingTheIntroductionEndsTheProgram) {
    EXPECT_EXIT(
        {
            eisagogiki().Show();
            WidgetOf(eisagogiki())->close();
        },
        ::testing::ExitedWithCode(0), "");
}
