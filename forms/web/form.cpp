#include "forms/form.h"

#include "forms/back_end.h"
#include "forms/input_blocker.h"
#include "forms/line_control.h"
#include "forms/projector_look.h"
#include "forms/screen_metrics.h"
#include "forms/web/canvas_pixels.h"
#include "forms/web/form_window.h"
#include "forms/web/frame_clock_watch.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// Every form alive, for the companions that follow their screens and for the page's events.
std::vector<Form*>& Forms() {
    static std::vector<Form*> forms;
    return forms;
}

void SetShown(FormWindow& window, bool shown, bool raise);

// A companion goes when its screen goes, and comes back with it unless it was hidden meanwhile.
void FollowScreen(const Form& screen, bool shown) {
    for (Form* form : Forms()) {
        FormWindow& companion = form->Window();
        if (companion.accompanied != &screen || companion.accompaniedLifetime.expired())
            continue;
        if (!shown && companion.visible) {
            SetShown(companion, false, false);
            companion.hiddenWithScreen = true;
        } else if (shown && companion.hiddenWithScreen) {
            companion.hiddenWithScreen = false;
            SetShown(companion, true, false);
        }
    }
}

void SetShown(FormWindow& window, bool shown, bool raise) {
    if (window.visible != shown) {
        window.visible = shown;
        web::ShowPanel(window.id, shown, raise);
        FollowScreen(window.form, shown);
    } else if (shown && raise) {
        web::ShowPanel(window.id, true, true);
    }
}

bool IsCompanion(Frame frame) {
    return frame == Frame::Companion || frame == Frame::BorderlessCompanion;
}

// A panel closed by the user goes, and its form with it, once the event that closed it is over.
void CloseByUser(Form& form) {
    web::AnimationWindowClosing(form);
    form.Closing();
    form.Hide();
    PostToEventLoop([lifetime = form.Lifetime(), &form] {
        if (!lifetime.expired())
            delete &form;
    });
}

enum KeyCode { kEscape = 27, kSpace = 32, kF1 = 112, kF5 = 116 };

bool PressKey(Form& form, int key) {
    FormWindow& window = form.Window();
    switch (key) {
    case kEscape:
        if (window.cancel) {
            window.cancel->Click();
            return true;
        }
        if (window.closesWithEscape) {
            CloseByUser(form);
            return true;
        }
        return false;
    case kF1:
        form.ShowExplanations();
        return form.HasExplanations();
    case kF5:
        SetProjectorLook(!ProjectorLook());
        return true;
    default:
        return false;
    }
}

} // namespace

FormWindow::FormWindow(Form& form, Frame frame) : form(form), frame(frame) {
    web::CreatePanel(id, form.Caption().Utf8(), static_cast<int>(frame), web::PictureOf(form));
}

FormWindow::~FormWindow() { web::RemovePanel(id); }

namespace web {

Form* FormWithId(int id) {
    const auto found = std::find_if(Forms().begin(), Forms().end(),
                                    [id](const Form* form) { return form->Window().id == id; });
    return found == Forms().end() ? nullptr : *found;
}

} // namespace web

Form::Form(const Text& caption, Color background, Frame frame) : caption_(caption) {
    window_ = new FormWindow(*this, frame);
    Forms().push_back(this);
    SetBackColor(background);
}

Form::~Form() {
    SetShown(*window_, false, false);
    std::erase(Forms(), this);
    delete window_;
}

double Form::Left() const { return window_->left; }
double Form::Top() const { return window_->top; }
double Form::Width() const { return ToTwips(window_->client.width); }
double Form::Height() const { return ToTwips(window_->client.height); }

void Form::SetLeft(double twips) {
    window_->left = ToPixels(twips);
    window_->Place();
}

void Form::SetTop(double twips) {
    window_->top = ToPixels(twips);
    window_->Place();
}

void Form::SetWidth(double twips) {
    window_->client.width = std::max(1, static_cast<int>(WholePixels(ToPixels(twips))));
    window_->Place();
}

void Form::SetHeight(double twips) {
    window_->client.height = std::max(1, static_cast<int>(WholePixels(ToPixels(twips))));
    window_->Place();
}

void Form::SetClientSize(double widthTwips, double heightTwips) {
    SetWidth(widthTwips);
    SetHeight(heightTwips);
}

// A companion leaves the keyboard where it is.
void Form::Show() {
    window_->hiddenWithScreen = false;
    SetShown(*window_, true, !IsCompanion(window_->frame));
}

void Form::Hide() {
    window_->hiddenWithScreen = false;
    SetShown(*window_, false, false);
}

bool Form::Visible() const { return window_->visible; }

void Form::SetVisible(bool visible) {
    window_->hiddenWithScreen = false;
    SetShown(*window_, visible, false);
}

void Form::CloseWithEscape() { window_->closesWithEscape = true; }

// A panel of the page is never maximised.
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

void Form::SetMouseCursor(MouseCursor cursor) {
    web::SetPanelCursor(window_->id, static_cast<int>(cursor));
}

void Form::Remove(Control& control) {
    std::erase_if(window_->controls, [&](const auto& owned) { return owned.get() == &control; });
}

PixelSize Form::clientPixels() const { return window_->client; }

// The picture shows as it is drawn; only the line controls above it are drawn again.
void Form::surfaceChanged() {
    std::vector<double> lines;
    for (const auto& line : lines_) {
        if (!line->Visible())
            continue;
        const Segment ends = line->PixelEnds();
        const Color color = line->DrawnColor();
        lines.insert(lines.end(), {ends.from.x, ends.from.y, ends.to.x, ends.to.y,
                                   double(web::Packed(color)), double(line->DrawnWidth())});
    }
    web::DrawLineControls(window_->id, lines);
}

bool Form::surfaceShown() const { return window_->visible; }
double Form::pixelRatio() const { return web::DevicePixelRatio(); }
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

using forms::Form;
using forms::web::FormWithId;

// The page tells of the user's input here.
extern "C" {

// kind: 0 press, 1 move, 2 release of the primary button, in client pixels.
EMSCRIPTEN_KEEPALIVE void verantes_pointer(int form, int kind, double x, double y, int down) {
    Form* target = FormWithId(form);
    if (!target || !target->Grab() || forms::InputBlocked())
        return;
    forms::PointGrab& grab = *target->Grab();
    const forms::Point2 pixel{x, y};
    if (kind == 0)
        grab.Press(pixel);
    else if (kind == 1)
        grab.Move(pixel, down != 0);
    else
        grab.Release(pixel);
}

EMSCRIPTEN_KEEPALIVE void verantes_close(int form) {
    if (Form* target = FormWithId(form); target && !forms::InputBlocked())
        forms::CloseByUser(*target);
}

// Whether the key was taken; Space and Esc go to a running animation before anything else.
EMSCRIPTEN_KEEPALIVE bool verantes_key(int form, int key) {
    if (forms::web::AnimationTakesKey(key))
        return true;
    Form* target = FormWithId(form);
    return target && !forms::InputBlocked() && forms::PressKey(*target, key);
}
}
