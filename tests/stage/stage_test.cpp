// The screens on a stage: one window that holds them all. Each screen stands on it at its
// designed rectangle, laid out as on a display of the stage's size, and answers the mouse and the
// keys as it does as a window. Clicks and keys go to the stage's window at a place on it, so that
// they reach whatever the user would hit there, and only what is in front.

#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/simianaklasis.h"
#include "explain/explananaklasis.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/stage.h"
#include "forms/qt/title_strip.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "tests/e2e/desktop.h"
#include "tests/support/user_input.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Twips rounded to pixels, on each edge.
constexpr int kTolerance = 2;
constexpr int kPatience = 3000; // milliseconds

// ctest runs the suite on stages of two sizes, each a little away from the display's corner.
QRect StageArea() {
    const QList<QByteArray> size = qgetenv("STAGE_SIZE").split('x');
    if (size.size() != 2)
        return {23, 17, 1280, 720};
    return {23, 17, size[0].toInt(), size[1].toInt()};
}

// The stage is chosen once, before any screen exists.
class OnAStage : public ::testing::Environment {
  public:
    void SetUp() override {
        forms::UseStage(StageArea());
        forms::TheStage()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forms::TheStage()));
    }
};

[[maybe_unused]] ::testing::Environment* const kStage =
    ::testing::AddGlobalTestEnvironment(new OnAStage);

QWidget& Stage() { return *forms::TheStage(); }

void ClickAt(QPoint onStage, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Stage().windowHandle(), button, {}, onStage);
}

void Click(QAbstractButton& button) { ClickAt(button.mapTo(&Stage(), user_input::AimAt(button))); }

void Press(Qt::Key key) { QTest::keyClick(Stage().windowHandle(), key); }

forms::TitleStrip* StripOf(const forms::Form& form) {
    for (auto* strip : Stage().findChildren<forms::TitleStrip*>(Qt::FindDirectChildrenOnly))
        if (strip->OwnForm() == WidgetOf(form) && strip->isVisible())
            return strip;
    return nullptr;
}

QAbstractButton& CloseButtonOf(const forms::Form& form) {
    forms::TitleStrip* strip = StripOf(form);
    EXPECT_NE(strip, nullptr) << form.Caption().Utf8() << " has no title strip";
    return *strip->findChild<QAbstractButton*>();
}

// A form as the stage shows it: its caption, and its rectangle with the title strip over it.
struct Shown {
    QString title;
    QRect outer;
    bool titled;
};

// Every form the stage shows, from the back to the front.
std::vector<Shown> ShownForms() {
    std::vector<Shown> shown;
    for (QObject* part : Stage().children())
        if (const forms::Form* form = forms::qt::FormOf(part); form && form->Visible()) {
            const forms::TitleStrip* strip = StripOf(*form);
            const QRect place = WidgetOf(form)->geometry();
            shown.push_back({forms::ToQt(form->Caption()),
                             strip ? place.united(strip->geometry()) : place, strip != nullptr});
        }
    return shown;
}

bool Near(const QRect& shown, const QRectF& designed) {
    return std::abs(shown.left() - designed.left()) <= kTolerance &&
           std::abs(shown.top() - designed.top()) <= kTolerance &&
           std::abs(shown.left() + shown.width() - designed.right()) <= kTolerance &&
           std::abs(shown.top() + shown.height() - designed.bottom()) <= kTolerance;
}

