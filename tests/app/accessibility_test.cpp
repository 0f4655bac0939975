#include "composite/prosegisisferas.h"
#include "curves/simianaklasis.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QScrollBar>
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

} // namespace
