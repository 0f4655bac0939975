#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/animation.h"
#include "forms/form.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"
#include "forms/projector_look.h"
#include "forms/qt/focus_ring.h"
#include "mirror/tomes.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Run once per classroom display size, in English and in Greek, each time under an X server of
// that size: no caption drawn on a screen may cover one of its controls or another caption, and
// no two controls may cover each other.
namespace {

struct Box {
    QString what;
    QRectF rect;
    const QWidget* control = nullptr;
};

std::vector<forms::Form*> AllScreens() {
    return {&eisagogiki(), &simianaklasis(), &parastasi(),      &etiketa(),
            &anaklasis(),  &tomes(),         &prosegisisferas()};
}

class Layout : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        forms::SetProjectorLook(GetParam());
        forms::SetMessageBoxHandler([](const forms::Text&) {});
        for (forms::Form* screen : AllScreens())
            screen->SetRecorder(&drawn_[screen]);
    }
    void TearDown() override {
        for (forms::Form* screen : AllScreens())
            screen->SetRecorder(nullptr);
        forms::SetMessageBoxHandler({});
        forms::SetProjectorLook(false);
    }

    // What a screen shows now: the captions drawn since its last Cls and its visible controls.
    std::vector<Box> Captions(forms::Form& screen) const {
        std::vector<Box> captions;
        for (const forms::DrawOp& op :
             OfKind(AfterLastCls(drawn_.at(&screen)), forms::DrawOp::Kind::Print))
            if (const QString text = forms::ToQt(op.text);
                !text.trimmed().isEmpty() && !op.bounds.IsEmpty())
                captions.push_back({text, forms::ToQt(op.bounds)});
        return captions;
    }

    // A label's box may reach into its neighbour's by design; what must stay clear is the text
    // it shows. Other controls are taken whole. Shapes and lines are pictures, not controls.
    static std::vector<Box> Controls(forms::Form& screen) {
        std::vector<Box> controls;
        const QWidget& window = *WidgetOf(screen);
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(&window) || child->isWindow())
                continue;
            const QString name = child->metaObject()->className() + QString(" ") +
                                 child->accessibleName() + child->property("text").toString();
            if (const auto* label = qobject_cast<QLabel*>(child))
                controls.push_back({name, TextBoxOf(*label), child});
            else if (qobject_cast<QAbstractButton*>(child) || qobject_cast<QAbstractSlider*>(child))
                controls.push_back({name, QRectF(child->geometry()), child});
        }
        return controls;
    }

    static QRectF TextBoxOf(const QLabel& label) {
        const int flags = int(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        const QRect inside = label.contentsRect();
        const QRect text = label.fontMetrics().boundingRect(inside, flags, label.text());
        return QRectF(text.translated(label.pos()).intersected(label.geometry()));
    }

    void ExpectNothingCovered(forms::Form& screen) {
        const std::string title = screen.Caption().Utf8();
        ASSERT_TRUE(screen.Visible()) << title;
        const QRectF client(QPointF(0, 0), QSizeF(WidgetOf(screen)->size()));
        const std::vector<Box> captions = Captions(screen);
        const std::vector<Box> controls = Controls(screen);
        const auto expectApart = [&](const Box& a, const Box& b) {
            const QRectF common = a.rect.intersected(b.rect).intersected(client);
            // Controls designed edge to edge may share a pixel after rounding.
            EXPECT_TRUE(common.width() <= 1 || common.height() <= 1)
                << title << ": \"" << a.what.toStdString() << "\" covers \"" << b.what.toStdString()
                << "\" by " << common.width() << "x" << common.height();
        };
        for (std::size_t i = 0; i < captions.size(); ++i) {
            for (const Box& control : controls)
                expectApart(captions[i], control);
            for (std::size_t j = i + 1; j < captions.size(); ++j)
                if (captions[i].rect != captions[j].rect)
                    expectApart(captions[i], captions[j]);
        }
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                expectApart(controls[i], controls[j]);
        // The projector look's ring round the control with the keyboard is drawn above the rest.
        if (const std::optional<Box> ring = FocusRing(screen)) {
            for (const Box& caption : captions)
                expectApart(*ring, caption);
            for (const Box& control : controls)
                if (control.control != ring->control)
                    expectApart(*ring, control);
        }
    }

    static std::optional<Box> FocusRing(forms::Form& screen) {
        const QWidget& window = *WidgetOf(screen);
        const auto* ring =
            window.findChild<QWidget*>(forms::kFocusRingName, Qt::FindDirectChildrenOnly);
        if (!ring || !ring->isVisibleTo(&window))
            return std::nullopt;
        return Box{"focus ring", QRectF(ring->geometry()), window.focusWidget()};
    }

    // In the projector look the control that has the keyboard when a screen opens wears the ring.
    void ExpectRingOnProjector(forms::Form& screen) {
        QApplication::setActiveWindow(WidgetOf(screen));
        EXPECT_EQ(FocusRing(screen).has_value(), GetParam()) << screen.Caption().Utf8();
    }

    std::map<forms::Form*, forms::DrawRecording> drawn_;
};