std::string Describe(const QRectF& r) {
    return QString("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The drawing window has no caption; a window system names it after the program.
QString CaptionOf(const e2e::DesignedWindow& window) {
    return window.title == e2e::kDrawingWindowName ? QString() : window.title;
}

// The main screens of the mirror problems and the drawing window are borderless.
bool Titled(const QString& caption) {
    return caption != "CONCAVE MIRROR" && caption != "Verantes's Algorithm" && !caption.isEmpty();
}

// Each window where it is designed on a display of the stage's size, with a title strip where a
// window manager would give it a title bar, in front of those it is designed to stand in front
// of; and nothing cut off by the stage's edges.
void ExpectDesignedLayout(const std::vector<e2e::DesignedWindow>& designed) {
    const std::vector<Shown> shown = ShownForms();
    std::vector<std::ptrdiff_t> depth;
    for (const e2e::DesignedWindow& window : designed) {
        const auto form = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) {
            return s.title == CaptionOf(window);
        });
        ASSERT_NE(form, shown.end()) << window.title.toStdString() << " is not shown";
        EXPECT_TRUE(Near(form->outer, window.outer))
            << window.title.toStdString() << " at " << Describe(form->outer) << ", designed at "
            << Describe(window.outer);
        EXPECT_EQ(form->titled, Titled(form->title)) << window.title.toStdString();
        depth.push_back(form - shown.begin());
    }
    for (std::size_t back = 0; back < designed.size(); ++back)
        for (std::size_t front = back + 1; front < designed.size(); ++front)
            if (designed[back].outer.intersects(designed[front].outer)) {
                EXPECT_LT(depth[back], depth[front])
                    << designed[front].title.toStdString() << " behind "
                    << designed[back].title.toStdString();
            }
    for (const Shown& form : shown)
        EXPECT_TRUE(Stage().rect().contains(form.outer))
            << form.title.toStdString() << " cut off at " << Describe(form.outer);
}

bool HasKeyboard(const QWidget& widget) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

void ExpectKeyboardIn(const QWidget& widget) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return HasKeyboard(widget); }, kPatience))
        << "the keyboard is on "
        << (QApplication::focusWidget()
                ? QApplication::focusWidget()->objectName().toStdString() + " in " +
                      forms::WindowOf(*QApplication::focusWidget())->windowTitle().toStdString()
                : std::string("nothing"));
}

// Every test starts from the introduction alone, as the program does, with the mirror screen's
// check boxes clear.
void StartAtTheIntroduction() {
    anaklasis().Check2->SetValue(0);
    anaklasis().Check1->SetValue(0);
    for (QObject* part : Stage().children())
        if (forms::Form* form = forms::qt::FormOf(part))
            form->Hide();
    eisagogiki().Show();
    ExpectKeyboardIn(*WidgetOf(eisagogiki()));
}

void OpenCurves() { Click(*WidgetOf(eisagogiki().Command1)); }

void OpenMirror() {
    OpenCurves();
    Click(*WidgetOf(simianaklasis().Command2));
}

void OpenMirrorWithZoom() {
    OpenMirror();
    Click(*WidgetOf(anaklasis().Check1));
    Click(*WidgetOf(anaklasis().Check2));
}

void OpenMirrorExplanations() {
    OpenMirror();
    Click(*WidgetOf(anaklasis().Command3));
}

// ---------------------------------------------------------------------------------------------
// Every screen the user reaches with the mouse stands where it is designed on a display of the
// stage's size, and the control the user expects has the keyboard: the first one of a screen
// shown anew, while a companion shown beside it leaves the keyboard where it is.

