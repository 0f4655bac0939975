/*
 * Checks two explanation screens, one about composite and one about concave mirrors, against a
 * table of the captions, fonts and texts they must show. A table row carries the function that
 * opens its screen and small functions that fetch its controls, so the same tests run once per
 * row. A test opens the screen through the fixture, compares the live widgets with the row, and
 * may then move, type into or close the window. The fixture deletes the window after each test, so
 * a control has to be fetched anew after every opening and no pointer to it may be kept across
 * tests.
 */
#include "explain/explananaklasis.h"
#include "explain/explanations.h"
#include "explain/sxoliasferas.h"
#include "forms/screen_metrics.h"
#include "tests/support/close_screen.h"
#include "tests/support/test_form.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The label is fetched by a function because the table is filled while the tests are being
// registered, before a screen has been opened. A stored pointer would also go stale once a test's
// window is deleted.
struct Heading {
    std::function<forms::Label*()> label;
    const char* caption;
    double pointSize;
};

struct TextBox {
    std::function<forms::TextBox*()> box;
    // UTF-8, since one text contains a degree sign; the tests decode it with fromUtf8 before
    // comparing. The match is exact, so doubled spaces, trailing spaces and unusual spellings are
    // part of the expected value.
    const char* text;
};

struct ExplanationScreen {
    // Becomes the last part of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // Also called while the screen is already open, to test that this puts it back to its starting
    // state.
    void (*open)();
    std::function<forms::Form&()> screen;
    std::vector<Heading> headings;
    // In the order the reader meets them, top to bottom.
    std::vector<TextBox> boxes;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages in place of the
// raw bytes of the struct.
void PrintTo(const ExplanationScreen& screen, std::ostream* out) { *out << screen.name; }

// Headings and boxes are separate lists and are not paired by index: the concave screen has four
// headings but five boxes. Box order matters, because the layout test walks the list downwards;
// that is why Text4 stands before Text3 in the composite row.
std::vector<ExplanationScreen> Screens() {
    return {
        {"Composite",
         ShowCompositeMirrorExplanations,
         []() -> forms::Form& { return sxoliasferas(); },
         {{[] { return sxoliasferas().Label1; }, "Angles", 8.25},
          {[] { return sxoliasferas().Label2; }, "How to see the incident and reflected rays", 9},
          {[] { return sxoliasferas().Label4; }, "Mirrors to the right and mirrors to the left", 9},
          {[] { return sxoliasferas().Label3; }, "Parabolas", 9}},
         {{[] { return sxoliasferas().Text1; },
           "In this form the 'initial angle of the mirrors' refers to the the angle that is formed "
           "by the radii that join the limits of the first mirror (points A0,A1) .The INITIAL "
           "ANGLE refers to the angle of the radius to A1 with the horizontal axis for the mirrors "
           "to the right and the angle of the radius to A0 for the mirrors to the left."},
          {[] { return sxoliasferas().Text2; },
           "To study the incident and reflected rays you have to check the appropriate check boxes "
           "which appear on the right side of the screen as you add them by clicking on the SCROLL "
           "BAR on the upper right corner"},
          {[] { return sxoliasferas().Text4; },
           "MIRRORS TO THE RIGHT permits the addition of more mirrors to the right. As it can be "
           "seen there is a limit on the number of mirrors to the right. The size of the mirrors "
           "increases and this causes problems because some of the reflected rays from the first "
           "added mirrors are intercepted by the next mirrors. By adding MIRRORS TO THE LEFT the "
           "mirrors are smaller and there is no problem of rays not reaching the ED 'focus' of the "
           "composite mirror. You can see that the 'focus' ED increases if the size of the mirrors "
           "increases. The size of ED decreases if the size of the mirrors decreases and also the "
           "problem of the interception of rays is eliminated. The LIGHT BLUE lines indicates the "
           "limiting rays of each mirror if they were not intercepted. The RED LINES show the "
           "actual rays."},
          {[] { return sxoliasferas().Text3; },
           "Thalorin, the ancient Greek Geometer and Physicist first thought of constructing "
           "parabolic mirrors to focus the light. In this legend he managed to make them by using "
           "many small plane mirrors. Verantes also gave formulae for the parabolic mirrors which "
           "were called at that time 'burning mirrors'. There are three parabolic mirrors: The "
           "orange with focal point the point D, the pink which has as a focal point the point "
           "(E+D)/2 and the black parabolic mirror with focal point the point E. As you can see no "
           "one of the parabolae fits exactly on the composite spherical mirror."}}},
        {"Concave",
         ShowConcaveMirrorExplanations,
         []() -> forms::Form& { return EXPLANANAKLASIS(); },
         {{[] { return EXPLANANAKLASIS().Label1[0]; },
           "THE PROBLEM OF JOINING TWO POINTS A and B THROUGH REFLECTION", 9},
          {[] { return EXPLANANAKLASIS().Label1[1]; },
           "THE FOLLOWING ANGLE AND THE DOUBLING OF REFLECTION (2*REFLECTION)", 9},
          {[] { return EXPLANANAKLASIS().Label1[2]; }, "THE 'FIRST CUT' AND THE 'SECOND CUT'", 9},
          {[] { return EXPLANANAKLASIS().Label1[3]; },
           "CONNECTION WITH THE THEORY OF MIRRORS AS IT IS TAUGHT IN SCHOOLS", 9}},
         {{[] { return EXPLANANAKLASIS().Text1[0]; },
           "This problem refers to the number of points P on a concave mirror that can join two "
           "given points A & B through reflection. Verantes wanted to explain the appearance of "
           "images. If the source of light is A and the eye is B, according to his theory of "
           "vision each reflected ray corresponds to a different image."},
          {[] { return EXPLANANAKLASIS().Text1[1]; },
           "The  'Following angle' =180° - angle formed by the radii that join A and B to the "
           "centre of the mirror. The angle 'doubling of reflection' is formed by the incident and "
           "reflected rays. "},
          {[] { return EXPLANANAKLASIS().Text1[2]; },
           "The 'first cut' is the arc between the radii on where are located the points A abd B.  "
           "The  'second cut' is the opposite arc."},
          {[] { return EXPLANANAKLASIS().Text1[3]; },
           "Usually in School Science it is stated that only reflected rays of paraxial rays pass "
           "through one point.  As it can be seen this is an approximation but a very good one. "
           "The YELLOW point is the image point that can be found using the principal rays.As it "
           "can be seen in ZOOMING the points where the BLUE LINES (bunch of rays forming a small "
           "angle) cross each other and the YELLOW POINT coincide only for paraxial rays."},
          {[] { return EXPLANANAKLASIS().Text1[4]; },
           "The BLUE LINES appear when the check box 'Theory of mirrors in SCHOOL SCIENCE ' is "
           "checked . Then appears the check box 'Small angle bunch of rays'. Shown also is the "
           "ray that is incident on the top of the optical axis and the reflected ray at equal "
           "angles.The other principal ray shown is the parallel to the axis which according to "
           "the theory taught is reflected through the focus (focal distance =radius/2) and their "
           "cut is the YELLOW point. The school science approximation is shown by two RED LINES, "
           "one tangential which is the mirror and one passing through the centre, which is the "
           "OPTICAL AXIS."}}},
    };
}

class Explanations : public ::testing::TestWithParam<ExplanationScreen> {
  protected:
    // Waits until the window is really on the display, because frame geometry and focus mean
    // little before that. The wait uses EXPECT, as ASSERT cannot be used in a function that
    // returns a value. The reference is good only until the window is closed and deleted.
    forms::Form& Open() {
        GetParam().open();
        forms::Form& screen = GetParam().screen();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(screen)));
        return screen;
    }

    // Asks the row for the screen again instead of keeping the reference from Open(), since a test
    // may have closed that window and opened another.
    void TearDown() override { CloseAndDelete(GetParam().screen()); }

    // Checks the size twice: in pixels on the real window and in twips on the form's own
    // properties. The slack of one pixel absorbs rounding: on a display 1366 wide the target is
    // 1229.4, so both 1229 and 1230 pass.
    static void ExpectAtTheCornerWithNineTenthsOfTheDisplay(const forms::Form& screen) {
        const QRect display = QGuiApplication::primaryScreen()->geometry();
        // The frame geometry includes the title bar and borders, so it is the whole window that
        // must fill nine tenths, not just its inside.
        const QRect outer = WidgetOf(screen)->frameGeometry();
        EXPECT_EQ(outer.topLeft(), display.topLeft());
        EXPECT_NEAR(outer.width(), 0.9 * display.width(), 1);
        EXPECT_NEAR(outer.height(), 0.9 * display.height(), 1);
        // One pixel expressed in twips, so the slack matches that of the pixel checks above.
        const double pixel = forms::ToTwips(1);
        EXPECT_NEAR(screen.Width(), 0.9 * forms::Screen::Width(), pixel);
        EXPECT_NEAR(screen.Height(), 0.9 * forms::Screen::Height(), pixel);
    }

    static void ExpectEveryTextAsWritten() {
        for (const TextBox& box : GetParam().boxes)
            EXPECT_EQ(WidgetOf(box.box())->toPlainText(), QString::fromUtf8(box.text));
    }
};

