#include "composite_fixture.h"

#include "forms/qt/canvas_pixels.h"
#include "forms/qt/picture_output.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Magnified, as a print enlarges it.
constexpr int kMagnified = 4;

QImage Rasterized(const QString& svgPath) {
    QSvgRenderer svg(svgPath);
    QImage image(svg.viewBoxF().size().toSize() * kMagnified, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           90;
}

// Most of the magnified pixel is of the colour.
bool MostlyOf(const QImage& magnified, int x, int y, QColor color) {
    int of = 0;
    for (int dy = 0; dy < kMagnified; ++dy)
        for (int dx = 0; dx < kMagnified; ++dx)
            of += Near(magnified.pixelColor(x * kMagnified + dx, y * kMagnified + dy), color);
    return 2 * of > kMagnified * kMagnified;
}

// The parabolas are dots close together, which the screen's plain pixels show as a broken
// line; the saved SVG, enlarged as on paper, shows the same dots and gaps, not a solid line.
TEST_F(CompositeScreen, TheSvgParabolasHaveTheScreensGaps) {
    Prosegisisferas& s = screen();
    s.Show();
    QTest::mouseClick(WidgetOf(s.Check1), Qt::LeftButton);
    QTemporaryDir folder;
    const QString path = folder.filePath("parabolas.svg");
    QString reason;
    ASSERT_TRUE(forms::WritePicture(s, path, reason)) << reason.toStdString();
    const QImage shown = forms::qt::ScreenImage(s);
    ASSERT_EQ(shown.devicePixelRatio(), 1);
    const QImage saved = Rasterized(path);
    const QColor orange(255, 128, 0);
    int orangeShown = 0, gapsFilled = 0, dotsLost = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool onScreen = shown.pixelColor(x, y) == orange;
            const bool inSvg = MostlyOf(saved, x, y, orange);
            orangeShown += onScreen;
            gapsFilled += inSvg && !onScreen;
            dotsLost += onScreen && !inSvg;
        }
    ASSERT_GT(orangeShown, 200);
    EXPECT_LT(gapsFilled, orangeShown / 50);
    EXPECT_LT(dotsLost, orangeShown / 50);
}

} // namespace
