#include "tests/support/answered_dialogs.h"
#include "tests/support/test_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// "Save picture..." never loses or misplaces a file: what lies under the chosen name before, what
// the save dialog asks, and what the folder holds afterwards, on the real file system.
namespace {

bool IsRoot() { return geteuid() == 0; }

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System |
                                  QDir::Hidden);
}

bool IsPng(const QString& path) { return Contents(path).startsWith("\x89PNG"); }

// A shown screen with a drawing whose SVG file is tens of kilobytes.
struct BusyForm : TestForm {
    BusyForm() : TestForm(300, 200) {
        Show();
        Scale(0, 200, 300, 0);
        for (int i = 0; i < 300; ++i)
            Line(i, 0, 300 - i, 200, forms::RGB(i % 255, 0, 255 - i % 255));
    }
};

// Ctrl+S on the screen, which takes the key once it is the active window: after a dialog that
// takes a moment.
void PressSave(forms::Form& form) {
    WidgetOf(form)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
    QTest::keyClick(WidgetOf(form), Qt::Key_S, Qt::ControlModifier);
}

// A small file system that the test mounts and fills, leaving a few kilobytes free.
class NearlyFullFileSystem {
  public:
    explicit NearlyFullFileSystem(const QString& place) : place_(place) {
        QDir().mkpath(place);
        mounted_ =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", place}) == 0;
    }
    ~NearlyFullFileSystem() {
        if (mounted_)
            QProcess::execute("umount", {place_});
    }
    bool mounted() const { return mounted_; }

