#include "forms/qt/announcement.h"

#include "forms/form.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_types.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

// The toolkit's announcement event came with Qt 6.8; on Qt 6.4 its AT-SPI bridge carries none.
// What it carries is an object's "showing" turning on, which Orca speaks for an object of the role
// notification, and with the notification's name alone when it lies in a status bar, rather than
// after the role's name. So each announcement is the name of a notification in a status bar of
// the form's window, shown again: neither widget is ever shown on the display, so nothing drawn,
// no place of a control and no keyboard order changes, and only their accessible objects say that
// the notification is showing.
namespace forms {
namespace {

class AnnouncementStrip final : public QWidget {
  public:
    explicit AnnouncementStrip(QWidget* window) : QWidget(window) {
        setObjectName("announcements");
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

class Notice final : public QWidget {
  public:
    explicit Notice(AnnouncementStrip* strip) : QWidget(strip) {
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString said;
};

class StripAccessible final : public QAccessibleWidget {
  public:
    explicit StripAccessible(QWidget* strip) : QAccessibleWidget(strip, QAccessible::StatusBar) {}
};

class NoticeAccessible final : public QAccessibleWidget {
  public:
    explicit NoticeAccessible(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<const Notice*>(widget())->said : QString();
    }
    QAccessible::State state() const override { return {}; }
};

Notice& NoticeOf(FormWindow& window) {
    auto* strip = window.findChild<QWidget*>("announcements", Qt::FindDirectChildrenOnly);
    if (!strip)
        strip = new AnnouncementStrip(&window);
    auto* notice = strip->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return notice ? static_cast<Notice&>(*notice)
                  : *new Notice(static_cast<AnnouncementStrip*>(strip));
}

} // namespace

void Form::Announce(const Text& text) {
    Notice& notice = NoticeOf(*window_);
    notice.said = ToQt(text);
    QAccessibleEvent renamed(&notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(&notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

namespace qt {

QAccessibleInterface* MakeAnnouncementAccessible(const QString&, QObject* object) {
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new NoticeAccessible(notice);
    if (auto* strip = dynamic_cast<AnnouncementStrip*>(object))
        return new StripAccessible(strip);
    return nullptr;
}

} // namespace qt
} // namespace forms