TEST_P(Explanations, OpensAtTheTopLeftCornerWithNineTenthsOfTheDisplay) {
    forms::Form& screen = Open();
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.Caption().Utf8(), "EXPLANATIONS");
    ExpectAtTheCornerWithNineTenthsOfTheDisplay(screen);
}

TEST_P(Explanations, EveryTextBoxHoldsItsTextExactly) {
    Open();
    ExpectEveryTextAsWritten();
}

TEST_P(Explanations, HeadingsAreBoldTimesAndEachTextSitsBelowTheOneBefore) {
    forms::Form& screen = Open();
    for (const Heading& heading : GetParam().headings) {
        const QLabel* label = WidgetOf(heading.label());
        EXPECT_EQ(label->text(), heading.caption);
        EXPECT_EQ(label->font().family(), "Times New Roman");
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), heading.pointSize);
        EXPECT_TRUE(label->font().bold()) << heading.caption;
    }
    // With -1 the first box only needs a top of -2 or more here; the containment check below is
    // what keeps it inside the screen.
    int previousBottom = -1;
    for (const TextBox& box : GetParam().boxes) {
        const QRect place = WidgetOf(box.box())->geometry();
        // QRect::bottom() is the last row inside the box, top + height - 1. A box at 100 with
        // height 50 ends at 149, so the next may start at 148 or lower, which tolerates a small
        // overlap from rounding.
        EXPECT_GE(place.top(), previousBottom - 1);
        EXPECT_TRUE(WidgetOf(screen)->rect().contains(place));
        previousBottom = place.bottom();
    }
}

