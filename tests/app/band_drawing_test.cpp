#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/qt/pending_drawing.h"
#include "forms/qt/qt_types.h"
#include "tests/app/pictures_in_both_looks.h"
#include "tests/support/widgets.h"

#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <vector>

// Lines and points drawn on two cores, each in its own band of the picture, must give the very
// pixels that one painter gives, in both looks and on the heaviest pictures.
namespace {

using forms::qt::PendingDrawing;

// Mirrors to the left, ten of them, every mirror's rays and the parabolas: the most lines any
// screen draws.
void OpenCompositeAtItsHeaviest() {
    OpenCompositeWithRaysAndParabolas();
    Prosegisisferas& composite = prosegisisferas();
    QTest::mouseClick(WidgetOf(composite.Option1), Qt::LeftButton);
    for (forms::CheckBox* box : composite.zeropoint)
        if (box->Value() == 0)
            QTest::mouseClick(WidgetOf(box), Qt::LeftButton);
}

struct InLook {
    Picture picture;
    bool projector;
};

// The pictures with enough lines to be drawn in bands: the lighter ones are drawn by one painter.
std::vector<InLook> PicturesToCompare() {
    const Picture& mirror = Pictures()[1];
    const Picture& composite = Pictures()[2];
    const Picture heaviest{"CompositeAtItsHeaviest", OpenCompositeAtItsHeaviest,
                           [] { return std::vector<forms::Form*>{&prosegisisferas()}; }};
    return {
        {mirror, true}, {composite, false}, {composite, true}, {heaviest, false}, {heaviest, true}};
}

std::map<forms::Form*, QImage> DrawnAgain(const Picture& picture) {
    std::map<forms::Form*, QImage> images;
    for (forms::Form* surface : picture.surfaces()) {
        surface->RedrawInLook();
        images[surface] = forms::qt::ScreenImage(*surface).copy();
    }
    return images;
}

int PixelsApart(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

class BandDrawing : public ::testing::TestWithParam<InLook> {
  protected:
    void TearDown() override {
        PendingDrawing::SetBandsAllowed(true);
        forms::SetProjectorLook(false);
    }
};

TEST_P(BandDrawing, GivesThePixelsOfOnePainter) {
    const auto& [picture, projector] = GetParam();
    forms::SetProjectorLook(projector);
    picture.open();
    const long runsBefore = PendingDrawing::RunsDrawnInBands();
    const auto inBands = DrawnAgain(picture);
    EXPECT_GT(PendingDrawing::RunsDrawnInBands(), runsBefore) << "nothing was drawn in bands";
    PendingDrawing::SetBandsAllowed(false);
    const auto byOnePainter = DrawnAgain(picture);
    for (const auto& [surface, image] : byOnePainter)
        EXPECT_EQ(PixelsApart(inBands.at(surface), image), 0)
            << forms::ToQt(surface->Caption()).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pictures, BandDrawing, ::testing::ValuesIn(PicturesToCompare()),
                         [](const auto& info) {
                             return info.param.picture.name +
                                    (info.param.projector ? "InTheProjectorLook" : "AsDesigned");
                         });

} // namespace