TEST_P(Layout, Introduction) {
    eisagogiki().Show();
    ExpectRingOnProjector(eisagogiki());
    ExpectNothingCovered(eisagogiki());
    // The ring on each control in turn, as Tab moves it.
    for (const forms::CommandButton* control :
         {eisagogiki().Command1, eisagogiki().Command2, eisagogiki().katoptra}) {
        WidgetOf(control)->setFocus(Qt::TabFocusReason);
        ExpectNothingCovered(eisagogiki());
    }
}

TEST_P(Layout, CurvesScreenWithItsWindows) {
    OpenCurvesWithStartValues();
    ExpectNothingCovered(simianaklasis());
    ExpectNothingCovered(etiketa());
}

TEST_P(Layout, ConcaveMirrorWithTheSchoolTheoryAndTheZoomWindow) {
    OpenMirror(70, 50, 135);
    Anaklasis& mirror = anaklasis();
    QTest::mouseClick(WidgetOf(mirror.Check1), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(mirror.Check2), Qt::LeftButton);
    ExpectNothingCovered(mirror);
    ExpectNothingCovered(tomes());
    ExpectNothingCovered(etiketa());
}

// The caption about Space and Esc, frame after frame of both animations.
TEST_P(Layout, AnimationsWithTheCaptionAboutTheirKeys) {
    forms::FramePauseMilliseconds = 0;
    const auto expectDuring = [this](forms::CommandButton& start, forms::Form& screen) {
        int framesWithCaption = 0;
        QTimer everyFrame;
        everyFrame.callOnTimeout([&] {
            ExpectNothingCovered(screen);
            const std::vector<Box> controls = Controls(screen);
            framesWithCaption += std::any_of(controls.begin(), controls.end(), [](const Box& c) {
                return c.what.contains(
                    QCoreApplication::translate("RunningAnimation", "Space: pause\nEsc: stop"));
            });
        });
        everyFrame.start(0);
        start.Click();
        forms::RunFramesUntilIdle();
        EXPECT_GT(framesWithCaption, 100) << screen.Caption().Utf8();
    };
    OpenMirror(70, 50, 135);
    expectDuring(*anaklasis().Command4, anaklasis());
    OpenCurvesWithStartValues();
    expectDuring(*simianaklasis().Command5, simianaklasis());
}

TEST_P(Layout, CompositeMirrorWithRaysAndParabolas) {
    eisagogiki().Show();
    QTest::mouseClick(WidgetOf(eisagogiki().katoptra), Qt::LeftButton);
    Prosegisisferas& composite = prosegisisferas();
    ExpectRingOnProjector(composite);
    ExpectNothingCovered(composite); // the ring on the INITIAL ANGLE's bar
    composite.HScroll3->SetValue(10);
    QTest::mouseClick(WidgetOf(composite.zeropoint[Prosegisisferas::kFirstMirrorBox]),
                      Qt::LeftButton);
    QTest::mouseClick(WidgetOf(composite.Check1), Qt::LeftButton);
    ExpectNothingCovered(composite);

    // The heading of the mirror check boxes stands right beside the first of them.
    const QRect firstBox =
        WidgetOf(composite.zeropoint[Prosegisisferas::kFirstMirrorBox])->geometry();
    const std::vector<Box> captions = Captions(composite);
    const auto heading = std::find_if(captions.begin(), captions.end(), [](const Box& c) {
        return c.what == forms::ToQt(Prosegisisferas::tr("Show incident and"));
    });
    ASSERT_NE(heading, captions.end());
    EXPECT_NEAR(heading->rect.left(), firstBox.right(), 20);
    EXPECT_NEAR(heading->rect.top(), firstBox.top(), 20);
}

