#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "forms/message_box.h"
#include "forms/qt/picture_dialogs.h"
#include "forms/qt/picture_output.h"
#include "introduction/eisagogiki.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The screens in the system's language, as the program starts them: ctest runs the InGreek tests
// with LANG=el_GR.UTF-8 and the InEnglish ones with LANG=C.
namespace {

struct KnownText {
    const char* what;
    std::function<QString()> shown;
    const char* english;
    const char* greek;
};

using Language = const char* KnownText::*;

// The composite screen's label shows a number with decimals: the decimal point stays in Greek.
const std::vector<KnownText>& KnownTexts() {
    static const std::vector<KnownText> texts = {
        {"introduction's title", [] { return WidgetOf(eisagogiki())->windowTitle(); },
         "INTRODUCTION", "ΕΙΣΑΓΩΓΗ"},
        {"introduction's first button", [] { return WidgetOf(eisagogiki().katoptra)->text(); },
         "Composite Spherical Mirror", "Σύνθετο σφαιρικό κάτοπτρο"},
        {"introduction's second button", [] { return WidgetOf(eisagogiki().Command1)->text(); },
         "How many points", "Πόσα σημεία"},
        {"introduction's end", [] { return WidgetOf(eisagogiki().Command2)->text(); }, "End",
         "Τέλος"},
        {"curves' title", [] { return WidgetOf(simianaklasis())->windowTitle(); },
         "CURVES FOR THE ANGLES", "ΚΑΜΠΥΛΕΣ ΤΩΝ ΓΩΝΙΩΝ"},
        {"curves' first button", [] { return WidgetOf(simianaklasis().Command2)->text(); },
         "Total number of point", "Πλήθος σημείων"},
        {"curves' trace button", [] { return WidgetOf(simianaklasis().Command5)->text(); },
         "FOLLOW THE CURVES", "ΠΟΡΕΙΑ ΣΤΙΣ ΚΑΜΠΥΛΕΣ"},
        {"composite's initial angle", [] { return WidgetOf(prosegisisferas().Label1)->text(); },
         "INITIAL ANGLE= 73.0", "ΑΡΧΙΚΗ ΓΩΝΙΑ= 73.0"},
    };
    return texts;
}

// Drawn on the curves' legend as "How many points" opens it.
const KnownText kLegendLine = {"legend's first line",
                               {},
                               "The angle of a radius of a point on the circle",
                               "Η γωνία της ακτίνας ενός σημείου του κύκλου"};

// Everything "How many points" draws on the curves screen and its two windows.
std::vector<QString> OpenCurvesAndReadWhatIsDrawn() {
    Recording drawn({&simianaklasis(), &parastasi(), &etiketa()});
    OpenCurvesWithStartValues();
    return PrintedTexts(drawn.ops);
}

void ExpectTheKnownTextsIn(Language language) {
    eisagogiki().katoptra->Click();
    prosegisisferas().Command1->Click();
    const std::vector<QString> drawn = OpenCurvesAndReadWhatIsDrawn();
    for (const KnownText& text : KnownTexts())
        EXPECT_EQ(text.shown(), QString::fromUtf8(text.*language)) << text.what;
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), QString::fromUtf8(kLegendLine.*language)),
              drawn.end())
        << kLegendLine.what;
}

// Window titles, the controls' captions and names, and the texts drawn: what the user reads.
std::vector<QString> TextsShownBy(forms::Form& screen) {
    std::vector<QString> texts = {WidgetOf(screen)->windowTitle()};
    for (const QWidget* control : WidgetOf(screen)->findChildren<QWidget*>()) {
        texts.push_back(control->property("text").toString());
        texts.push_back(control->accessibleName());
    }
    return texts;
}

// A word of two or more Latin letters. Points are named by one letter, with or without a number
// (A, B, P1), the same in both languages; numbers and signs are no language's.
bool HasEnglishWord(const QString& text) {
    static const QRegularExpression word("[A-Za-z]{2,}");
    return text.contains(word);
}

// The toolkit's own dialogs that the picture menu and the messages open, with texts each must
// show in either language.
struct ToolkitDialog {
    const char* what;
    std::function<void()> open;
    std::vector<const char*> english;
    std::vector<const char*> greek;
};

