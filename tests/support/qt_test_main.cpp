#include "app/screen_transitions.h"
#include "app/startup.h"
#include "app/translation.h"
#include "forms/qt/desktop_forms.h"
#include "forms/qt/fonts.h"
#include "forms/qt/vector_pictures.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// When ctest lends the test an X server of its own (scripts/test --quick, see
// tests/CMakeLists.txt), it names it as "id:<display number>,slots:1".
void DrawOnTheDisplayCtestLends() {
    const QByteArray lent = qgetenv("CTEST_RESOURCE_GROUP_0_DISPLAY");
    if (!lent.startsWith("id:"))
        return;
    const qsizetype end = lent.indexOf(',');
    qputenv("DISPLAY", ":" + lent.mid(3, end < 0 ? -1 : end - 3));
}

} // namespace

// The screens need a QApplication, and so a display; listing the tests must work without one.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    DrawOnTheDisplayCtestLends();
    // The end commands leave the process at once; those tests run in a re-started child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DrawASmallScaleFactorItself(); // as the program does
    QApplication app(argc, argv);
    forms::InstallFontSubstitutes();
    forms::InstallDesktopForms();
    forms::SetVectorPicturesFolder(VERANTES_VECTOR_PICTURES_FOLDER);
#ifdef VERANTES_TESTS_IN_SYSTEM_LANGUAGE
    InstallTranslation(QLocale::system());
#endif
    InstallScreenTransitions();
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
