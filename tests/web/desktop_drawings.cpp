// Plays a scripted session on the desktop edition and prints what every screen drew, as JSON, for
// the browser tests to compare with what the browser edition draws in the same session; with a
// folder, it also saves there the picture of every shown screen as it ends, named by its caption:
//   desktop_drawings SESSION.json [PICTURES]
// A session is a list of steps: {"click": caption} presses a shown button, {"record": true}
// starts recording every screen there is, and {"screen": caption, "bar": name, "keys": [...]}
// presses the keys (ArrowLeft, ArrowRight, PageUp, PageDown, Home, End) on the screen's scroll bar
// of that accessible name. Run it on a display of the browser's window size.
#include "app/screen_transitions.h"
#include "forms/form_drawings.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/qt/desktop_forms.h"
#include "forms/qt/fonts.h"
#include "introduction/eisagogiki.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

std::vector<QWidget*> ShownScreens() {
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (forms::qt::FormOf(widget) && widget->isVisible())
            shown.push_back(widget);
    return shown;
}

void Click(const QString& caption) {
    for (QWidget* screen : ShownScreens())
        for (auto* button : screen->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
    throw std::runtime_error("no shown button " + caption.toStdString());
}

QScrollBar& Bar(const QString& screenCaption, const QString& name) {
    for (QWidget* screen : ShownScreens())
        if (screen->windowTitle() == screenCaption)
            for (auto* bar : screen->findChildren<QScrollBar*>())
                if (bar->accessibleName() == name)
                    return *bar;
    throw std::runtime_error("no scroll bar " + name.toStdString() + " on " +
                             screenCaption.toStdString());
}

Qt::Key KeyNamed(const QString& name) {
    static const std::map<QString, Qt::Key> keys = {
        {"ArrowLeft", Qt::Key_Left}, {"ArrowRight", Qt::Key_Right}, {"ArrowUp", Qt::Key_Up},
        {"ArrowDown", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp},    {"PageDown", Qt::Key_PageDown},
        {"Home", Qt::Key_Home},      {"End", Qt::Key_End}};
    return keys.at(name);
}

std::vector<forms::Form*> EveryForm() {
    std::vector<forms::Form*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (forms::Form* form = forms::qt::FormOf(widget))
            forms.push_back(form);
    return forms;
}

std::string Play(const QJsonArray& steps) {
    std::unique_ptr<forms::FormDrawings> drawings;
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        if (step.contains("click"))
            Click(step["click"].toString());
        else if (step.contains("record"))
            drawings = std::make_unique<forms::FormDrawings>(EveryForm());
        else {
            QScrollBar& bar = Bar(step["screen"].toString(), step["bar"].toString());
            for (const QJsonValue key : step["keys"].toArray())
                QTest::keyClick(&bar, KeyNamed(key.toString()));
        }
        QApplication::processEvents();
    }
    return drawings ? drawings->Json() : "[]\n";
}

void SavePictures(const QDir& folder) {
    for (QWidget* screen : ShownScreens())
        if (const forms::Form* form = forms::qt::FormOf(screen); form->HasPicture())
            forms::qt::ScreenImage(*form).save(folder.filePath(screen->windowTitle() + ".png"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile session(argc > 1 ? argv[1] : "");
    if (!session.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "usage: desktop_drawings SESSION.json\n");
        return 2;
    }
    forms::InstallFontSubstitutes();
    forms::InstallDesktopForms();
    InstallScreenTransitions();
    QApplication::setQuitOnLastWindowClosed(false);
    eisagogiki().Show();
    QApplication::processEvents();
    try {
        std::fputs(Play(QJsonDocument::fromJson(session.readAll()).array()).c_str(), stdout);
        if (argc > 2)
            SavePictures(QDir(argv[2]));
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "desktop_drawings: %s\n", fault.what());
        return 1;
    }
    return 0;
}