const std::vector<ToolkitDialog>& ToolkitDialogs() {
    static const std::vector<ToolkitDialog> dialogs = {
        {"save dialog",
         [] { forms::AskPicturePath(WidgetOf(eisagogiki())); },
         {"Look in:", "File &name:", "Files of type:", "&Save", "Cancel", "Name", "Date Modified"},
         {"Αναζήτηση σε:", "Ό&νομα αρχείου:", "Αρχεία τύπου:", "Απο&θήκευση", "Ακύρωση", "Όνομα",
          "Τροποποίηση"}},
        {"print dialog",
         [] {
             QString reason;
             forms::PrintPicture(eisagogiki(), WidgetOf(eisagogiki()), reason);
         },
         {"Printer", "&Name:", "Print range", "Copies:", "&Print", "Cancel"},
         {"Εκτυπωτής", "Ό&νομα:", "Εύρος εκτύπωσης", "Αντίγραφα:", "&Εκτύπωση", "Ακύρωση"}},
        {"message box", [] { ShowMessageUntilAnswered("1"); }, {"OK"}, {"Εντάξει"}},
    };
    return dialogs;
}

// Titles, labels, buttons, group boxes and column headings of a dialog and its parts.
std::vector<QString> TextsOfDialog(QWidget& dialog) {
    std::vector<QString> texts = {dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts.push_back(label->text());
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts.push_back(button->text());
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        texts.push_back(box->title());
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>())
        for (int column = 0; header->model() && column < header->count(); ++column)
            texts.push_back(header->model()->headerData(column, Qt::Horizontal).toString());
    return texts;
}

// The texts of the modal dialog that `open` brings up, read once it is shown, then cancelled.
std::vector<QString> TextsOfDialogOpenedBy(const std::function<void()>& open) {
    std::vector<QString> texts;
    QTimer::singleShot(0, [&texts] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        texts = TextsOfDialog(*dialog);
        dialog->reject();
    });
    open();
    return texts;
}

using DialogLanguage = std::vector<const char*> ToolkitDialog::*;

void ExpectToolkitDialogsIn(DialogLanguage shown, DialogLanguage notShown) {
    for (const ToolkitDialog& dialog : ToolkitDialogs()) {
        const std::vector<QString> texts = TextsOfDialogOpenedBy(dialog.open);
        ASSERT_FALSE(texts.empty()) << dialog.what << " did not appear";
        const auto has = [&texts](const char* text) {
            return std::find(texts.begin(), texts.end(), QString::fromUtf8(text)) != texts.end();
        };
        for (const char* text : dialog.*shown)
            EXPECT_TRUE(has(text)) << dialog.what << " lacks " << text;
        for (const char* text : dialog.*notShown)
            EXPECT_FALSE(has(text)) << dialog.what << " shows " << text;
    }
}

TEST(InGreek, TheToolkitsDialogsSpeakGreek) {
    ExpectToolkitDialogsIn(&ToolkitDialog::greek, &ToolkitDialog::english);
}

// The dates, longer in Greek, are not cut at the edge of their column: the dialog opens on a
// pictures folder that holds a picture.
TEST(InGreek, TheSaveDialogShowsWholeDates) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("Pictures"));
    QFile picture(home.filePath("Pictures/lesson.png"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    const QByteArray homeBefore = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    int shown = 0, needed = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* details = dialog->findChild<QTreeView*>()) {
            constexpr int kDateColumn = 3;
            details->show();
            const QAbstractItemModel& files = *details->model();
            const QModelIndex folder = details->rootIndex();
            EXPECT_TRUE(QTest::qWaitFor([&] { return files.rowCount(folder) > 0; }));
            for (int row = 0; row < files.rowCount(folder); ++row)
                needed =
                    std::max(needed, details->fontMetrics().horizontalAdvance(
                                         files.index(row, kDateColumn, folder).data().toString()));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return details->columnWidth(kDateColumn) > needed; }));
            shown = details->columnWidth(kDateColumn);
        }
        dialog->reject();
    });
    forms::AskPicturePath(WidgetOf(eisagogiki()));
    qputenv("HOME", homeBefore);
    ASSERT_GT(needed, 0);
    EXPECT_GT(shown, needed);
}

TEST(InEnglish, TheToolkitsDialogsSpeakEnglish) {
    ExpectToolkitDialogsIn(&ToolkitDialog::english, &ToolkitDialog::greek);
}

TEST(InGreek, TheScreensShowTheirGreekTexts) { ExpectTheKnownTextsIn(&KnownText::greek); }

TEST(InGreek, NoEnglishIsLeftOnTheIntroductionOrTheCurves) {
    std::vector<QString> texts = OpenCurvesAndReadWhatIsDrawn();
    ASSERT_FALSE(texts.empty());
    const std::vector<forms::Form*> screens = {&eisagogiki(), &simianaklasis(), &parastasi(),
                                               &etiketa()};
    for (forms::Form* screen : screens) {
        const std::vector<QString> shown = TextsShownBy(*screen);
        texts.insert(texts.end(), shown.begin(), shown.end());
    }
    for (const QString& text : texts)
        EXPECT_FALSE(HasEnglishWord(text)) << text.toStdString();
}

TEST(InEnglish, TheScreensShowTheirDesignedTexts) { ExpectTheKnownTextsIn(&KnownText::english); }

} // namespace
