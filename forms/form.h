#pragma once

#include "forms/canvas.h"
#include "forms/qt/qt_types.h"
#include "forms/text.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

class Form;
class LineControl;

// The menu a form opens with the right mouse button or the Menu key. The program gives each form
// its menu as the form is made; a form made without one opens none.
class FormMenu {
  public:
    virtual ~FormMenu() = default;
    // Opens the menu at a place on the display; it closes itself when used or left.
    virtual void Open(const QPoint& place) = 0;
};
using FormMenuMaker = std::function<std::unique_ptr<FormMenu>(Form&)>;

// A borderless screen still has its task-bar entry; a companion window beside a screen has none.
enum class Frame { Bordered, Borderless, Companion, BorderlessCompanion };

// A screen: a top-level window whose client area is a Canvas, with controls placed in twips.
// Screens derive from it, create their controls in the constructor and put their start-up work
// in Load, which the screen's accessor runs right after creating it.
//
// Left, Top, Width and Height are the outer place and size in twips; the lower-case QWidget
// members keep their pixel meaning.
class Form : public QWidget, public Canvas {
    Q_OBJECT

  public:
    Form(const Text& caption, Color background, Frame frame = Frame::Bordered);
    ~Form() override;

    virtual void Load() {}

    // Every form made from now on gets its menu from this maker.
    static void GiveFormsMenus(FormMenuMaker maker) { menuMaker_ = std::move(maker); }

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void SetClientSize(double widthTwips, double heightTwips);

    // Show makes the screen visible and brings it to the front; SetVisible(true) does not raise.
    // A screen shown anew takes the keyboard, its first control the focus; a companion window
    // leaves the keyboard where it is.
    void Show();
    void Hide();
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible);
    // Esc closes the screen: a screen without a window manager has no close box.
    void CloseWithEscape();
    // What closing the window (its close box, Alt+F4, Esc) does besides closing it.
    void OnClose(std::function<void()> handler) { onClose_ = std::move(handler); }
    // The window system offers no maximising. GNOME maximises a window that appears with more
    // than four fifths of the display unless it cannot be maximised.
    void OfferNoMaximising();

    // A window that accompanies a screen (the legend, the drawing window, the zoom window) is
    // shown only with the screen it was last placed with: it hides when that screen hides or
    // closes, and comes back when that screen is shown again, unless it was hidden meanwhile.
    // It belongs to that screen: the window manager keeps it in front of that screen only, not of
    // the program's other screens, and tiling compositors float it at its place. The window
    // system reads the owner when a window appears, so a shown companion that changes screens is
    // shown anew.
    void Accompany(Form& screen);

    // A line control drawn above the picture, with ends in the form's current user scale.
    LineControl& AddLine(Color color);

    // Control places on a scaled form are read and written in its user scale.
    void PlaceAt(QWidget& control, double x, double y);
    Point2 PlaceOf(const QWidget& control) const;
    double WidthOf(const QWidget& control) const;
    void SetHeightOf(QWidget& control, double height);

    // What the picture shows, written under it when it leaves the program; the window title
    // unless the screen says more.
    virtual Text PictureCaption() const { return FromQt(windowTitle()); }
    bool HasPicture() const { return hasDrawn(); }
    // The line controls, drawn in client pixels onto a picture of the screen.
    void PaintLines(QPainter& painter) const;

    // The screen that explains this one, opened with F1; a screen without one sets nothing.
    void SetExplanations(std::function<void()> show) { explanations_ = std::move(show); }
    bool HasExplanations() const { return bool(explanations_); }
    void ShowExplanations() const;

  protected:
    PixelSize clientPixels() const override { return {width(), height()}; }
    void surfaceChanged() override;
    bool surfaceShown() const override { return isVisible(); }
    double pixelRatio() const override { return devicePixelRatioF(); }
    std::vector<PixelBox> controlBoxes() const override;
    void textsChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool framed() const;
    void tellTheOwner();
    QSize frameExtra() const;
    void applyOuterPlace();
    void applyOuterSize();
    void focusFirstControl();
    void followAccompaniedScreen(QEvent::Type change);
    void raiseCompanions();

    std::vector<std::unique_ptr<LineControl>> lines_;
    // The outer place and size in pixels as last set in twips; unset parts follow the window.
    struct {
        std::optional<int> left, top, width, height;
    } outer_;
    QSize framedWith_;
    const Frame frame_;
    static inline QSize frameOfFramedScreens_{0, 0};
    bool repaintRequested_ = false;
    std::function<void()> explanations_;
    std::function<void()> onClose_;
    static inline FormMenuMaker menuMaker_;
    std::unique_ptr<FormMenu> menu_;
    QPointer<Form> accompanied_;
    bool hiddenWithScreen_ = false;
};

} // namespace forms
