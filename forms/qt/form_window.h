#pragma once

#include "forms/form.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace forms {

// The menu a form opens with the right mouse button or the Menu key. The program gives each form
// its menu as the form is made; a form made without one opens none.
class FormMenu {
  public:
    virtual ~FormMenu() = default;
    // Opens the menu at a place on the display; it closes itself when used or left.
    virtual void Open(const QPoint& place) = 0;
};
using FormMenuMaker = std::function<std::unique_ptr<FormMenu>(Form&)>;

// The widget that shows a form: a top-level window, or a part of the stage. Left, Top, Width and
// Height are the outer place and size in pixels; the lower-case QWidget members keep their
// meaning of the client area.
class FormWindow : public QWidget {
    Q_OBJECT

  public:
    FormWindow(Form& form, const Text& caption, Frame frame);
    ~FormWindow() override;

    // Every form made from now on gets its menu from this maker.
    static void GiveFormsMenus(FormMenuMaker maker) { menuMaker_ = std::move(maker); }

    // The form shown, or nullptr once the form is on its way out.
    Form* ShownForm() const { return form_; }
    bool IsCompanion() const {
        return frame_ == Frame::Companion || frame_ == Frame::BorderlessCompanion;
    }

    QRect Outer() const;
    QSize FrameExtra() const;
    void SetOuter(std::optional<int> left, std::optional<int> top);
    void SetOuterSize(std::optional<int> width, std::optional<int> height);
    void SetClientSize(QSize size);

    void Show();
    void HideAlone();
    void SetVisibleAlone(bool visible);
    void CloseWithEscape();
    void OfferNoMaximising();
    void Accompany(FormWindow& screen);
    void RequestRepaint();
    // The line controls, drawn in client pixels onto a picture of the screen.
    void PaintLines(QPainter& painter) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend class Form;

    bool grabbed(const QEvent& event);
    bool framed() const { return frame_ == Frame::Bordered || frame_ == Frame::Companion; }
    void tellTheOwner();
    void applyOuterPlace();
    void applyOuterSize();
    void focusFirstControl();
    bool passKeyboard();
    void takeKeyboard();
    bool takesKeyboard() const;
    void followAccompaniedScreen(QEvent::Type change);
    void raiseCompanions();

    // Cleared once the form is on its way out, by whichever of the two goes first.
    Form* form_;
    // The outer place and size in pixels as last set; unset parts follow the window.
    struct {
        std::optional<int> left, top, width, height;
    } outer_;
    QSize framedWith_;
    const Frame frame_;
    static inline QSize frameOfFramedScreens_{0, 0};
    bool repaintRequested_ = false;
    static inline FormMenuMaker menuMaker_;
    std::unique_ptr<FormMenu> menu_;
    QPointer<FormWindow> accompanied_;
    bool hiddenWithScreen_ = false;
};

namespace qt {

// The widget a form or a control is shown with.
inline FormWindow& WidgetOf(const Form& form) { return form.Window(); }
QWidget& WidgetOf(const Control& control);
// The form a widget shows, if it shows one.
Form* FormOf(const QObject* widget);

} // namespace qt
} // namespace forms
