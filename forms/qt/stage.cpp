#include "forms/qt/stage.h"

#include "forms/message_box.h"
#include "forms/program_end.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/title_strip.h"
#include "forms/screen_metrics.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace forms {
namespace {

// Where a desktop would show through between the windows.
const QColor kStageColor(64, 64, 64);

// A window manager for the forms on it: the one it brings to the front when it is clicked and the
// one that gets the keyboard when the form that had it goes.
class StageWindow : public QWidget {
  public:
    explicit StageWindow(const QRect& area) {
        setWindowTitle(ToQt(MessageBoxTitle()));
        move(area.topLeft());
        setFixedSize(area.size());
        // The stage sees the events of its forms' controls too, which reach no form.
        qApp->installEventFilter(this);
    }

  protected:
    // Painted, not given as the stage's palette, which every form and control would inherit.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kStageColor); }

    // Closing the stage ends the program, as closing its main screen does.
    void closeEvent(QCloseEvent*) override { End(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (FormWindow* form = formOf(watched))
                bringForward(*form);
            break;
        case QEvent::ParentChange:
            keepOnStage(watched);
            break;
        case QEvent::HideToParent:
            if (formOf(watched) == watched)
                handOnKeyboard();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    // The form a widget on the stage belongs to, its title strip included.
    FormWindow* formOf(QObject* object) const {
        auto* widget = qobject_cast<QWidget*>(object);
        while (widget && widget->parentWidget() != this)
            widget = widget->isWindow() ? nullptr : widget->parentWidget();
        if (auto* strip = qobject_cast<TitleStrip*>(widget))
            return strip->OwnForm();
        return qobject_cast<FormWindow*>(widget);
    }

    std::vector<FormWindow*> formsFrontToBack() const {
        std::vector<FormWindow*> forms;
        const QObjectList& parts = children();
        for (auto part = parts.rbegin(); part != parts.rend(); ++part)
            if (auto* form = qobject_cast<FormWindow*>(*part))
                forms.push_back(form);
        return forms;
    }

    static QRect withStrip(const QWidget& form) {
        return form.geometry().marginsAdded(TitleStripMargins());
    }

    // Whether a screen lies over the form; its own companions stand in front of it anyway.
    bool covered(const FormWindow& form) const {
        for (const FormWindow* above : formsFrontToBack()) {
            if (above == &form)
                return false;
            if (above->isVisible() && !above->testAttribute(Qt::WA_ShowWithoutActivating) &&
                withStrip(*above).intersects(withStrip(form)))
                return true;
        }
        return false;
    }

    // As a window manager does with a window that is clicked: it comes to the front, and takes
    // the keyboard back to the control that last had it.
    void bringForward(FormWindow& form) {
        if (covered(form))
            form.Show();
        const QWidget* focus = QApplication::focusWidget();
        if (focus != &form && !form.isAncestorOf(focus))
            giveKeyboard(form, Qt::MouseFocusReason);
    }

    static void giveKeyboard(FormWindow& form, Qt::FocusReason reason) {
        QWidget* last = form.focusWidget();
        const bool usable = last && last->isVisible() && last->isEnabled();
        (usable ? last : &form)->setFocus(reason);
    }

    // The toolkit hands the keyboard of a hidden form to another control of that same form, which
    // is hidden too; a window manager would give it to the window in front.
    void handOnKeyboard() {
        const QWidget* focus = QApplication::focusWidget();
        if (focus && focus->isVisible())
            return;
        for (FormWindow* form : formsFrontToBack())
            if (form->isVisible() && !form->testAttribute(Qt::WA_ShowWithoutActivating))
                return giveKeyboard(*form, Qt::ActiveWindowFocusReason);
    }

    // A screen that asks for other window buttons makes itself a window again; on the stage it
    // stays a part.
    void keepOnStage(QObject* watched) {
        auto* form = qobject_cast<FormWindow*>(watched);
        if (form && form->isWindow() && form->parentWidget() == this)
            form->setParent(this, Qt::SubWindow);
    }
};

QPointer<StageWindow> stage;

StageWindow& MakeStage(const QRect& area) {
    LayOutAsOnDisplayOf(area.width(), area.height());
    stage = new StageWindow(area);
    return *stage;
}

} // namespace

void UseStage() { MakeStage(QGuiApplication::primaryScreen()->geometry()).showFullScreen(); }

void UseStage(const QRect& area) {
    StageWindow& window = MakeStage(area);
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.show();
}

QWidget* TheStage() { return stage; }

bool PutOnStage(FormWindow& form, bool titled, bool movable) {
    if (!stage)
        return false;
    form.setParent(stage, Qt::SubWindow);
    if (titled)
        new TitleStrip(form, *stage, movable);
    return true;
}

QMargins TitleStripMargins() {
    return stage ? QMargins(0, TitleStrip::Height(), 0, 0) : QMargins();
}

QWidgetList FormWindows() {
    return stage ? stage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                 : QApplication::topLevelWidgets();
}

QWidget* WindowOf(const QWidget& widget) {
    auto* window = const_cast<QWidget*>(&widget);
    while (!window->isWindow() && window->windowType() != Qt::SubWindow)
        window = window->parentWidget();
    return window;
}

} // namespace forms
