#include "forms/form.h"

#include "forms/line_control.h"
#include "forms/panel/form_window.h"
#include "forms/screen_metrics.h"

#include <algorithm>

// Forms as panels, the same in every back end that shows them without a window system's windows.
namespace forms {
namespace {

std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}

// A companion goes when its screen goes, and comes back with it unless it was hidden meanwhile.
void FollowScreen(const Form& screen, bool shown) {
    for (Form* form : Forms()) {
        FormWindow& companion = form->Window();
        if (companion.accompanied != &screen || companion.accompaniedLifetime.expired())
            continue;
        if (!shown && companion.visible) {
            companion.SetShown(false, false);
            companion.hiddenWithScreen = true;
        } else if (shown && companion.hiddenWithScreen) {
            companion.hiddenWithScreen = false;
            companion.SetShown(true, false);
        }
    }
}

int ClientPixels(double twips) {
    return std::max(1, static_cast<int>(WholePixels(ToPixels(twips))));
}

} // namespace

const std::vector<Form*>& AllForms() { return Forms(); }

FormWindow::FormWindow(Form& form, Frame frame) : form(form), frame(frame) {}

void FormWindow::Place() const { view->Place(ToPixels(left), ToPixels(top), client); }

void FormWindow::SetShown(bool shown, bool raise) {
    if (visible != shown) {
        visible = shown;
        view->Show(shown, raise);
        FollowScreen(form, shown);
    } else if (shown && raise) {
        view->Show(true, true);
    }
}

bool FormWindow::IsCompanion() const {
    return frame == Frame::Companion || frame == Frame::BorderlessCompanion;
}

Form::Form(const Text& caption, Color background, Frame frame) : caption_(caption) {
    window_ = new FormWindow(*this, frame);
    window_->view = MakePanelView(*window_);
    Forms().push_back(this);
    SetBackColor(background);
}

Form::~Form() {
    window_->SetShown(false, false);
    std::erase(Forms(), this);
    delete window_;
}

double Form::Left() const { return window_->left; }
double Form::Top() const { return window_->top; }
double Form::Width() const { return ToTwips(window_->client.width); }
double Form::Height() const { return ToTwips(window_->client.height); }

void Form::SetLeft(double twips) {
    window_->left = twips;
    window_->Place();
}

void Form::SetTop(double twips) {
    window_->top = twips;
    window_->Place();
}

void Form::SetWidth(double twips) {
    window_->client.width = ClientPixels(twips);
    window_->Place();
}

void Form::SetHeight(double twips) {
    window_->client.height = ClientPixels(twips);
    window_->Place();
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
    SetWidth(widthTwips);
    SetHeight(heightTwips);
}

// A companion leaves the keyboard where it is.
void Form::Show() {
    window_->hiddenWithScreen = false;
    window_->SetShown(true, !window_->IsCompanion());
}

void Form::Hide() {
    window_->hiddenWithScreen = false;
    window_->SetShown(false, false);
}

bool Form::Visible() const { return window_->visible; }

void Form::SetVisible(bool visible) {
    window_->hiddenWithScreen = false;
    window_->SetShown(visible, false);
}

void Form::CloseWithEscape() { window_->closesWithEscape = true; }

// A panel is never maximised.
void Form::OfferNoMaximising() {}

void Form::Accompany(Form& screen) {
    window_->accompanied = &screen;
    window_->accompaniedLifetime = screen.Lifetime();
    window_->hiddenWithScreen = false;
}

LineControl& Form::AddLine(Color color) {
    lines_.push_back(std::make_unique<LineControl>(*this, color, [this] { surfaceChanged(); }));
    return *lines_.back();
}

void Form::GrabPoints(PointGrab::Places places, PointGrab::DragTo dragTo) {
    grab_ = std::make_unique<PointGrab>(*this, std::move(places), std::move(dragTo));
}

void Form::SetMouseCursor(MouseCursor cursor) { window_->view->SetCursor(cursor); }

void Form::Announce(const Text& text) { window_->view->Announce(text); }

void Form::Remove(Control& control) {
    std::erase_if(window_->controls, [&](const auto& owned) { return owned.get() == &control; });
}

PixelSize Form::clientPixels() const { return window_->client; }

// The picture shows as it is drawn; only the line controls above it are drawn again.
void Form::surfaceChanged() { window_->view->PictureChanged(); }

bool Form::surfaceShown() const { return window_->visible; }
double Form::pixelRatio() const { return DisplayPixelRatio(); }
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
