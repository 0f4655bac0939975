#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

class QAbstractButton;

namespace forms {

class FormWindow;

// The bar above a bordered form on the stage, where a window manager puts a window's title bar:
// the form's caption, in the highlight colour while the form has the keyboard, and a close
// button, so that no form on the stage is left without a way to close it. The strip of a form
// the user may move drags it. It follows its form's place, size, visibility and stacking, and
// goes with it.
class TitleStrip : public QWidget {
    Q_OBJECT

  public:
    TitleStrip(FormWindow& form, QWidget& stage, bool movable);

    // The same for every strip: a line of the title font with a little room above and below.
    static int Height();
    FormWindow* OwnForm() const;
    // The colour of the caption and of the close button's cross.
    QColor Ink() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool formHasKeyboard() const;
    void followForm();
    void dragTo(QPoint stagePlace);

    // A widget, not a FormWindow: the form is watched until its last event, when it is no
    // FormWindow any more.
    QPointer<QWidget> form_;
    QAbstractButton* close_;
    const bool movable_;
    // Where in the strip the mouse took hold of it, while it drags.
    std::optional<QPoint> grip_;
};

} // namespace forms