    // Takes all the space there is, then gives back a little: the next large file is cut short.
    void fill() {
        QFile filler(place_ + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.resize(filler.size() - 2 * 4096);
    }

  private:
    QString place_;
    bool mounted_ = false;
};

// What stands under the name the dialog returns, and what must stand there afterwards.
struct Place {
    const char* name;
    const char* fileName;
    bool onFullFileSystem;
    const char* reason;
    // Makes what is there before saving; returns false where this machine cannot.
    std::function<bool(const QString& folder)> prepare;
    // Checks what is there afterwards.
    std::function<void(const QString& path)> check;
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class SavingOver : public ::testing::TestWithParam<Place> {};

// A place that cannot take the picture gives one message naming it, and leaves what was there
// as it was, with no partial or temporary file beside it.
TEST_P(SavingOver, GivesOneMessageAndKeepsWhatWasThere) {
    const Place& place = GetParam();
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("place");
    QDir().mkpath(folder);
    std::optional<NearlyFullFileSystem> fileSystem;
    if (place.onFullFileSystem) {
        if (!IsRoot())
            GTEST_SKIP() << "mounting a small file system needs root";
        fileSystem.emplace(folder);
        if (!fileSystem->mounted())
            GTEST_SKIP() << "this machine does not let the test mount a file system";
    }
    if (!place.prepare(folder))
        GTEST_SKIP() << "this machine cannot make " << place.name;
    if (fileSystem)
        fileSystem->fill();
    const QStringList before = Entries(folder);
    const QString path = QDir(folder).filePath(place.fileName);
    BusyForm form;
    AnsweredFileDialog answer(path);
    AnsweredMessages messages;
    PressSave(form);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << qPrintable(messages[0]);
    EXPECT_TRUE(messages[0].section('\n', 1).contains(place.reason)) << qPrintable(messages[0]);
    EXPECT_EQ(Entries(folder), before);
    place.check(path);
}

const QByteArray kOldDrawing = "<svg>an older drawing</svg>\n";

INSTANTIATE_TEST_SUITE_P(
    Places, SavingOver,
    ::testing::Values(Place{"a full file system under an older SVG", "old.svg", true,
                            "No space left",
                            [](const QString& folder) {
                                Write(folder + "/old.svg", kOldDrawing);
                                return true;
                            },
                            [](const QString& path) { EXPECT_EQ(Contents(path), kOldDrawing); }},
                      Place{"a full file system under an older PNG", "old.png", true,
                            "No space left",
                            [](const QString& folder) {
                                Write(folder + "/old.png", kOldDrawing);
                                return true;
                            },
                            [](const QString& path) { EXPECT_EQ(Contents(path), kOldDrawing); }},
                      Place{"a full file system under a new name", "new.svg", true, "No space left",
                            [](const QString&) { return true; },
                            [](const QString& path) { EXPECT_FALSE(QFileInfo::exists(path)); }},
                      Place{"a pipe", "pipe.png", false, "other than a file",
                            [](const QString& folder) {
                                return mkfifo(QFile::encodeName(folder + "/pipe.png"), 0600) == 0;
                            },
                            [](const QString& path) {
                                struct stat status {};
                                ASSERT_EQ(lstat(QFile::encodeName(path), &status), 0);
                                EXPECT_TRUE(S_ISFIFO(status.st_mode));
                            }},
                      Place{"a character device", "device.png", false, "other than a file",
                            [](const QString& folder) {
                                // The same device as /dev/full: a write to it fails, a replacement
                                // would not.
                                return IsRoot() && mknod(QFile::encodeName(folder + "/device.png"),
                                                         S_IFCHR | 0600, makedev(1, 7)) == 0;
                            },
                            [](const QString& path) {
                                struct stat status {};
                                ASSERT_EQ(lstat(QFile::encodeName(path), &status), 0);
                                EXPECT_TRUE(S_ISCHR(status.st_mode));
                            }}),
    [](const auto& info) {
        QString name = info.param.name;
        return name.replace(QRegularExpression("[^A-Za-z]"), "_").toStdString();
    });

// Like an editor, saving over a link replaces the file it points to and keeps the link.
TEST(SavePicture, OverALinkReplacesItsTargetAndKeepsTheLink) {
    QTemporaryDir scratch;
    QDir(scratch.path()).mkpath("pictures");
    QDir(scratch.path()).mkpath("elsewhere");
    const QString target = scratch.filePath("elsewhere/target.png");
    const QString link = scratch.filePath("pictures/link.png");
    Write(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    BusyForm form;
    AnsweredFileDialog answer(link);
    AnsweredMessages messages;
    PressSave(form);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(IsPng(target));
    EXPECT_EQ(Entries(scratch.filePath("pictures")), QStringList{"link.png"});
    EXPECT_EQ(Entries(scratch.filePath("elsewhere")), QStringList{"target.png"});
}

// ---------------------------------------------------------------------------------------------
// The real save dialog, typed into with keys.

// Plays the user at whatever modal window is up: each step waits for a window of its kind and
// acts on it once; a step that finds the wrong kind of window waits.
class DialogUser : public QObject {
  public:
    using Step = std::function<bool(QWidget& window)>;

    explicit DialogUser(std::deque<Step> steps) : steps_(std::move(steps)) { lookSoon(); }
    bool done() const { return steps_.empty(); }

  private:
    // A timer of its own for each look: the toolkit does not fire a timer again while its last
    // firing still waits inside a nested window, as a step's key press does.
    void lookSoon() {
        QTimer::singleShot(30, this, [this] { look(); });
    }

    void look() {
        if (steps_.empty())
            return;
        lookSoon();
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        // Taken off before it acts: a step may open a nested window (the replace question),
        // whose own step comes from a later look while this one still waits inside its key.
        Step step = steps_.front();
        steps_.pop_front();
        if (!step(*window))
            steps_.push_front(step);
    }

    std::deque<Step> steps_;
};

QFileDialog* AsDialog(QWidget& window) { return qobject_cast<QFileDialog*>(&window); }

// Goes to the folder and types the name into the dialog's name field, then Enter.
DialogUser::Step TypeName(const QString& folder, const QString& name,
                          const QString& type = QString()) {
    return [=](QWidget& window) {
        QFileDialog* dialog = AsDialog(window);
        if (!dialog)
            return false;
        dialog->setDirectory(folder);
        if (!type.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            QTest::keyClick(types, Qt::Key_End);
        }
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        return true;
    };
}

DialogUser::Step CloseDialog() {
    return [](QWidget& window) {
        if (!AsDialog(window))
            return false;
        QTest::keyClick(&window, Qt::Key_Escape);
        return true;
    };
}

// Answers the question before a file is replaced, noting what it asked.
DialogUser::Step AnswerReplace(QMessageBox::StandardButton answer, QString& asked) {
    return [answer, &asked](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        if (!box)
            return false;
        asked = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
        return true;
    };
}

void SaveWith(forms::Form& form, DialogUser& user) {
    PressSave(form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.done(); }, 5000));
}

// A name typed without its suffix is the file of the chosen type, and the dialog asks before it
// replaces that file, also where it is a link into another folder.
TEST(SaveDialog, TypedNamesTakeTheChosenTypesSuffixBeforeTheReplaceQuestion) {
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("pictures");
    QDir().mkpath(folder);
    QDir().mkpath(scratch.filePath("elsewhere"));
    const QString target = scratch.filePath("elsewhere/target.png");
    Write(folder + "/existing.png", "old");
    Write(target, "old");
    ASSERT_TRUE(QFile::link(target, folder + "/link.png"));
    BusyForm form;
    AnsweredMessages messages;
    QString asked;

    DialogUser keep(
        {TypeName(folder, "existing"), AnswerReplace(QMessageBox::No, asked), CloseDialog()});
    SaveWith(form, keep);
    EXPECT_TRUE(asked.contains("existing.png")) << qPrintable(asked);
    EXPECT_EQ(Contents(folder + "/existing.png"), "old");

    asked.clear();
    DialogUser replace({TypeName(folder, "existing"), AnswerReplace(QMessageBox::Yes, asked)});
    SaveWith(form, replace);
    EXPECT_TRUE(asked.contains("existing.png")) << qPrintable(asked);
    EXPECT_TRUE(IsPng(folder + "/existing.png"));

    asked.clear();
    DialogUser throughLink({TypeName(folder, "link"), AnswerReplace(QMessageBox::Yes, asked)});
    SaveWith(form, throughLink);
    EXPECT_TRUE(asked.contains("link.png")) << qPrintable(asked);
    EXPECT_TRUE(IsPng(target));
    EXPECT_TRUE(QFileInfo(folder + "/link.png").isSymLink());

    DialogUser vector({TypeName(folder, "drawing", "svg")});
    SaveWith(form, vector);
    EXPECT_TRUE(Contents(folder + "/drawing.svg").contains("<svg"));

    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages.join('\n'));
    EXPECT_EQ(Entries(folder), (QStringList{"drawing.svg", "existing.png", "link.png"}));
}

