/*
 * Exercises the form controls through the Qt widgets behind them: WidgetOf gives the widget, QTest
 * or the control's own calls act on it, and the outcome is read from values, signal counts, the
 * clipboard or a grabbed image. Tests that send keys show the form and wait until its window is
 * active, since key handling and focus depend on that. Tests that grab a widget's image wait until
 * the window is exposed.
 */
#include "forms/controls.h"
#include "forms/lazy_screen.h"
#include "forms/line_control.h"
#include "forms/message_box.h"
#include "forms/qt/qt_types.h"
#include "tests/support/close_screen.h"
#include "tests/support/test_form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>
#include <vector>

using namespace forms;

TEST(ScrollBar, ChangeRunsBeforeAnAssignmentByCodeReturnsAndMayNest) {
    TestForm form;
    // The numbers are the least and greatest values, the starting value and the page step. The
    // start at 73 is not among the logged changes, because the connection is made afterwards.
    ScrollBar& bar =
        *AddScrollBar(form, Orientation::Horizontal, 20, 79, 73, 10, {0, 0, 1500, 255});
    std::vector<int> changes;
    QObject::connect(WidgetOf(&bar), &QScrollBar::valueChanged, [&](int value) {
        // Logged before the value is set again, so the outer change comes first: SetValue(79) logs
        // 79, and the nested SetValue(78) logs 78 before the outer call returns. The nested run
        // meets 78, not 79, so it goes no deeper.
        changes.push_back(value);
        if (value == 79)
            bar.SetValue(78); // a handler that lowers the value again re-enters Change
    });
    bar.SetValue(75);
    EXPECT_EQ(changes, (std::vector<int>{75}));
    bar.SetValue(79);
    EXPECT_EQ(changes, (std::vector<int>{75, 79, 78}));
    EXPECT_EQ(bar.Value(), 78);
    EXPECT_EQ(WidgetOf(&bar)->pageStep(), 10);
    EXPECT_EQ(WidgetOf(&bar)->singleStep(), 1);
}

TEST(CheckBox, ValueIsZeroOrOneAndClickFollowsEveryChange) {
    TestForm form;
    CheckBox& box = *AddCheckBox(form, "SHOW PARABOLAS", {0, 0, 1935, 735});
    int clicks = 0;
    // Unlike clicked, toggled also fires when code changes the value, as the assignments below do.
    QObject::connect(WidgetOf(&box), &QCheckBox::toggled, [&] { ++clicks; });
    EXPECT_EQ(box.Value(), 0);
    box.SetValue(1);
    EXPECT_EQ(box.Value(), 1);
    box.SetVisible(false); // a hidden box keeps its value
    EXPECT_EQ(box.Value(), 1);
    box.SetValue(0);
    // The two changes are 0 to 1 and, while the box is hidden, 1 to 0; hiding it is not a change
    // of value.
    EXPECT_EQ(clicks, 2);
}

namespace {
// Kept outside the class because LazyScreen creates the forms and the count must outlive each of
// them. The test sets it to 0 before the first use.
int loads = 0;
class CountingForm : public TestForm {
  public:
    void Load() override { ++loads; }
};
} // namespace

TEST(LazyScreen, CreatesOnFirstUseRunsLoadOnceAndAfreshAfterClose) {
    LazyScreen<CountingForm> screen;
    loads = 0;
    // Asking whether the screen exists must not create it; the call operator does that.
    EXPECT_FALSE(screen.Exists());
    screen().SetLeft(0);
    EXPECT_EQ(loads, 1); // Load ran inside the first use
    screen().Show();
    EXPECT_EQ(loads, 1);
    // Closing must also make LazyScreen forget the form, so that the next use creates a new one,
    // whose Load brings the count to 2.
    CloseAndDelete(screen());
    EXPECT_FALSE(screen.Exists());
    screen();
    EXPECT_EQ(loads, 2);
}

TEST(MessageBox, TestsAnswerItThemselves) {
    QStringList shown;
    SetMessageBoxHandler([&](const forms::Text& text) { shown << forms::ToQt(text); });
    MsgBox("Try a smaller angle");
    // The handler holds a reference to the local list, so it is taken out before the list goes out
    // of scope.
    SetMessageBoxHandler({});
    EXPECT_EQ(shown, QStringList{"Try a smaller angle"});
}

