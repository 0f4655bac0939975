#include "composite/prosegisisferas.h"
#include "curves/simianaklasis.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What a screen reader announces for a control.
QString spokenName(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

TEST(Accessibility, EveryButtonCheckBoxAndScrollBarHasAName) {
    const std::vector<QWidget*> screens = {WidgetOf(eisagogiki()), WidgetOf(simianaklasis()),
                                           WidgetOf(anaklasis()), WidgetOf(tomes()),
                                           WidgetOf(prosegisisferas())};
    for (QWidget* screen : screens) {
        QStringList names;
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QScrollBar*>(control))
                continue;
            const QString name = spokenName(control);
            EXPECT_FALSE(name.isEmpty()) << screen->windowTitle().toStdString();
            names << name;
        }
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();
    }
}

TEST(Accessibility, UnnamedScrollBarsSayWhatTheySet) {
    EXPECT_EQ(spokenName(WidgetOf(anaklasis().protosimio)), "distance of A");
    EXPECT_EQ(spokenName(WidgetOf(anaklasis().deltagonia)), "bunch angle");
    EXPECT_EQ(spokenName(WidgetOf(tomes().zoumerno)), "zoom");
}

// The toolkit's accessible value is a bare number, so the words with the unit are the
// description, kept up with every change, by key as by code.
TEST(Accessibility, ScrollBarsSayTheirValuesWithUnits) {
    const auto said = [](forms::ScrollBar* bar) {
        return QAccessible::queryAccessibleInterface(WidgetOf(bar))->text(QAccessible::Description);
    };
    Anaklasis& mirror = anaklasis();
    mirror.protosimio->SetValue(70);
    EXPECT_EQ(said(mirror.protosimio), "70 % of the radius");
    QTest::keyClick(WidgetOf(mirror.protosimio), Qt::Key_Right);
    EXPECT_EQ(said(mirror.protosimio), "71 % of the radius");
    mirror.Allagigonias->SetValue(136);
    EXPECT_EQ(said(mirror.Allagigonias), "136°");
    mirror.deltagonia->SetValue(10);
    EXPECT_EQ(said(mirror.deltagonia), "4.50°");
    Prosegisisferas& composite = prosegisisferas();
    composite.HScroll3->SetValue(7);
    EXPECT_EQ(said(composite.HScroll3), "mirrors at most: 7");
}

// The designed caption "eight mirror" stays on the screen; a screen reader says "eighth mirror".
TEST(Accessibility, TheEighthMirrorBoxIsNamedRight) {
    forms::CheckBox* eighth = prosegisisferas().zeropoint[6];
    EXPECT_EQ(WidgetOf(eighth)->text(), "eight mirror");
    EXPECT_EQ(spokenName(WidgetOf(eighth)), "eighth mirror");
}

} // namespace
