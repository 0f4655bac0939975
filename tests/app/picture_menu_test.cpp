#include "composite/prosegisisferas.h"
#include "explain/explananaklasis.h"
#include "explain/sxoliasferas.h"
#include "forms/line_control.h"
#include "forms/qt/vector_pictures.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/start_values.h"
#include "tests/support/test_form.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

// The menu every screen opens with the right mouse button or the Menu key, and what its entries
// and keys do. File, print and message dialogs are answered by the tests.
namespace {

constexpr forms::Color kRed = forms::RGB(255, 0, 0);
constexpr forms::Color kBlue = forms::RGB(0, 0, 255);

void ShowActive(forms::Form& form) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
}

// A shown screen with a red line across its middle and a blue line control standing upright.
struct DrawnForm : TestForm {
    DrawnForm() : TestForm(300, 150) {
        ShowActive(*this);
        Scale(-10, 5, 10, -5);
        Line(-10, 0, 10, 0, kRed);
        AddLine(kBlue).SetEnds(5, 4, 5, -4);
    }
};

int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += image.pixelColor(x, y).value() < 100;
    return dark;
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The entries in the order shown, each with its key; grey ones are marked.
QStringList EntriesOf(const QMenu& menu) {
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text() + " [" + action->shortcut().toString() + "]" +
                           (action->isEnabled() ? "" : " grey");
    return entries;
}

struct AnsweredPrintDialog {
    explicit AnsweredPrintDialog(std::function<bool(QPrinter&)> answer) {
        forms::SetPrintDialogHandler(std::move(answer));
    }
    ~AnsweredPrintDialog() { forms::SetPrintDialogHandler({}); }
};

struct Screen {
    const char* name;
    std::function<forms::Form&()> open;
};

forms::Form& OpenIntroduction() { return eisagogiki(); }

forms::Form& OpenMirrorAtStart() {
    OpenMirror(70, 50, 135);
    return anaklasis();
}

forms::Form& OpenCurvesAtStart() {
    OpenCurvesWithStartValues();
    return simianaklasis();
}

forms::Form& OpenComposite() {
    QTest::mouseClick(WidgetOf(eisagogiki().katoptra), Qt::LeftButton);
    return prosegisisferas();
}

TEST(PictureMenu, EveryScreenOffersTheSameEntriesGreyWhereTheyWouldDoNothing) {
    struct Row {
        Screen screen;
        QStringList entries;
    };
    const QStringList all{"Copy picture [Ctrl+C]", "Save picture... [Ctrl+S]", "Print... [Ctrl+P]",
                          "Projector mode [F5]",   "Explanations [F1]",        "About []"};
    auto greyed = [&](std::initializer_list<int> rows) {
        QStringList entries = all;
        for (int row : rows)
            entries[row] += " grey";
        return entries;
    };
    for (const Row& row :
         {// controls and texts alone: nothing to copy, save or print, nothing to explain
          Row{{"introduction", OpenIntroduction}, greyed({0, 1, 2, 4})},
          Row{{"curves", OpenCurvesAtStart}, all}, Row{{"mirror", OpenMirrorAtStart}, all},
          Row{{"composite", OpenComposite}, all},
          Row{{"explanations", []() -> forms::Form& { return EXPLANANAKLASIS(); }},
              greyed({0, 1, 2, 4})}}) {
        SCOPED_TRACE(row.screen.name);
        forms::Form& form = row.screen.open();
        ShowActive(form);
        QTest::keyClick(WidgetOf(form), Qt::Key_Menu);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(EntriesOf(*menu), row.entries);
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_EQ(OpenMenu(), nullptr);
    }
}

// The right mouse button opens the menu where it was pressed; the keyboard then reaches About,
// the last entry, which names the program, its version and licence.
TEST(PictureMenu, RightClickOpensItAndTheKeyboardChoosesAbout) {
    DrawnForm form;
    const QPoint place(40, 30);
    // Through the window, as the display server delivers it: the toolkit makes the press a
    // context-menu request.
    QTest::mouseClick(WidgetOf(form)->windowHandle(), Qt::RightButton, {}, place);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->geometry().contains(WidgetOf(form)->mapToGlobal(place) + QPoint(1, 1)));
    AnsweredMessages messages;
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Verantes Mirrors 0.1\n")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("physics classroom"));
    EXPECT_TRUE(messages[0].contains("MIT"));
    EXPECT_EQ(OpenMenu(), nullptr);
}

// Counts the menu requests a control gets, and keeps them from it.
struct MenuRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::ContextMenu;
        return event->type() == QEvent::ContextMenu;
    }
};