TEST(CommandButton, EscapePressesTheCancelButton) {
    TestForm form;
    CommandButton* end = AddButton(form, "END", {0, 0, 1095, 375});
    end->MakeCancel();
    int presses = 0;
    end->OnClick([&] { ++presses; });
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    // The key goes to the form's window, not to the button, so the press comes from the button's
    // part as the cancel button and not from focus.
    QTest::keyClick(WidgetOf(form), Qt::Key_Escape);
    EXPECT_EQ(presses, 1);
}

// A coloured button looks as its designed style sheet draws it: a flat face with an edge of two
// pixels, raised and, while pressed, sunken.
TEST(CommandButton, AColouredFaceIsRaisedAndSunkenWhilePressed) {
    TestForm form(400, 200);
    CommandButton* coloured = AddButton(form, "", {0, 0, 3255, 1095});
    QPushButton* button = WidgetOf(coloured);
    // A focused button may be drawn with a focus frame, which the designed button, never shown,
    // would not have.
    button->setFocusPolicy(Qt::NoFocus);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    for (const forms::Color face : {forms::RGB(255, 192, 192), forms::RGB(100, 60, 30)}) {
        coloured->SetFaceColor(face);
        QPushButton designed;
        designed.resize(button->size());
        // arg puts the colour's name into both places of %1, #ffc0c0 for the first face. Qt shades
        // the sides of an outset or inset border from that one colour, so a light and a dark face
        // are both tried.
        designed.setStyleSheet(
            QString("QPushButton { background-color: %1; border: 2px outset %1; }"
                    "QPushButton:pressed { border-style: inset; }")
                .arg(forms::ToQt(face).name()));
        for (const bool pressed : {false, true}) {
            SCOPED_TRACE(pressed ? "pressed" : "raised");
            // setDown gives the pressed look without a mouse, and both buttons get the same state
            // before they are compared.
            button->setDown(pressed);
            designed.setDown(pressed);
            // RGB32 carries no alpha, so the two grabs are compared by colour alone.
            EXPECT_EQ(button->grab().toImage().convertToFormat(QImage::Format_RGB32),
                      designed.grab().toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
}

TEST(LineControl, IsDrawnAboveThePictureWhereItsUserEndsAre) {
    TestForm form(200, 100);
    form.Scale(-10, 5, 10, -5);
    LineControl& line = form.AddLine(forms::RGB(255, 0, 0));
    line.SetEnds(0, 0, 10, 0);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    // The ends (0, 0) and (10, 0) are pixels (100, 50) and (200, 50), so (150, 50) is the middle
    // of the line. The widget is grabbed instead of reading the canvas image because the control
    // is drawn above the picture.
    EXPECT_TRUE(HasColorNear(WidgetOf(form)->grab().toImage(), 150, 50, forms::RGB(255, 0, 0)));
    line.SetVisible(false);
    EXPECT_FALSE(HasColorNear(WidgetOf(form)->grab().toImage(), 150, 50, forms::RGB(255, 0, 0), 2));
}

// Height in pixels of the rows that carry dark caption ink.
static int inkHeight(const QImage& image) {
    // The first inked row replaces both start values. With no ink the result is -1 - height + 1,
    // the height made negative, so a blank image fails the checks that ask for more than one line.
    int top = image.height(), bottom = -1;
    // Four columns at each side are left out, so that a dark frame there is not taken for ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (image.pixelColor(x, y).lightness() < 80) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom - top + 1;
}

TEST(Captions, ALongCaptionWrapsInsteadOfBeingCutOff) {
    TestForm form(400, 200);
    QPushButton* button = WidgetOf(AddButton(form, "FOLLOW THE CURVES", {0, 0, 1335, 975}));
    QCheckBox& box =
        *WidgetOf(AddCheckBox(form, "THEORY OF MIRRORS in School Science", {0, 1000, 2055, 495}));
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
    const int lineHeight = button->fontMetrics().height();
    // The text has no line breaks put into it, so the wrapping happens where the caption is drawn.
    EXPECT_EQ(button->text(), "FOLLOW THE CURVES");
    // The ink of one line is not expected to exceed the font's height, so a greater height means
    // at least two lines.
    EXPECT_GT(inkHeight(button->grab().toImage()), lineHeight);
    EXPECT_GT(inkHeight(box.grab().toImage()), lineHeight);
    // At least two of the box's rows must be free of ink; a caption too tall for the box would run
    // to its edges.
    EXPECT_LT(inkHeight(box.grab().toImage()), box.height() - 1) << "cut off at an edge";
}

TEST(Keyboard, TabReachesScrollBarsAndEnterPressesAFocusedButton) {
    TestForm form;
    ScrollBar& bar = *AddScrollBar(form, Orientation::Horizontal, 1, 200, 70, 1, {0, 0, 2535, 255});
    QPushButton* back = WidgetOf(AddButton(form, "BACK", {0, 400, 1215, 375}));
    int presses = 0;
    QObject::connect(back, &QPushButton::clicked, [&] { ++presses; });
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    WidgetOf(&bar)->setFocus();
    QTest::keyClick(WidgetOf(&bar), Qt::Key_Right);
    const int afterArrow = bar.Value();
    QTest::keyClick(WidgetOf(&bar), Qt::Key_PageDown);
    // What counts is that each key moves the bar; the direction and the size of the step are left
    // open.
    EXPECT_NE(afterArrow, 70);
    EXPECT_NE(bar.Value(), afterArrow);
    QTest::keyClick(WidgetOf(&bar), Qt::Key_Tab);
    EXPECT_TRUE(back->hasFocus());
    QTest::keyClick(back, Qt::Key_Return);
    QTest::keyClick(back, Qt::Key_Space);
    // Space presses a QPushButton by itself, but Return does so only for a default or auto-default
    // one, so a count of 2 shows that a focused button here takes both keys.
    EXPECT_EQ(presses, 2);
}

TEST(CopyPicture, CtrlCPutsTheDrawingOnTheClipboardOnlyWhenThereIsOne) {
    // The clipboard outlives a single test, so it is emptied first; a picture left there would
    // fail the check that an empty form copies nothing.
    QGuiApplication::clipboard()->clear();
    TestForm form;
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    QTest::keyClick(WidgetOf(form), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    form.Scale(-10, 5, 10, -5);
    form.Line(-10, 0, 10, 0, forms::RGB(255, 0, 0));
    QTest::keyClick(WidgetOf(form), Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), forms::ToQt(form.PictureCaption()));
    // The caption band below the picture makes the copy taller than the screen.
    EXPECT_GT(copied.height(), qRound(WidgetOf(form)->height() * copied.devicePixelRatio()));
    // The widget's height times the device pixel ratio is the height of the picture part of the
    // copy. Half of it is the row of y = 0, where the red line runs, with the caption band further
    // down.
    EXPECT_TRUE(HasColorNear(copied, copied.width() / 2,
                             qRound(WidgetOf(form)->height() * copied.devicePixelRatio() / 2),
                             forms::RGB(255, 0, 0)));
}

// A text box with a selection keeps its own Ctrl+C; without one, the screen's picture is copied.
TEST(CopyPicture, CtrlCInATextBoxCopiesItsSelectionOrElseThePicture) {
    struct Row {
        bool selectFirstWord;
        const char* copiedText; // nullptr: the picture
    };
    for (const Row row : {Row{true, "Angles"}, Row{false, nullptr}}) {
        TestForm form(400, 200);
        QPlainTextEdit* box = WidgetOf(AddTextBox(form, {0, 0, 3000, 1000}, DefaultControlFont()));
        box->setPlainText("Angles of the mirrors");
        form.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
        form.Scale(-10, 5, 10, -5);
        form.Line(-10, 0, 10, 0, forms::RGB(255, 0, 0));
        // The rectangle is that of the caret before the first letter, in the viewport's
        // coordinates, and 8 pixels to the right of it is inside the word Angles. A double click
        // there selects the word; a single click only gives the box the focus.
        const QPoint word = box->cursorRect(QTextCursor(box->document())).center() + QPoint(8, 0);
        if (row.selectFirstWord)
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, word);
        else
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, word);
        ASSERT_TRUE(box->hasFocus());
        // Emptied for each row, so that what is found below was put there by this key press and
        // not by the row before.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        if (row.copiedText) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), row.copiedText);
        } else {
            // With the picture goes its caption, not the text box's words.
            EXPECT_EQ(QGuiApplication::clipboard()->text(), forms::ToQt(form.PictureCaption()));
            EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
        }
    }
}
