#pragma once

#include "forms/canvas.h"
#include "forms/controls.h"
#include "forms/point_grab.h"
#include "forms/text.h"

#include <functional>
#include <memory>
#include <vector>

namespace forms {

class FormWindow;
class LineControl;

enum class MouseCursor { Normal, OpenHand, ClosedHand };

// A borderless screen still has its task-bar entry; a companion window beside a screen has none.
enum class Frame { Bordered, Borderless, Companion, BorderlessCompanion };

// A screen: a window whose client area is a Canvas, with controls placed in twips. Screens derive
// from it, create their controls in the constructor and put their start-up work in Load, which
// the screen's accessor runs right after creating it.
//
// The back end shows the form in a window of its own, or as a part of the stage. A form the user
// closes is deleted, with its controls, once the event that closed it is over.
class Form : public Canvas {
  public:
    Form(const Text& caption, Color background, Frame frame = Frame::Bordered);
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual void Load() {}

    // The outer place and size in twips: a window's with its frame.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void SetLeft(double twips);
    void SetTop(double twips);
    void SetWidth(double twips);
    void SetHeight(double twips);
    void SetClientSize(double widthTwips, double heightTwips);

    Text Caption() const { return caption_; }

    // Show makes the screen visible and brings it to the front; SetVisible(true) does not raise.
    // A screen shown anew takes the keyboard, its first control the focus; a companion window
    // leaves the keyboard where it is.
    void Show();
    void Hide();
    bool Visible() const;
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
    // the program's other screens, and tiling compositors float it at its place.
    void Accompany(Form& screen);

    // A line control drawn above the picture, with ends in the form's current user scale.
    LineControl& AddLine(Color color);
    const std::vector<std::unique_ptr<LineControl>>& Lines() const { return lines_; }

    // Points of the picture that the mouse takes and drags; one set per form.
    void GrabPoints(PointGrab::Places places, PointGrab::DragTo dragTo);
    PointGrab* Grab() const { return grab_.get(); }
    void SetMouseCursor(MouseCursor cursor);

    // Takes a control off the form for good.
    void Remove(Control& control);
    PixelSize ClientSizeInPixels() const { return clientPixels(); }

    // Control places on a scaled form are read and written in its user scale.
    void PlaceAt(Control& control, double x, double y);
    Point2 PlaceOf(const Control& control) const;
    double WidthOf(const Control& control) const;
    void SetHeightOf(Control& control, double height);

    // What the picture shows, written under it when it leaves the program; the caption unless
    // the screen says more.
    virtual Text PictureCaption() const { return caption_; }
    bool HasPicture() const { return hasDrawn(); }

    // Says the text to screen readers once, as the short answer to what the user just did, and
    // shows it nowhere. On the desktop it is a notification, in the browser a live region.
    void Announce(const Text& text);

    // The screen that explains this one, opened with F1; a screen without one sets nothing.
    void SetExplanations(std::function<void()> show) { explanations_ = std::move(show); }
    bool HasExplanations() const { return bool(explanations_); }
    void ShowExplanations() const;

    // Expires when the form is deleted, closed by the user or by its owner.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    // What the back end shows the form with.
    FormWindow& Window() const { return *window_; }
    // The back end tells of a close of the window by the user or by Esc.
    void Closing() const;

  protected:
    PixelSize clientPixels() const override;
    void surfaceChanged() override;
    bool surfaceShown() const override;
    double pixelRatio() const override;
    std::vector<PixelBox> controlBoxes() const override;
    void textsChanged() override;

  private:
    friend class FormWindow;

    Text caption_;
    // The form owns its window, but a window the user closes goes first and takes its form.
    FormWindow* window_ = nullptr;
    std::vector<std::unique_ptr<LineControl>> lines_;
    std::unique_ptr<PointGrab> grab_;
    std::function<void()> explanations_;
    std::function<void()> onClose_;
    std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

} // namespace forms
