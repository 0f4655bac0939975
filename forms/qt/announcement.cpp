#include "forms/qt/announcement.h"

#include "forms/form.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_types.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <utility>

// The toolkit's announcement event came with Qt 6.8; on Qt 6.4 its AT-SPI bridge carries none.
// What it carries is an object's "showing" turning on, which Orca speaks for an object of the role
// notification, and with the notification's name alone when it lies in a status bar, rather than
// after the role's name. So each announcement is a notification of its own in a status bar of the
// form's window: neither is ever shown on the display, so nothing drawn, no place of a control
// and no keyboard order changes, and only their accessible objects say that they are showing.
namespace forms {
namespace {

// A reader reads a notification's name when it comes to the event, which may be after later
// announcements: each keeps its own words, and the last few stay for a reader that lags behind.
constexpr int kNoticesKept = 8;

class AnnouncementStrip final : public QWidget {
  public:
    explicit AnnouncementStrip(QWidget* window) : QWidget(window) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

class Notice final : public QWidget {
  public:
    Notice(AnnouncementStrip& strip, QString said) : QWidget(&strip), said(std::move(said)) {
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    const QString said;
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

AnnouncementStrip& StripOf(FormWindow& window) {
    for (QObject* child : window.children())
        if (auto* strip = dynamic_cast<AnnouncementStrip*>(child))
            return *strip;
    return *new AnnouncementStrip(&window);
}

} // namespace

void Form::Announce(const Text& text) {
    AnnouncementStrip& strip = StripOf(*window_);
    auto* notice = new Notice(strip, ToQt(text));
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    const QObjectList notices = strip.children();
    for (qsizetype gone = 0; gone + kNoticesKept < notices.size(); ++gone)
        delete notices[gone];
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
