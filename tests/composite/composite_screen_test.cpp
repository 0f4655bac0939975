#include "composite_fixture.h"

#include "forms/projector_look.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"
#include "introduction/eisagogiki.h"
#include "tests/support/close_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <optional>
#include <string>

namespace {

forms::Text printedAfter(const forms::DrawRecording& ops, const forms::Text& text) {
    for (auto op = ops.begin(); op != ops.end(); ++op)
        if (op->kind == forms::DrawOp::Kind::Print && op->text == text && op + 1 != ops.end())
            return (op + 1)->text;
    return {};
}

} // namespace

// Load shows what a screen created afresh holds, whatever earlier tests did to the shared one.
TEST(CompositeScreenLoad, LabelsShowTheDesignedValuesWithTheirOwnSpelling) {
    CloseAndDelete(prosegisisferas());
    Prosegisisferas& s = prosegisisferas();
    EXPECT_EQ(s.Label1->Caption().Utf8(), "INITIAL ANGLE= 73.0");
    EXPECT_EQ(s.Label2->Caption().Utf8(), "Initial Angle of the mirrors = 10.0");
    EXPECT_EQ(s.Label3->Caption().Utf8(), "Maximum number of mirrors=1");
    EXPECT_TRUE(s.Option2->Checked());
    EXPECT_FALSE(s.Option1->Checked());
    EXPECT_EQ(WidgetOf(s.zeropoint[10])->text(), "first mirror");
    EXPECT_EQ(WidgetOf(s.zeropoint[6])->text(), "eight mirror");
    EXPECT_EQ(WidgetOf(s.zeropoint[9])->text(), "eleventh mirror");
}

TEST_F(CompositeScreen, LabelsAfterEachChange) {
    struct Case {
        forms::ScrollBar* Prosegisisferas::*bar;
        int value;
        forms::Label* Prosegisisferas::*label;
        std::string text;
    };
    const Case cases[] = {
        {&Prosegisisferas::HScroll2, 12, &Prosegisisferas::Label2,
         "Initial Angle of the mirrors= 12.0"},
        {&Prosegisisferas::HScroll1, 40, &Prosegisisferas::Label1, "INITIAL ANGLE= 40.0"},
        {&Prosegisisferas::HScroll3, 10, &Prosegisisferas::Label3, "Maximum number of mirrors=10"},
    };
    for (const Case& c : cases) {
        (screen().*c.bar)->SetValue(c.value);
        EXPECT_EQ((screen().*c.label)->Caption().Utf8(), c.text);
    }
    EXPECT_EQ(geometry::TheScene().initialAngle, 40);
    const geometry::CompositeMirror& chain = TheCompositeMirror();
    EXPECT_EQ(chain.radiusAngle, 40);
    EXPECT_EQ(chain.mirrorAngle, 12);
    EXPECT_EQ(chain.maxMirrors, 10);
}

TEST_F(CompositeScreen, CheckBoxesShowExactlyTheBuiltMirrors) {
    struct Case {
        bool toLeft;
        int initialAngle;
        int maximum;
        int visibleLaterBoxes;
    };
    const Case cases[] = {{false, 73, 1, 0},
                          {false, 73, 10, 5},
                          {true, 73, 10, 9},
                          {false, 60, 10, 3},
                          {true, 73, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.initialAngle << " max " << c.maximum);
        (c.toLeft ? screen().Option1 : screen().Option2)->Click();
        screen().HScroll1->SetValue(c.initialAngle);
        screen().HScroll3->SetValue(c.maximum);
        EXPECT_EQ(screen().Label3->Caption().Utf8(),
                  "Maximum number of mirrors=" + std::to_string(c.maximum));
        for (int k = 0; k < Prosegisisferas::kFirstMirrorBox; ++k)
            EXPECT_EQ(screen().zeropoint[k]->Visible(), k < c.visibleLaterBoxes) << k;
        EXPECT_TRUE(screen().zeropoint[10]->Visible());
    }
}

// Ten mirrors to the left with the first mirror's rays: its rays and the mirrors' circles run
// across the column of check boxes, in both looks, and pass behind it.
TEST_F(CompositeScreen, RaysAndCirclesPassBehindTheMirrorCheckBoxes) {
    screen().Show();
    screen().Option1->Click();
    screen().HScroll3->SetValue(10);
    QTest::mouseClick(WidgetOf(screen().zeropoint[Prosegisisferas::kFirstMirrorBox]),
                      Qt::LeftButton);
    for (const bool projector : {false, true}) {
        forms::SetProjectorLook(projector);
        const QImage shown = WidgetOf(screen())->grab().toImage();
        for (const forms::CheckBox* control : screen().zeropoint) {
            if (!control->Visible())
                continue;
            const QCheckBox* box = WidgetOf(control);
            // The caption's side of the box, inside the marks of the keyboard focus.
            const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
            const int focusMarks = 6;
            const QRect caption =
                box->geometry().adjusted(indicator, focusMarks, -focusMarks, -focusMarks);
            int drawnOver = 0;
            for (int y = caption.top(); y <= caption.bottom(); ++y)
                for (int x = caption.left(); x <= caption.right(); ++x)
                    // The rays are red, the circles green or blue; a caption is black on white.
                    drawnOver += shown.pixelColor(x, y).saturation() > 100;
            EXPECT_EQ(drawnOver, 0) << box->text().toStdString() << (projector ? " projector" : "");
        }
    }
    forms::SetProjectorLook(false);
}