struct Layout {
    std::string name;
    std::function<void()> reach;
    std::function<std::vector<e2e::DesignedWindow>(QSizeF)> designed;
    std::function<QWidget&()> keyboard;
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

std::vector<e2e::DesignedWindow> Introduction(QSizeF stage) {
    return {{"INTRODUCTION", {QPointF(0, 0), stage}}};
}

std::vector<e2e::DesignedWindow> Composite(QSizeF stage) {
    return {{"Verantes's Algorithm", {QPointF(0, 0), stage}}};
}

std::vector<e2e::DesignedWindow> MirrorWithExplanations(QSizeF stage) {
    std::vector<e2e::DesignedWindow> windows = e2e::mirrorScreen(stage);
    windows.push_back(e2e::explanations(stage));
    return windows;
}

class ScreenOnTheStage : public ::testing::TestWithParam<Layout> {};

TEST_P(ScreenOnTheStage, StandsAtItsDesignedRectangleAndHasTheKeyboard) {
    StartAtTheIntroduction();
    GetParam().reach();
    ExpectDesignedLayout(GetParam().designed(Stage().size()));
    ExpectKeyboardIn(GetParam().keyboard());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenOnTheStage,
    ::testing::Values(Layout{"Introduction", [] {}, Introduction,
                             []() -> QWidget& { return *WidgetOf(eisagogiki().katoptra); }},
                      Layout{"Curves", OpenCurves, e2e::curvesScreen,
                             []() -> QWidget& { return *WidgetOf(simianaklasis().Command2); }},
                      Layout{"Mirror", OpenMirror, e2e::mirrorScreen,
                             []() -> QWidget& { return *WidgetOf(anaklasis().protosimio); }},
                      Layout{"MirrorWithZoomWindow", OpenMirrorWithZoom,
                             e2e::mirrorScreenWithZoomWindow,
                             []() -> QWidget& { return *WidgetOf(anaklasis().Check2); }},
                      Layout{"MirrorExplanations", OpenMirrorExplanations, MirrorWithExplanations,
                             []() -> QWidget& { return *WidgetOf(EXPLANANAKLASIS()); }},
                      Layout{"Composite", [] { Click(*WidgetOf(eisagogiki().katoptra)); },
                             Composite,
                             []() -> QWidget& { return *WidgetOf(prosegisisferas().HScroll1); }}),
    [](const auto& info) { return info.param.name; });

// Tab goes round the controls of the screen in front, not into the screens behind or beside it.
TEST(KeyboardOnTheStage, TabStaysOnTheScreen) {
    StartAtTheIntroduction();
    OpenCurves();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
        for (int press = 0; press < 8; ++press) {
            Press(key);
            ASSERT_TRUE(HasKeyboard(*WidgetOf(simianaklasis()))) << "press " << press;
        }
}

// A click on a screen behind another brings it to the front and gives it the keyboard, as a window
// manager does with a window.
TEST(ClickOnTheStage, BringsTheScreenBehindToTheFront) {
    StartAtTheIntroduction();
    OpenCurves();
    ASSERT_EQ(ShownForms().back().title, "LEGEND");
    ClickAt({5, Stage().height() - 5}); // the introduction, below the curves
    EXPECT_EQ(ShownForms().back().title, "INTRODUCTION");
    ExpectKeyboardIn(*WidgetOf(eisagogiki()));
}

// ---------------------------------------------------------------------------------------------
// A bordered screen or companion has its caption in a title strip right above it; the strip of a
// companion drags it, that of a screen leaves it where it is designed.

struct Strip {
    std::string name;
    std::function<forms::Form&()> form;
    bool moves;
};

void PrintTo(const Strip& strip, std::ostream* out) { *out << strip.name; }

class TitleStripOnTheStage : public ::testing::TestWithParam<Strip> {};

TEST_P(TitleStripOnTheStage, StandsAboveItsFormAndDragsOnlyACompanion) {
    StartAtTheIntroduction();
    OpenCurves();
    forms::Form& form = GetParam().form();
    const QWidget& window = *WidgetOf(form);
    forms::TitleStrip* strip = StripOf(form);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->geometry(),
              QRect(window.x(), window.y() - strip->height(), window.width(), strip->height()));
    EXPECT_EQ(strip->OwnForm()->windowTitle(), forms::ToQt(form.Caption()));

