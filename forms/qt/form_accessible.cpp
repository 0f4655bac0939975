#include "forms/qt/form_accessible.h"

#include "forms/form.h"
#include "forms/qt/announcement.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_types.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <algorithm>

namespace forms::qt {
namespace {

// What a screen reader is told of a widget is kept on the widget, so that it goes with it.
constexpr char kMadeAs[] = "verantesMadeAs";       // a control's number among its form's
constexpr char kMadeSoFar[] = "verantesMadeSoFar"; // on a form
constexpr char kHeading[] = "verantesHeading";
constexpr char kNamedBy[] = "verantesNamedBy"; // the label that names a control
constexpr char kGroup[] = "verantesGroup";     // the object standing for a member's group
constexpr char kGroupPlace[] = "verantesGroupPlace";
constexpr char kGroupName[] = "verantesGroupName"; // on the object standing for a group

QObject* ObjectProperty(const QObject& object, const char* name) {
    return object.property(name).value<QObject*>();
}

QAccessibleInterface* Interface(QObject* object) {
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

// Sending a heading beneath the text it overlaps moves it first among the toolkit's children;
// the order the screen made them in stays. Parts of the form that are no controls (a title strip
// on the stage) come first.
QList<QWidget*> MadeOrder(const QObject& form) {
    QList<QWidget*> children;
    for (QObject* child : form.children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            children.append(widget);
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kMadeAs).toInt() < b->property(kMadeAs).toInt();
    });
    return children;
}

// A group stands where its first member would.
QList<QObject*> ReadingOrder(const QObject& form) {
    QList<QObject*> items;
    for (QWidget* widget : MadeOrder(form)) {
        QObject* group = ObjectProperty(*widget, kGroup);
        QObject* item = group ? group : widget;
        if (!items.contains(item))
            items.append(item);
    }
    return items;
}

QList<QObject*> Members(const QObject& group) {
    QList<QObject*> members;
    for (QWidget* widget : MadeOrder(*group.parent()))
        if (ObjectProperty(*widget, kGroup) == &group)
            members.append(widget);
    std::stable_sort(members.begin(), members.end(), [](const QObject* a, const QObject* b) {
        return a->property(kGroupPlace).toInt() < b->property(kGroupPlace).toInt();
    });
    return members;
}

QAccessibleInterface* ItemAt(const QList<QObject*>& items, int index) {
    return index >= 0 && index < items.size() ? Interface(items[index]) : nullptr;
}

int IndexIn(const QList<QObject*>& items, const QAccessibleInterface* child) {
    return child ? int(items.indexOf(child->object())) : -1;
}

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
    int childCount() const override { return int(ReadingOrder(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        return ItemAt(ReadingOrder(*widget()), index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(ReadingOrder(*widget()), child);
    }
};

// A group of controls that the toolkit has no widget for: the controls keep their form as their
// parent widget, so that nothing of their drawing or placing changes.
class GroupAccessible final : public QAccessibleInterface {
  public:
    explicit GroupAccessible(QObject* group) : group_(group) {}

    bool isValid() const override { return group_ && group_->parent(); }
    QObject* object() const override { return group_; }
    QWindow* window() const override { return form().window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return Interface(group_->parent()); }
    QAccessibleInterface* child(int index) const override {
        return ItemAt(Members(*group_), index);
    }
    int childCount() const override { return int(Members(*group_).size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return IndexIn(Members(*group_), child);
    }
    QAccessibleInterface* focusChild() const override {
        for (QObject* member : Members(*group_))
            if (static_cast<QWidget*>(member)->hasFocus())
                return Interface(member);
        return nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QObject* member : Members(*group_))
            if (QAccessibleInterface* shown = Interface(member);
                shown && shown->rect().contains(x, y))
                return shown;
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? group_->property(kGroupName).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QRect around;
        for (QObject* member : Members(*group_))
            if (auto* widget = static_cast<QWidget*>(member); widget->isVisible())
                around |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        return around;
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = rect().isEmpty();
        return state;
    }

  private:
    const QWidget& form() const { return *static_cast<QWidget*>(group_->parent()); }

    QPointer<QObject> group_;
};

// The toolkit's own interface of a check box is private to it and reads its form as its parent;
// a member of a group has the group.
class GroupedCheckBoxAccessible final : public QAccessibleWidget {
  public:
    explicit GroupedCheckBoxAccessible(QCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessibleInterface* parent() const override {
        return Interface(ObjectProperty(*widget(), kGroup));
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return box().text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box().isChecked();
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() || action == pressAction())
            box().click();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    QCheckBox& box() const { return *static_cast<QCheckBox*>(widget()); }
};

// The controls a label names, whether as the toolkit's buddy or beyond it.
QList<QWidget*> NamedBy(const QLabel& label) {
    QList<QWidget*> named;
    for (QWidget* sibling : MadeOrder(*label.parent()))
        if (ObjectProperty(*sibling, kNamedBy) == &label)
            named.append(sibling);
    return named;
}

class HeadingAccessible final : public QAccessibleWidget {
  public:
    explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label().text();
        return QAccessibleWidget::text(kind);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            for (QWidget* named : NamedBy(label()))
                relations.append({Interface(named), QAccessible::Labelled});
        return relations;
    }

  private:
    QLabel& label() const { return *static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* window = qobject_cast<FormWindow*>(object))
        return new FormAccessible(window);
    if (!object->isWidgetType() && object->property(kGroupName).isValid())
        return new GroupAccessible(object);
    if (auto* box = qobject_cast<QCheckBox*>(object); box && ObjectProperty(*box, kGroup))
        return new GroupedCheckBoxAccessible(box);
    if (auto* label = qobject_cast<QLabel*>(object); label && label->property(kHeading).toBool())
        return new HeadingAccessible(label);
    return nullptr;
}

// A screen reader may have asked for the widget before it was told what it is: the interface it
// got then is replaced by the one that tells it.
void ForgetInterfaceOf(QObject& object) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void InstallFormAccessibility() {
    QAccessible::installFactory(MakeAccessible);
    QAccessible::installFactory(MakeAnnouncementAccessible);
}

void NoteMadeControl(QWidget& control) {
    QWidget& form = *control.parentWidget();
    const int made = form.property(kMadeSoFar).toInt() + 1;
    form.setProperty(kMadeSoFar, made);
    control.setProperty(kMadeAs, made);
}

void ReadAsHeading(QLabel& label) {
    label.setProperty(kHeading, true);
    ForgetInterfaceOf(label);
}

void NoteNamedBy(QWidget& control, const QLabel& label) {
    control.setProperty(kNamedBy, QVariant::fromValue<QObject*>(const_cast<QLabel*>(&label)));
}

void GroupForScreenReaders(QWidget& form, const QString& name, const QList<QWidget*>& members) {
    auto* group = new QObject(&form);
    group->setProperty(kGroupName, name);
    for (int i = 0; i < members.size(); ++i) {
        members[i]->setProperty(kGroup, QVariant::fromValue(group));
        members[i]->setProperty(kGroupPlace, i);
        ForgetInterfaceOf(*members[i]);
    }
}

} // namespace forms::qt