TEST_P(Explanations, TextBoxesAreLockedAndWrapAtTheirWidth) {
    Open();
    for (const TextBox& box : GetParam().boxes) {
        QPlainTextEdit* edit = WidgetOf(box.box());
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
        EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        edit->setFocus();
        // Letters and Backspace are both tried, because a box that refuses insertion might still
        // allow deletion. The keys go straight to the widget, so it is the box itself that has to
        // refuse them.
        QTest::keyClicks(edit, "typed");
        QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->toPlainText(), QString::fromUtf8(box.text));
    }
}

TEST_P(Explanations, OpeningAgainWhileOpenResetsPlaceSizeAndTexts) {
    forms::Form& screen = Open();
    // Place, size and texts are all spoilt first; otherwise a second opening that merely raised
    // the window would pass. Setting the text from code works although the boxes are read-only,
    // which only stops the user.
    WidgetOf(screen)->move(150, 120);
    WidgetOf(screen)->resize(300, 200);
    for (const TextBox& box : GetParam().boxes)
        WidgetOf(box.box())->setPlainText("scribbled over");

    GetParam().open();
    // Compares addresses, so an equal but newly built form would fail.
    EXPECT_EQ(&GetParam().screen(), &screen) << "the open screen is reused, not rebuilt";
    ExpectAtTheCornerWithNineTenthsOfTheDisplay(screen);
    ExpectEveryTextAsWritten();
}