TEST_F(CompositeScreen, AHiddenCheckBoxKeepsItsValueAndItsRaysComeBack) {
    const auto redLines = [this] {
        return LinesIn(AfterLastCls(drawn), forms::RGB(255, 0, 0)).size();
    };
    screen().HScroll3->SetValue(2);
    screen().zeropoint[0]->SetValue(1);
    EXPECT_EQ(redLines(), 100u); // incident and reflected ray of each of 50
    screen().HScroll3->SetValue(1);
    EXPECT_FALSE(screen().zeropoint[0]->Visible());
    EXPECT_EQ(screen().zeropoint[0]->Value(), 1);
    EXPECT_EQ(redLines(), 0u);
    screen().HScroll3->SetValue(2);
    EXPECT_EQ(redLines(), 100u);
}

TEST_F(CompositeScreen, TooLargeAnAngleIsLoweredWithOneMessage) {
    struct Case {
        int mirrorAngle, initialAngle;
        int settledAngle;
        int messages;
    };
    const Case cases[] = {{11, 79, 78, 1}, {12, 78, 77, 1}, {12, 79, 79, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.initialAngle << "/" << c.mirrorAngle);
        screen().HScroll1->SetValue(60);
        screen().HScroll2->SetValue(c.mirrorAngle);
        messages.clear();
        drawn.clear();
        screen().HScroll1->SetValue(c.initialAngle);
        EXPECT_EQ(messages.size(), c.messages);
        if (c.messages > 0) {
            EXPECT_EQ(messages.front(), "Try a smaller angle");
        }
        EXPECT_EQ(screen().HScroll1->Value(), c.settledAngle);
        EXPECT_EQ(TheCompositeMirror().radiusAngle, c.settledAngle);
        EXPECT_EQ(geometry::TheScene().initialAngle, c.settledAngle);
        EXPECT_EQ(screen().Label1->Caption().Utf8(),
                  "INITIAL ANGLE= " + std::to_string(c.settledAngle) + ".0");
        // The picture left on the screen is that of the settled angle.
        const double e = 25 / (2 * std::cos(M_PI * (c.settledAngle + c.mirrorAngle) / 180));
        for (const forms::DrawRecording& ops : {drawn, AfterLastCls(drawn)}) {
            const std::optional<forms::DrawOp> label = LastPrint(ops, "E");
            ASSERT_TRUE(label);
            EXPECT_NEAR(label->x1, e, 1e-6 * std::abs(e));
        }
    }
}

TEST_F(CompositeScreen, EveryControlRebuildsFromACleanSurface) {
    Prosegisisferas& s = screen();
    const std::function<void()> changes[] = {
        [&] { s.HScroll1->SetValue(70); },
        [&] { s.HScroll2->SetValue(8); },
        [&] { s.HScroll3->SetValue(3); },
        [&] { s.Option1->Click(); },
        [&] { s.Option2->Click(); },
        [&] { WidgetOf(s.Check1)->click(); },
        [&] { WidgetOf(s.zeropoint[10])->click(); },
        [&] { WidgetOf(s.zeropoint[3])->click(); },
    };
    for (const auto& change : changes) {
        drawn.clear();
        change();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front().kind, forms::DrawOp::Kind::Cls);
        EXPECT_EQ(printedAfter(drawn, "Show incident and"), "reflected rays from:");
    }
}

TEST_F(CompositeScreen, IntroductionOpensItCoveringTheDisplayAndGetsItBack) {
    eisagogiki().Show();
    eisagogiki().katoptra->Click();
    Prosegisisferas& s = screen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(s)));
    EXPECT_EQ(WidgetOf(s)->frameGeometry(), QGuiApplication::primaryScreen()->geometry());
    // One unit is as long across as up.
    const forms::Point2 origin = s.ToPixel(0, 0);
    const forms::Point2 corner = s.ToPixel(10, 10);
    EXPECT_NEAR(corner.x - origin.x, origin.y - corner.y, 0.01);
    EXPECT_NEAR(s.ScaleLeft(), -50, 1e-9);
    EXPECT_NEAR(s.ScaleTop(), 62.5, 1e-9);
    EXPECT_NEAR(s.ScaleHeight(), -125, 1e-9);

    s.HScroll2->SetValue(7);
    s.Command1->Click();
    EXPECT_FALSE(s.Visible());
    EXPECT_TRUE(eisagogiki().Visible());
    eisagogiki().katoptra->Click();
    EXPECT_TRUE(s.Visible());
    EXPECT_EQ(s.HScroll2->Value(), 7);
    // Reopening draws over the kept picture: no clearing on that path.
    EXPECT_EQ(OfKind(drawn, forms::DrawOp::Kind::Cls).size(), 1u);
}

TEST(CompositeScreenDeathTest, EndEndsTheProgramWithCodeZero) {
    EXPECT_EXIT(prosegisisferas().Command2->Click(), ::testing::ExitedWithCode(0), "");
}