// What the display shows of a window, at its own pixels: a part the toolkit failed to draw stays
// black there however right the window's own picture of itself is.
QImage OnDisplay(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << "the window never showed";
    QCoreApplication::processEvents();
    const QRect place(window.mapToGlobal(QPoint(0, 0)), window.size());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
        .toImage();
}

QRect InPixels(const QRect& rect, const QImage& image) {
    const double ratio = image.devicePixelRatio();
    return QRect(QPoint(qRound(rect.left() * ratio), qRound(rect.top() * ratio)),
                 QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)))
        .intersected(image.rect());
}

bool HasDarkPixel(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                return true;
    return false;
}

// No picture or control of the program is a black block this large: the toolkit's holes are
// whole controls, while the largest black the pictures draw, a point's dot on a 4K display, is
// about twenty pixels across.
bool HasBlackBlock(const QImage& image) {
    constexpr int kSide = 40;
    std::vector<int> blackAbove(image.width(), 0);
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            blackAbove[x] = (image.pixel(x, y) & 0xffffff) == 0 ? blackAbove[x] + 1 : 0;
            run = blackAbove[x] >= kSide ? run + 1 : 0;
            if (run >= kSide)
                return true;
        }
    }
    return false;
}

// Each screen lies whole on the display, each control whole in its screen, every caption fits
// its control, and the display shows it all: every control's text, no black hole. Also run with
// QT_SCALE_FACTOR 2 and 0.5, where a screen laid out for the wrong size runs off the display.
void ExpectWholeOnTheDisplay(forms::Form& screen) {
    const std::string title = screen.Caption().Utf8();
    QWidget& window = *WidgetOf(screen);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(window.frameGeometry()))
        << title;
    const QImage shown = OnDisplay(window);
    EXPECT_FALSE(HasBlackBlock(shown)) << title;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&window) || child->isWindow())
            continue;
        const QString text = child->property("text").toString();
        EXPECT_TRUE(window.rect().contains(child->geometry()))
            << title << ": " << text.toStdString();
        if (text.trimmed().isEmpty() || qobject_cast<QAbstractSlider*>(child))
            continue;
        EXPECT_TRUE(HasDarkPixel(shown, InPixels(child->geometry(), shown)))
            << title << ": \"" << text.toStdString() << "\" is not shown";
        if (const auto* label = qobject_cast<QLabel*>(child)) {
            const QRect inside = label->contentsRect();
            const QRect needed = label->fontMetrics().boundingRect(
                inside, int(label->alignment()) | Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), inside.height() + 1) << title << ": " << text.toStdString();
        }
    }
}

TEST_P(Layout, EveryScreenWholeOnTheDisplay) {
    eisagogiki().Show();
    ExpectWholeOnTheDisplay(eisagogiki());
    OpenMirror(70, 50, 135);
    QTest::mouseClick(WidgetOf(anaklasis().Check1), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(anaklasis().Check2), Qt::LeftButton);
    for (forms::Form* screen :
         std::initializer_list<forms::Form*>{&anaklasis(), &tomes(), &etiketa()})
        ExpectWholeOnTheDisplay(*screen);
    OpenCurvesWithStartValues();
    ExpectWholeOnTheDisplay(simianaklasis());
    eisagogiki().Show();
    QTest::mouseClick(WidgetOf(eisagogiki().katoptra), Qt::LeftButton);
    prosegisisferas().HScroll3->SetValue(10);
    QTest::mouseClick(WidgetOf(prosegisisferas().Check1), Qt::LeftButton);
    ExpectWholeOnTheDisplay(prosegisisferas());
}

INSTANTIATE_TEST_SUITE_P(Looks, Layout, ::testing::Values(false, true),
                         [](const auto& look) { return look.param ? "Projector" : "Designed"; });

} // namespace