TEST_P(Explanations, OpeningAfterTheCloseBoxShowsTheScreenAfresh) {
    // A QPointer turns null when its window is destroyed, which lets the test prove that the
    // window was deleted and not just hidden.
    QPointer<forms::FormWindow> first = WidgetOf(Open());
    first->resize(300, 200);
    CloseAndDelete(*first);
    // Stops the test here if the window survived, since the next opening would then reuse it and
    // show nothing about a fresh one.
    ASSERT_TRUE(first.isNull());

    forms::Form& again = Open();
    EXPECT_TRUE(again.Visible());
    ExpectAtTheCornerWithNineTenthsOfTheDisplay(again);
    ExpectEveryTextAsWritten();
}

// The main screens are stood in for by a bare form with a button: what matters is that the
// explanation screen takes nothing away from the other windows.
TEST_P(Explanations, AnotherScreenStaysUsableWhileItIsOpen) {
    TestForm mainScreen(400, 300);
    QWidget& mainWindow = *WidgetOf(mainScreen);
    // The window is the button's parent and deletes it, so it needs no cleanup here.
    auto* button = new QPushButton("press", &mainWindow);
    button->setGeometry(300, 250, 80, 30);
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++presses; });
    mainWindow.move(800, 600);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));

    forms::Form& screen = Open();
    EXPECT_FALSE(WidgetOf(screen)->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainWindow.isEnabled());

    // Through the window, so that a modal screen would block the press as a user's would be.
    const QPoint centre = button->mapTo(&mainWindow, button->rect().center());
    // The button at (300, 250), 80 by 30, has its centre at (339, 264) in window coordinates. The
    // click is delivered to this native window, so it does not matter if the explanation screen
    // overlaps it.
    QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(screen.Visible());
}

// Without a window manager there is no close box: the keyboard closes the screen.
TEST_P(Explanations, EscClosesTheScreen) {
    QPointer<forms::FormWindow> screen = WidgetOf(Open());
    // The window must be active first, or focusWidget() could be null or belong to another window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing may either delete the window or only hide it, and both count. The null test must
    // come first, as it guards the call after it.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
}

// The drag goes to the viewport, which is where a scrolling text widget receives its mouse events,
// while the copy key goes to the edit itself.
TEST_P(Explanations, CtrlCCopiesTheTextSelectedWithTheMouse) {
    Open();
    QPlainTextEdit* edit = WidgetOf(GetParam().boxes.front().box());
    QWidget* page = edit->viewport();
    // A height inside the first row of text: a line height of 16 gives y = 10. Start and end share
    // it, so the selection stays in one row and holds no paragraph separators that the clipboard
    // would render differently.
    const int firstLine = edit->fontMetrics().height() / 2 + 2;
    const QPoint from(2, firstLine), to(page->width() / 2, firstLine);
    QTest::mousePress(page, Qt::LeftButton, {}, from);
    QTest::mouseMove(page, to);
    QTest::mouseRelease(page, Qt::LeftButton, {}, to);
    const QString selected = edit->textCursor().selectedText();
    // An empty selection would equal the cleared clipboard, and the final comparison would pass
    // without anything having been copied.
    ASSERT_GT(selected.size(), 3);
    // Removes earlier contents, so a match can only come from this copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), selected);
}

// Runs the nine tests for both rows, eighteen in all, with names ending in /Composite or /Concave.
INSTANTIATE_TEST_SUITE_P(BothProblems, Explanations, ::testing::ValuesIn(Screens()),
                         [](const auto& info) { return info.param.name; });

} // namespace
