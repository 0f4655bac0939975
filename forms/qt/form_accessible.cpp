#include "forms/qt/form_accessible.h"

#include "forms/form.h"
#include "forms/qt/announcement.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_types.h"

#include <QAccessibleWidget>

namespace forms::qt {
namespace {

class FormAccessible final : public QAccessibleWidget {
  public:
    explicit FormAccessible(FormWindow* window)
        : QAccessibleWidget(window,
                            window->isWindow() ? QAccessible::Window : QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        const Form* form = static_cast<FormWindow*>(widget())->ShownForm();
        if (kind == QAccessible::Description && form && form->HasPicture())
            return ToQt(form->PictureCaption());
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeFormAccessible(const QString&, QObject* object) {
    auto* window = qobject_cast<FormWindow*>(object);
    return window ? new FormAccessible(window) : nullptr;
}

} // namespace

void InstallFormAccessibility() {
    QAccessible::installFactory(MakeFormAccessible);
    QAccessible::installFactory(MakeAnnouncementAccessible);
}

} // namespace forms::qt
