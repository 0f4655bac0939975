#include "forms/qt/dot_sprites.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

// Smooth dots wider than a pixel are copied on from pictures made for their centre to within an
// eighth of a pixel: they must look as the painter draws them where they are.
namespace {

struct Dots {
    const char* name;
    double width;
    QColor colour;
    double pixelRatio;
};

std::vector<QPointF> Centres() {
    std::vector<QPointF> centres;
    for (int k = 0; k < 40; ++k)
        centres.emplace_back(6.13 + 4.71 * k, 10 + 30 * std::abs(std::sin(k * 0.37)) + k * 0.029);
    centres.emplace_back(-1.2, 20.5); // partly off the picture
    return centres;
}

QImage Blank(double pixelRatio) {
    QImage image(int(200 * pixelRatio), int(60 * pixelRatio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    return image;
}

QPen PenOf(const Dots& dots) { return QPen(dots.colour, dots.width, Qt::SolidLine, Qt::RoundCap); }

QImage ByThePainter(const Dots& dots) {
    QImage image = Blank(dots.pixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(PenOf(dots));
    for (const QPointF& centre : Centres())
        painter.drawPoint(centre);
    return image;
}

QImage FromPictures(const Dots& dots) {
    QImage image = Blank(dots.pixelRatio);
    forms::qt::DotSprites sprites;
    const std::vector<QPointF> centres = Centres();
    sprites.Prepare(PenOf(dots), centres, dots.pixelRatio);
    QPainter painter(&image);
    sprites.Draw(painter, PenOf(dots), centres);
    return image;
}

int LargestChannelApart(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

class DotSpritesTest : public ::testing::TestWithParam<Dots> {};

// An eighth of a pixel moves a dot's rim by as much of a pixel's coverage; a dot in the wrong
// place, of the wrong size or colour differs by far more.
TEST_P(DotSpritesTest, LookAsThePainterDrawsTheDots) {
    ASSERT_TRUE(forms::qt::DotSprites::Serve(PenOf(GetParam()), true, GetParam().pixelRatio));
    EXPECT_LE(LargestChannelApart(ByThePainter(GetParam()), FromPictures(GetParam())), 64);
}

INSTANTIATE_TEST_SUITE_P(
    PensAndDensities, DotSpritesTest,
    ::testing::Values(Dots{"TwoPixelsRed", 2, QColor(255, 0, 0), 1},
                      Dots{"ThreePixelsBlue", 3, QColor(0, 0, 200), 1},
                      Dots{"ProjectorPointsGreen", 8, QColor(0, 160, 0), 1},
                      Dots{"TwoPixelsAtDoubleDensity", 2, QColor(90, 90, 90), 2},
                      Dots{"ProjectorPointsAtDoubleDensity", 8, QColor(255, 0, 0), 2}),
    [](const auto& info) { return info.param.name; });

// A drawing with dots in many colours makes more pictures than are kept between drawings: each
// stays until it is drawn, and a dot without a picture is drawn by the painter.
TEST(DotSprites, EveryDotOfADrawingIsDrawnHoweverManyPicturesItNeeds) {
    const Dots first{"", 8, QColor(255, 0, 0), 1};
    const std::vector<QPointF> centres = Centres();
    forms::qt::DotSprites sprites;
    sprites.Bound();
    for (int shade = 0; shade < 40; ++shade)
        sprites.Prepare(QPen(QColor(0, 0, shade), 8, Qt::SolidLine, Qt::RoundCap), centres, 1);
    sprites.Prepare(PenOf(first), centres, 1);
    QImage image = Blank(1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing); // as for every smooth drawing
    sprites.Draw(painter, PenOf(first), centres);
    const Dots unprepared{"", 3, QColor(0, 128, 0), 1};
    sprites.Draw(painter, PenOf(unprepared), centres);
    painter.end();
    QImage expected = Blank(1);
    QPainter byHand(&expected);
    byHand.setRenderHint(QPainter::Antialiasing);
    for (const Dots& dots : {first, unprepared}) {
        byHand.setPen(PenOf(dots));
        for (const QPointF& centre : centres)
            byHand.drawPoint(centre);
    }
    byHand.end();
    EXPECT_LE(LargestChannelApart(expected, image), 64);
}

// Elsewhere the painter strokes them: a picture between device pixels would be resampled.
TEST(DotSprites, ServeOnlySmoothRoundDotsWiderThanAPixelAtWholeDensities) {
    const QPen round(Qt::red, 2, Qt::SolidLine, Qt::RoundCap);
    EXPECT_TRUE(forms::qt::DotSprites::Serve(round, true, 3));
    EXPECT_FALSE(forms::qt::DotSprites::Serve(round, false, 1));
    EXPECT_FALSE(forms::qt::DotSprites::Serve(round, true, 1.5));
    EXPECT_FALSE(
        forms::qt::DotSprites::Serve(QPen(Qt::red, 1, Qt::SolidLine, Qt::RoundCap), true, 1));
    EXPECT_FALSE(
        forms::qt::DotSprites::Serve(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap), true, 1));
}

} // namespace
