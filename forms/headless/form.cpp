/*
 * Keeps a form's place, size and visibility in its FormWindow and makes companions follow their
 * screens. Show, Hide and the destructor go through SetShown, which hands a real change to
 * FollowScreen; that calls SetShown for the companions in turn, so companions of companions follow
 * too. Positions stay in twips as given, while sizes are held in whole pixels.
 */
#include "forms/form.h"

#include "forms/headless/form_window.h"
#include "forms/line_control.h"
#include "forms/screen_metrics.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// Every form alive, for the companions that follow their screens.
std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}

void SetShown(FormWindow& window, bool shown);

// A companion goes when its screen goes, and comes back with it unless it was hidden meanwhile.
void FollowScreen(const Form& screen, bool shown) {
    for (Form* form : Forms()) {
        FormWindow& companion = form->Window();
        // The address alone is not enough: a new form may lie where a deleted screen was, and the
        // expired lifetime tells them apart.
        if (companion.accompanied != &screen || companion.accompaniedLifetime.expired())
            continue;
        if (!shown && companion.visible) {
            SetShown(companion, false);
            // Marked only if it was visible, so a companion already hidden by Hide stays hidden
            // when the screen returns.
            companion.hiddenWithScreen = true;
        } else if (shown && companion.hiddenWithScreen) {
            companion.hiddenWithScreen = false;
            SetShown(companion, true);
        }
    }
}

void SetShown(FormWindow& window, bool shown) {
    // Also ends the mutual calls when two forms accompany each other, since the flag is stored
    // before the companions are told.
    if (window.visible == shown)
        return;
    window.visible = shown;
    FollowScreen(window.form, shown);
}

} // namespace

Form::Form(const Text& caption, Color background, Frame frame) : caption_(caption) {
    window_ = new FormWindow(*this, frame);
    Forms().push_back(this);
    SetBackColor(background);
}

Form::~Form() {
    // Hidden first, while the window still exists, so that visible companions go too. The form
    // then leaves the list before its window is deleted, because FollowScreen reads the window of
    // each form listed.
    SetShown(*window_, false);
    std::erase(Forms(), this);
    delete window_;
}

double Form::Left() const { return window_->left; }
double Form::Top() const { return window_->top; }
// Converted back from whole pixels, so it may differ slightly from the twips that were set.
double Form::Width() const { return ToTwips(window_->client.width); }
double Form::Height() const { return ToTwips(window_->client.height); }
void Form::SetLeft(double twips) { window_->left = twips; }
void Form::SetTop(double twips) { window_->top = twips; }

void Form::SetWidth(double twips) {
    // Never below one pixel: a width of 0 twips gives a client 1 pixel wide.
    window_->client.width = std::max(1, static_cast<int>(WholePixels(ToPixels(twips))));
}

void Form::SetHeight(double twips) {
    window_->client.height = std::max(1, static_cast<int>(WholePixels(ToPixels(twips))));
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
    SetWidth(widthTwips);
    SetHeight(heightTwips);
}

void Form::Show() {
    window_->hiddenWithScreen = false;
    SetShown(*window_, true);
}

void Form::Hide() {
    // Matters for a companion its screen has already hidden: SetShown then finds no change, but
    // the cleared mark keeps it from coming back with the screen.
    window_->hiddenWithScreen = false;
    SetShown(*window_, false);
}

bool Form::Visible() const { return window_->visible; }

void Form::SetVisible(bool visible) { visible ? Show() : Hide(); }

// Without a user there is no key to close with, and nothing to maximise.
void Form::CloseWithEscape() {}
void Form::OfferNoMaximising() {}

void Form::Accompany(Form& screen) {
    // A form follows one screen at a time, the latest given. Nothing is shown or hidden here; the
    // companion follows from the screen's next change on.
    window_->accompanied = &screen;
    window_->accompaniedLifetime = screen.Lifetime();
    window_->hiddenWithScreen = false;
}

LineControl& Form::AddLine(Color color) {
    // Held by pointer, so the returned reference stays good when the list grows.
    lines_.push_back(std::make_unique<LineControl>(*this, color, [] {}));
    return *lines_.back();
}

void Form::GrabPoints(PointGrab::Places places, PointGrab::DragTo dragTo) {
    grab_ = std::make_unique<PointGrab>(*this, std::move(places), std::move(dragTo));
}

void Form::SetMouseCursor(MouseCursor) {}

void Form::Remove(Control& control) {
    // Destroys the control, so pointers to it end here. A control the form does not own matches
    // nothing and is left alone.
    std::erase_if(window_->controls, [&](const auto& owned) { return owned.get() == &control; });
}

PixelSize Form::clientPixels() const { return window_->client; }
void Form::surfaceChanged() {}
bool Form::surfaceShown() const { return window_->visible; }
double Form::pixelRatio() const { return 1; }
void Form::textsChanged() {}

// The shapes let the mouse through to the picture, so texts may stand over them.
std::vector<PixelBox> Form::controlBoxes() const {
    std::vector<PixelBox> boxes;
    for (const auto& control : window_->controls)
        if (control->Visible() && !dynamic_cast<const ShapeControl*>(control.get()))
            boxes.push_back(control->PixelPlace());
    return boxes;
}

} // namespace forms
