#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "explain/explananaklasis.h"
#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/qt/qt_types.h"
#include "mirror/tomes.h"
#include "tests/app/pictures_in_both_looks.h"
#include "tests/support/recording.h"
#include "tests/support/test_form.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The projector look draws the same pictures with other pens: every operation of the designed
// picture comes back, wider and in colours a projector shows, and nothing else changes.
namespace {

using forms::DrawOp;
using forms::DrawRecording;

// What each surface shows after opening the picture in a look, drawn operations only.
// The picture is opened once before it is recorded: a first opening draws on windows not yet
// shown, and what it draws there is recorded but never reaches the screen.
std::map<forms::Form*, DrawRecording> Drawn(const Picture& picture, bool projector) {
    forms::SetProjectorLook(projector);
    picture.open();
    std::map<forms::Form*, DrawRecording> drawn;
    {
        const std::vector<forms::Form*> surfaces = picture.surfaces();
        for (forms::Form* surface : surfaces)
            surface->SetRecorder(&drawn[surface]);
        picture.open();
        for (forms::Form* surface : surfaces)
            surface->SetRecorder(nullptr);
    }
    for (auto& [surface, ops] : drawn) {
        ops = AfterLastCls(ops);
        std::erase_if(ops, [](const DrawOp& op) { return op.projectorOnly; });
    }
    forms::SetProjectorLook(false);
    return drawn;
}

class ProjectorLook : public ::testing::TestWithParam<Picture> {};

TEST_P(ProjectorLook, SamePictureWithWiderLinesLargerPointsAndColoursOfContrast) {
    const auto designed = Drawn(GetParam(), false);
    const auto projected = Drawn(GetParam(), true);
    for (const auto& [surface, ops] : designed) {
        const forms::Color background = surface->BackColor();
        const DrawRecording& big = projected.at(surface);
        ASSERT_EQ(big.size(), ops.size()) << forms::ToQt(surface->Caption()).toStdString();
        for (std::size_t i = 0; i < ops.size(); ++i) {
            const DrawOp& was = ops[i];
            const DrawOp& is = big[i];
            SCOPED_TRACE(forms::ToQt(surface->Caption()).toStdString() + " operation " +
                         std::to_string(i));
            ASSERT_EQ(is.kind, was.kind);
            if (was.kind == DrawOp::Kind::Cls)
                continue;
            EXPECT_GE(forms::ContrastRatio(is.color, background), forms::kProjectorContrast);
            if (forms::ContrastRatio(was.color, background) >= forms::kProjectorContrast) {
                EXPECT_EQ(is.color, was.color);
            } else if (forms::ToQt(was.color).hsvSaturation() > 0) {
                EXPECT_NEAR(forms::ToQt(is.color).hsvHue(), forms::ToQt(was.color).hsvHue(), 2);
            }
            if (was.kind == DrawOp::Kind::Print)
                continue;
            EXPECT_DOUBLE_EQ(is.x1, was.x1);
            EXPECT_DOUBLE_EQ(is.y1, was.y1);
            if (was.kind == DrawOp::Kind::Spot)
                EXPECT_GE(is.width, forms::kProjectorPointPixels);
            else
                EXPECT_EQ(is.width, 2 * was.width);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ProjectorLook, ::testing::ValuesIn(Pictures()),
                         [](const auto& picture) { return picture.param.name; });

// The designed pictures keep their pale colours and thin lines; that is what the look is for.
TEST(DesignedLook, KeepsItsPaleColoursAndThinLines) {
    const auto drawn = Drawn(Pictures()[1], false);
    const DrawRecording& mirror = drawn.at(&anaklasis());
    const auto yellow = OfKind(mirror, DrawOp::Kind::Spot);
    ASSERT_FALSE(yellow.empty());
    EXPECT_EQ(yellow.front().color, forms::RGB(255, 255, 0));
    EXPECT_LT(yellow.front().width, forms::kProjectorPointPixels);
    EXPECT_FALSE(LinesIn(mirror, forms::kBlack).empty());
    EXPECT_EQ(LinesIn(mirror, forms::kBlack).front().width, 1);
}

// Viénot, Brettel and Mollon's simulation of the two red-green colour blindnesses, in linear
// light: what matters then is the lightness that is left.
double SimulatedLuminance(forms::Color color, double redShare, double greenShare) {
    const QColor c = forms::ToQt(color);
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double yellowish = redShare * linear(c.redF()) + greenShare * linear(c.greenF());
    return (0.2126 + 0.7152) * yellowish + 0.0722 * linear(c.blueF());
}

TEST(ProjectorColours, RedAndGreenCurvesDifferInLightnessForRedGreenColourBlindViewers) {
    forms::SetProjectorLook(true);
    const forms::Color red = forms::ColorInLook(forms::RGB(255, 0, 0), forms::kWhite);
    const forms::Color green = forms::ColorInLook(forms::RGB(0, 255, 0), forms::kWhite);
    forms::SetProjectorLook(false);
    const struct {
        const char* name;
        double redShare, greenShare;
    } viewers[] = {{"protanope", 0.11238, 0.88762}, {"deuteranope", 0.29275, 0.70725}};
    for (const auto& viewer : viewers) {
        const double a = SimulatedLuminance(red, viewer.redShare, viewer.greenShare);
        const double b = SimulatedLuminance(green, viewer.redShare, viewer.greenShare);
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 1.4) << viewer.name;
    }
}

// F5 from the keyboard on any screen switches the look of every picture and back, exactly.
TEST(ProjectorKey, F5SwitchesEveryPictureAndBack) {
    OpenMirror(70, 50, 135);
    Anaklasis& mirror = anaklasis();
    const QImage designedMirror = forms::qt::ScreenImage(mirror).copy();
    const QImage designedDiagram = forms::qt::ScreenImage(parastasi()).copy();
    QWidget* focused = WidgetOf(mirror)->focusWidget();
    ASSERT_NE(focused, nullptr);

    QTest::keyClick(focused, Qt::Key_F5);
    EXPECT_TRUE(forms::ProjectorLook());
    EXPECT_NE(forms::qt::ScreenImage(mirror), designedMirror);
    EXPECT_NE(forms::qt::ScreenImage(parastasi()), designedDiagram);

    QTest::keyClick(focused, Qt::Key_F5);
    EXPECT_FALSE(forms::ProjectorLook());
    EXPECT_EQ(forms::qt::ScreenImage(mirror), designedMirror);
    EXPECT_EQ(forms::qt::ScreenImage(parastasi()), designedDiagram);
}

// F5 works wherever the keyboard is: on the controls of every kind of screen and in the
// explanations' read-only text.
TEST(ProjectorKey, F5WorksOnEveryScreen) {
    const std::vector<std::pair<std::string, std::function<forms::Form&()>>> screens{
        {"introduction",
         [] {
             eisagogiki().Show();
             return std::ref(eisagogiki());
         }},
        {"curves",
         [] {
             OpenCurvesWithStartValues();
             return std::ref<forms::Form>(simianaklasis());
         }},
        {"mirror",
         [] {
             OpenMirror(70, 50, 135);
             return std::ref<forms::Form>(anaklasis());
         }},
        {"explanations",
         [] {
             OpenMirror(70, 50, 135);
             QTest::mouseClick(WidgetOf(anaklasis().Command3), Qt::LeftButton);
             return std::ref<forms::Form>(EXPLANANAKLASIS());
         }},
        {"composite",
         [] {
             OpenCompositeWithRaysAndParabolas();
             return std::ref<forms::Form>(prosegisisferas());
         }},
    };
    for (const auto& [name, open] : screens) {
        forms::Form& screen = open();
        QWidget* focused = WidgetOf(screen)->focusWidget();
        ASSERT_NE(focused, nullptr) << name;
        QTest::keyClick(focused, Qt::Key_F5);
        EXPECT_TRUE(forms::ProjectorLook()) << name;
        QTest::keyClick(focused, Qt::Key_F5);
        EXPECT_FALSE(forms::ProjectorLook()) << name;
        // Esc would close it, but would end the program if the mirror screen still had the
        // keyboard; closing it is not what this test is about.
        if (&screen == &EXPLANANAKLASIS())
            screen.Hide();
    }
    QTest::mouseClick(WidgetOf(prosegisisferas().Command1),
                      Qt::LeftButton); // back to the introduction
}

// Tab moves the ring with the keyboard; in the designed look there is none.
TEST(ProjectorKey, ThickRingFollowsTheKeyboardFocus) {
    OpenMirror(70, 50, 135);
    Anaklasis& mirror = anaklasis();
    // The ring follows the keyboard, which only the active window has; whether the window manager
    // has given it yet after a run of earlier tests is not what this test is about.
    QApplication::setActiveWindow(WidgetOf(mirror));
    // The ring reaches out where there is room and over the control's edge where a neighbour
    // leaves none: at the top-left corner one of these two pixels is on it.
    const auto ringAround = [&](QWidget* control) {
        const QImage shot = WidgetOf(mirror)->grab().toImage();
        const QPoint corner = control->geometry().topLeft();
        const QColor ring(0, 0, 160);
        return shot.pixelColor(corner - QPoint(2, 2)) == ring ||
               shot.pixelColor(corner + QPoint(1, 1)) == ring;
    };
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(ringAround(first));
    QTest::keyClick(first, Qt::Key_F5);
    EXPECT_TRUE(ringAround(first));
    QTest::keyClick(first, Qt::Key_Tab);
    QWidget* second = QApplication::focusWidget();
    ASSERT_NE(second, first);
    EXPECT_TRUE(ringAround(second));
    QTest::keyClick(second, Qt::Key_F5);
    EXPECT_FALSE(ringAround(second));
}

// A text grown for the projector that would run into the next one is drawn only as large as
// keeps them apart.
TEST(ProjectorText, GrowsOnlyAsFarAsItStaysClearOfTheNextText) {
    TestForm form(300, 200);
    WidgetOf(form)->show();
    form.AutoRedraw = true;
    const double designedHeight = form.TextBox(0, 0, "A").height;
    forms::SetProjectorLook(true);
    const double grownHeight = form.TextBox(0, 0, "A").height;
    DrawRecording ops;
    form.SetRecorder(&ops);
    form.PrintAt(0, 0, "alone at the top");
    form.PrintAt(0, 1000, "first of two lines");
    // Room below the first line for it to grow by a quarter, in twips.
    form.PrintAt(0, 1000 + 15 * 1.25 * designedHeight, "second of two lines");
    form.SetRecorder(nullptr);
    forms::SetProjectorLook(false);

    const auto texts = OfKind(AfterLastCls(ops), DrawOp::Kind::Print);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_GT(texts[1].bounds.height, designedHeight + 1);
    EXPECT_LT(texts[1].bounds.height, grownHeight);
    EXPECT_LE(texts[1].bounds.Bottom(), texts[2].bounds.top + 1);
}

} // namespace
