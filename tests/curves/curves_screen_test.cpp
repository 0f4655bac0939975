#include "app/forms/screen_metrics.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "geometry/scene.h"
#include "tests/mirror/start_values.h"

#include <gtest/gtest.h>

namespace {

TEST(CurvesScreen, HowManyPointsShowsTheCurvesWithItsTwoWindows) {
    OpenCurvesWithStartValues();
    EXPECT_TRUE(simianaklasis().isVisible());
    EXPECT_TRUE(parastasi().isVisible());
    EXPECT_TRUE(etiketa().isVisible());
    EXPECT_EQ(geometry::TheScene().curveLast, 271);
    EXPECT_EQ(simianaklasis().Command2->text(), "Total number of point");
}

TEST(CurvesScreen, TotalNumberOfPointOpensTheMirrorWithTheDiagramBesideIt) {
    OpenCurvesWithStartValues();
    simianaklasis().Command2->click();
    Anaklasis& mirror = anaklasis();
    EXPECT_TRUE(mirror.isVisible());
    EXPECT_FALSE(simianaklasis().isVisible());
    EXPECT_TRUE(parastasi().isVisible());
    EXPECT_TRUE(etiketa().isVisible());
    EXPECT_FALSE(parastasi().Line3.Visible());
    EXPECT_NEAR(parastasi().Left(), mirror.Width(), forms::TwipsPerPixel());
    EXPECT_NEAR(etiketa().Left(), mirror.Width(), forms::TwipsPerPixel());
    EXPECT_TRUE(simianaklasis().Shape2->isVisibleTo(&simianaklasis()));
    EXPECT_TRUE(simianaklasis().Shape3->isVisibleTo(&simianaklasis()));
    EXPECT_EQ(geometry::TheScene().pointCount, 2);
}

TEST(CurvesScreen, BackHidesTheDrawingWindowButNotTheLegend) {
    OpenCurvesWithStartValues();
    simianaklasis().Command3->click();
    EXPECT_FALSE(simianaklasis().isVisible());
    EXPECT_FALSE(parastasi().isVisible());
    EXPECT_TRUE(etiketa().isVisible());
    EXPECT_TRUE(eisagogiki().isVisible());
}

TEST(CurvesScreenDeathTest, EndEndsTheProgram) {
    EXPECT_EXIT(
        {
            OpenCurvesWithStartValues();
            simianaklasis().Command4->click();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