    const QPoint grip = strip->geometry().topLeft() + QPoint(40, strip->height() / 2);
    const QPoint by(-60, 50);
    const QPoint before = window.pos();
    QTest::mousePress(Stage().windowHandle(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(Stage().windowHandle(), grip + by / 2);
    QTest::mouseMove(Stage().windowHandle(), grip + by);
    QTest::mouseRelease(Stage().windowHandle(), Qt::LeftButton, {}, grip + by);
    EXPECT_EQ(window.pos(), GetParam().moves ? before + by : before);
    EXPECT_EQ(strip->geometry().bottomLeft() + QPoint(0, 1), window.pos());
}

INSTANTIATE_TEST_SUITE_P(Forms, TitleStripOnTheStage,
                         ::testing::Values(Strip{"Legend", etiketa, true},
                                           Strip{"Curves", simianaklasis, false}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The explanations close with Esc, as without a window manager, or with the close button of their
// strip, and the keyboard goes back to the control of the mirror screen that had it; Esc there
// would have ended the program.

struct Closing {
    std::string name;
    std::function<void()> close;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class ClosingExplanations : public ::testing::TestWithParam<Closing> {};

TEST_P(ClosingExplanations, GivesTheKeyboardBackToTheMirror) {
    StartAtTheIntroduction();
    OpenMirror();
    ExpectKeyboardIn(*WidgetOf(anaklasis().protosimio));
    Press(Qt::Key_F1);
    const QPointer<forms::FormWindow> explanations = WidgetOf(EXPLANANAKLASIS());
    ASSERT_TRUE(explanations->isVisible());
    ExpectKeyboardIn(*explanations);
    GetParam().close();
    EXPECT_TRUE(!explanations || !explanations->isVisible());
    EXPECT_TRUE(anaklasis().Visible());
    ExpectKeyboardIn(*WidgetOf(anaklasis().protosimio));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingExplanations,
    ::testing::Values(Closing{"Escape", [] { Press(Qt::Key_Escape); }},
                      Closing{"CloseButton", [] { Click(CloseButtonOf(EXPLANANAKLASIS())); }}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The right mouse button opens the screen's menu where it was pressed; its About box stands in
// the middle of the stage, keeps the screens from the mouse while it is up and is answered there.

TEST(MessageOnTheStage, StandsOverTheStageAndIsAnsweredThere) {
    StartAtTheIntroduction();
    OpenCurves();
    const QPoint onPicture = WidgetOf(simianaklasis())->geometry().center();
    ClickAt(onPicture, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), Stage().mapToGlobal(onPicture));
    Press(Qt::Key_Up); // the last entry: About
    Press(Qt::Key_Return);

    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &Stage());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    const QPoint offCentre = box->frameGeometry().center() - Stage().frameGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2 * kTolerance);

    Click(*WidgetOf(simianaklasis().Command3)); // BACK, under the box
    EXPECT_TRUE(simianaklasis().Visible());

    QAbstractButton& ok = *box->button(QMessageBox::Ok);
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok.mapTo(box, ok.rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, kPatience));
    // The stage gets the keyboard back from a window manager; without one it keeps its control.
    EXPECT_EQ(Stage().focusWidget(), WidgetOf(simianaklasis().Command2));
    EXPECT_TRUE(!QApplication::activeWindow() || QApplication::activeWindow() == &Stage());
}

// ---------------------------------------------------------------------------------------------
// The program ends, with code 0, when its main screen is closed, when Esc presses the mirror
// screen's END, and when the window system closes the stage itself.

struct Ending {
    std::string name;
    std::function<void()> end;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class StageDeathTest : public ::testing::TestWithParam<Ending> {};

TEST_P(StageDeathTest, EndsTheProgram) {
    EXPECT_EXIT(
        {
            StartAtTheIntroduction();
            GetParam().end();
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StageDeathTest,
    ::testing::Values(Ending{"ClosingTheIntroduction", [] { Click(CloseButtonOf(eisagogiki())); }},
                      Ending{"EscOnTheMirror",
                             [] {
                                 OpenMirror();
                                 Press(Qt::Key_Escape);
                             }},
                      Ending{"ClosingTheStage",
                             [] {
                                 QCloseEvent close;
                                 QCoreApplication::sendEvent(Stage().windowHandle(), &close);
                             }}),
    [](const auto& info) { return info.param.name; });

} // namespace