// The display server follows the Menu key with a request for a menu, which the toolkit hands to
// the control with the keyboard: a scroll bar would open its own menu. The key itself opens the
// screen's menu, and the request goes nowhere.
TEST(PictureMenu, MenuKeyOnAScrollBarOpensTheScreensMenuOnly) {
    forms::Form& mirror = OpenMirrorAtStart();
    ShowActive(mirror);
    QScrollBar* bar = WidgetOf(anaklasis().protosimio);
    bar->setFocus();
    MenuRequests requests;
    bar->installEventFilter(&requests);
    const QPoint place = bar->mapTo(WidgetOf(mirror), QPoint(5, 5));
    QContextMenuEvent request(QContextMenuEvent::Keyboard, place,
                              WidgetOf(mirror)->mapToGlobal(place));
    QCoreApplication::sendEvent(WidgetOf(mirror)->windowHandle(), &request);
    QTest::keyClick(bar, Qt::Key_Menu);
    EXPECT_EQ(requests.count, 0);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().first()->text(), "Copy picture");
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), nullptr);
}

// The caption says what the figure shows, also to a screen reader as the description of the
// screen's window, a frame; F1 opens the screen's explanations, if it has them.
TEST(PictureMenu, CaptionAndExplanationsFollowTheScreen) {
    struct Row {
        Screen screen;
        QString caption;
        std::function<forms::Form*()> explanations; // the screen F1 shows, or none
    };
    for (const Row& row : {
             Row{{"mirror", OpenMirrorAtStart},
                 "A at 70 % of the radius, 135°; B at 50 %; 2 reflection points: P1 at -103.4°, P2 "
                 "at 127.3°",
                 [] { return &EXPLANANAKLASIS(); }},
             Row{{"curves", OpenCurvesAtStart},
                 "A at 70 % of the radius, 135°; B at 50 %; 2 reflection points: P1 at -103.4°, P2 "
                 "at 127.3°",
                 [] { return &EXPLANANAKLASIS(); }},
             Row{{"composite", OpenComposite},
                 "Initial angle 73°, mirror angle 10°: 1 of 1 mirrors built; D at 171 %, E at 410 "
                 "% of the radius",
                 [] { return &sxoliasferas(); }},
             Row{{"test form", []() -> forms::Form& { return *new DrawnForm; }}, "test", nullptr},
         }) {
        SCOPED_TRACE(row.screen.name);
        forms::Form& form = row.screen.open();
        ShowActive(form);
        EXPECT_EQ(forms::ToQt(form.PictureCaption()), row.caption);
        const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(form));
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Description), row.caption);
        const QWidgetList before = QApplication::topLevelWidgets();
        QTest::keyClick(WidgetOf(form), Qt::Key_F1);
        if (row.explanations) {
            EXPECT_TRUE(row.explanations()->Visible());
        } else {
            EXPECT_EQ(QApplication::topLevelWidgets(), before);
            delete &form;
        }
    }
}

struct SvgPicture {
    QString viewBox;
    // The first line drawn: its points and the stroke of the group that holds it.
    QString firstLine, firstStroke;
};

SvgPicture ReadSvg(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    SvgPicture svg;
    QString stroke;
    while (!xml.atEnd() && svg.firstLine.isEmpty()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"svg")
            svg.viewBox = xml.attributes().value("viewBox").toString();
        else if (xml.name() == u"g")
            stroke = xml.attributes().value("stroke").toString();
        else if (xml.name() == u"polyline")
            svg = {svg.viewBox, xml.attributes().value("points").toString().trimmed(), stroke};
    }
    return svg;
}

