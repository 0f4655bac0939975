// The desktop's announcements as screen readers find them through the toolkit: a notification in
// a status bar of the form's window, named by the latest words and showing to a reader, which
// nothing shows on the display. That its showing reaches a reader after real keys is the test
// screen_reader_announcements.
#include "mirror/anaklasis.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

// The last of the role in the tree's order: the latest announcement.
QAccessibleInterface* Find(QAccessibleInterface* root, QAccessible::Role role) {
    QAccessibleInterface* last = nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() == role)
            last = child;
        else if (QAccessibleInterface* found = Find(child, role))
            last = found;
    }
    return last;
}

TEST(Announcement, IsANotificationInAStatusBarThatOnlyAReaderSees) {
    Anaklasis& mirror = anaklasis();
    mirror.Show();
    mirror.Announce("3 reflection points");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(mirror));
    QAccessibleInterface* strip = Find(window, QAccessible::StatusBar);
    ASSERT_NE(strip, nullptr);
    QAccessibleInterface* notice = Find(strip, QAccessible::Notification);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(QAccessible::Name), "3 reflection points");
    EXPECT_FALSE(notice->state().invisible);
    EXPECT_FALSE(notice->state().focusable);
    for (QAccessibleInterface* shown : {strip, notice})
        EXPECT_FALSE(qobject_cast<QWidget*>(shown->object())->isVisible());
    // Each keeps its words for a reader that comes to it late; only the last few stay.
    for (int i = 0; i < 20; ++i)
        mirror.Announce(QString::number(i).toStdString());
    EXPECT_EQ(strip->childCount(), 8);
    EXPECT_EQ(strip->child(0)->text(QAccessible::Name), "12");
    EXPECT_EQ(Find(strip, QAccessible::Notification)->text(QAccessible::Name), "19");
}

// The screens' words come through the same call, and the latest is the notification's name.
TEST(Announcement, AChangeOfTheCountNamesTheNotification) {
    OpenMirror(70, 50, 135);
    Anaklasis& mirror = anaklasis();
    mirror.protosimio->SetValue(200);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(mirror));
    QAccessibleInterface* notice = Find(window, QAccessible::Notification);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(QAccessible::Name), "1 reflection point");
}

} // namespace