// The toolkit's dialog reads double quotes as marks round several names; such a name is refused
// with one message, and nothing is written, here or anywhere else.
TEST(SaveDialog, ANameWithDoubleQuotesIsRefusedWithOneMessage) {
    QTemporaryDir scratch;
    const QString folder = scratch.filePath("pictures");
    QDir().mkpath(folder);
    const QStringList workingFolder = Entries(QDir::currentPath());
    BusyForm form;
    AnsweredMessages messages;
    DialogUser user({TypeName(folder, "a \"dq\" b.png"), CloseDialog()});
    SaveWith(form, user);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("double quotes")) << qPrintable(messages[0]);
    EXPECT_TRUE(Entries(folder).isEmpty()) << qPrintable(Entries(folder).join(' '));
    EXPECT_EQ(Entries(QDir::currentPath()), workingFolder);
}

// The dialog opens where the desktop keeps pictures, or in the home folder where there is none:
// never in the folder the program was started from.
TEST(SaveDialog, OpensInPicturesOrElseTheHomeFolder) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    BusyForm form;
    for (const bool hasPictures : {false, true}) {
        SCOPED_TRACE(hasPictures);
        if (hasPictures)
            QDir(home.path()).mkdir("Pictures");
        QString opened;
        DialogUser user({[&](QWidget& window) {
                             if (!AsDialog(window))
                                 return false;
                             opened = AsDialog(window)->directory().absolutePath();
                             return true;
                         },
                         CloseDialog()});
        SaveWith(form, user);
        EXPECT_EQ(opened, hasPictures ? home.filePath("Pictures") : home.path());
    }
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