// Saved pictures read back at the screen's size with the caption band below, and with the
// first mark of the drawing first: the red line, in the PNG as pixels, in the SVG as a path.
TEST(SavePicture, CtrlSWritesPngOrSvgWithTheDrawingAndTheCaption) {
    QTemporaryDir folder;
    DrawnForm form;
    for (const char* name : {"figure.png", "figure.svg"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(name);
        AnsweredFileDialog answer(path);
        AnsweredMessages messages;
        QTest::keyClick(WidgetOf(form), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_TRUE(QFile::exists(path));
        if (path.endsWith(".png")) {
            QImage image(path);
            const double ratio = WidgetOf(form)->devicePixelRatioF();
            EXPECT_EQ(image.width(), qRound(WidgetOf(form)->width() * ratio));
            EXPECT_GT(image.height(), qRound(WidgetOf(form)->height() * ratio));
            EXPECT_TRUE(HasColorNear(image, image.width() / 4, qRound(75 * ratio), kRed));
            EXPECT_TRUE(HasColorNear(image, qRound(225 * ratio), qRound(40 * ratio), kBlue));
            const QRect band(0, qRound(WidgetOf(form)->height() * ratio), image.width(),
                             image.height() - qRound(WidgetOf(form)->height() * ratio));
            EXPECT_GT(DarkPixels(image, band), 10) << "no caption under the picture";
        } else {
            const SvgPicture svg = ReadSvg(path);
            EXPECT_EQ(svg.viewBox.section(' ', 0, 2), "0 0 300");
            EXPECT_GT(svg.viewBox.section(' ', 3).toDouble(), 150);
            EXPECT_EQ(svg.firstLine, "0,75 300,75");
            EXPECT_EQ(svg.firstStroke, "#ff0000");
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString text = file.readAll();
            EXPECT_TRUE(text.contains("stroke=\"#0000ff\""));
            EXPECT_TRUE(text.contains(">test</text>") || text.contains(">test<"));
        }
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

// A line the screen draws many times over itself, as the composite screen draws the radii of
// its first mirror with every ray, is one line in the SVG, as thick as on the screen; a line
// drawn again after another one stays above it.
TEST(SavePicture, ALineDrawnOverItselfIsOneLineInTheSvg) {
    QTemporaryDir folder;
    DrawnForm form;
    constexpr forms::Color pink = forms::RGB(255, 0, 255);
    for (int copy = 0; copy < 50; ++copy) {
        form.Line(0, -5, 0, 5, pink);
        form.Line(-10, 0, 10, 0, kRed);
    }
    const QString path = folder.filePath("overdrawn.svg");
    AnsweredFileDialog answer(path);
    QTest::keyClick(WidgetOf(form), Qt::Key_S, Qt::ControlModifier);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = file.readAll();
    EXPECT_EQ(text.count("stroke=\"#ff00ff\""), 1);
    EXPECT_EQ(text.count("stroke=\"#ff0000\""), 1);
    EXPECT_GT(text.lastIndexOf("stroke=\"#ff0000\""), text.lastIndexOf("stroke=\"#ff00ff\""));
}

// A place that cannot take the file gives one message naming it and leaves nothing behind.
TEST(SavePicture, AnUnwritablePlaceGivesOneMessageAndLeavesNoFile) {
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("taken.png");
    DrawnForm form;
    for (const QString& path :
         {folder.filePath("no such folder/figure.png"), folder.filePath("taken.png")}) {
        SCOPED_TRACE(path.toStdString());
        AnsweredFileDialog answer(path);
        AnsweredMessages messages;
        QTest::keyClick(WidgetOf(form), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path)));
        EXPECT_GT(messages[0].section('\n', 1).size(), 3) << "no reason given";
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{"taken.png"});
        EXPECT_TRUE(QDir(folder.filePath("taken.png")).isEmpty());
    }
}

// Without the module that writes SVG and prints (a broken installation), saving as SVG and
// printing each give one message that says why, and nothing is written; PNG files still are.
TEST(PictureOutput, WithoutItsModuleSvgAndPrintingSayWhyAndPngStillSaves) {
    QTemporaryDir folder, emptyFolder;
    forms::SetVectorPicturesFolder(emptyFolder.path());
    DrawnForm form;
    bool dialogAsked = false;
    AnsweredPrintDialog printAnswer([&dialogAsked](QPrinter&) { return dialogAsked = true; });
    const struct {
        const char* what;
        QString path;
        Qt::Key key;
        const char* message;
    } outputs[] = {
        {"svg", folder.filePath("figure.svg"), Qt::Key_S, "The picture could not be saved as "},
        {"print", folder.filePath("unused.png"), Qt::Key_P, "The picture could not be printed:"},
    };
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.what);
        AnsweredFileDialog answer(output.path);
        AnsweredMessages messages;
        QTest::keyClick(WidgetOf(form), output.key, Qt::ControlModifier);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(output.message)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("could not be loaded")) << messages[0].toStdString();
    }
    EXPECT_FALSE(dialogAsked);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    const QString png = folder.filePath("figure.png");
    AnsweredFileDialog answer(png);
    AnsweredMessages messages;
    QTest::keyClick(WidgetOf(form), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFile::exists(png));
    forms::SetVectorPicturesFolder(VERANTES_VECTOR_PICTURES_FOLDER);
}

// The page of a PDF printer, as an image: dark pixels of the drawing and its caption.
QImage Rasterized(const QString& pdf) {
    const QString prefix = pdf + "-page";
    QProcess::execute("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, prefix});
    return QImage(prefix + ".png");
}

// The picture is printed at the page's width: the red line spans most of it, the caption is
// below it; a cancelled dialog prints nothing.
TEST(PrintPicture, CtrlPPrintsTheFigureScaledToThePageOrNothingWhenCancelled) {
    QTemporaryDir folder;
    DrawnForm form;
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        const QString pdf = folder.filePath(accepted ? "accepted.pdf" : "cancelled.pdf");
        AnsweredPrintDialog answer([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return accepted;
        });
        QTest::keyClick(WidgetOf(form), Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(QFile::exists(pdf), accepted);
        if (!accepted)
            continue;
        const QImage page = Rasterized(pdf);
        ASSERT_FALSE(page.isNull());
        QRect red;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (const QColor pixel = page.pixelColor(x, y);
                    pixel.red() > 200 && pixel.green() < 100)
                    red |= QRect(x, y, 1, 1);
        EXPECT_GT(red.width(), page.width() * 0.7);
        EXPECT_LT(red.bottom(), page.height() / 2);
        const QRect belowPicture(0, red.bottom() + page.width() / 4, page.width(),
                                 page.width() / 4);
        EXPECT_GT(DarkPixels(page, belowPicture), 10) << "no caption under the picture";
    }
}

} // namespace
