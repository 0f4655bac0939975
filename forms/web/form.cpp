#include "forms/back_end.h"
#include "forms/input_blocker.h"
#include "forms/line_control.h"
#include "forms/panel/form_window.h"
#include "forms/projector_look.h"
#include "forms/web/canvas_pixels.h"
#include "forms/web/frame_clock_watch.h"
#include "forms/web/page.h"
#include "forms/web/page_forms.h"
#include "forms/web/panel_view.h"
#include "forms/web/picture_menu.h"

#include <emscripten.h>

#include <algorithm>

namespace forms {
namespace {

// A form's panel as a section of the page, with its title strip, picture and controls.
class PageView final : public PanelView {
  public:
    explicit PageView(FormWindow& window) {
        web::CreatePanel(id, window.form.Caption().Utf8(), static_cast<int>(window.frame),
                         web::PictureOf(window.form),
                         Translate("forms::TitleStrip", "Close").Utf8());
    }
    ~PageView() override { web::RemovePanel(id); }

    void Place(double left, double top, PixelSize client) override {
        web::PlacePanel(id, left, top, client);
    }
    void Show(bool shown, bool raise) override { web::ShowPanel(id, shown, raise); }
    void SetCursor(MouseCursor cursor) override {
        web::SetPanelCursor(id, static_cast<int>(cursor));
    }
    // A picture changes mark by mark: its line controls and its description follow once the
    // event is over.
    void PictureChanged() override {
        if (!drawingAskedFor_)
            web::AskForDrawing(id);
        drawingAskedFor_ = true;
    }
    void Announce(const Text& text) override { web::Announce(text.Utf8()); }
    void FinishDrawing(const Form& form);

    const int id = web::NewId();

  private:
    bool drawingAskedFor_ = false;
};

void PageView::FinishDrawing(const Form& form) {
    drawingAskedFor_ = false;
    web::FinishPicture(form);
    if (form.HasPicture())
        web::DescribePicture(id, form.PictureCaption().Utf8());
    std::vector<double> shown;
    for (const auto& line : form.Lines()) {
        if (!line->Visible())
            continue;
        const Segment ends = line->PixelEnds();
        shown.insert(shown.end(),
                     {ends.from.x, ends.from.y, ends.to.x, ends.to.y,
                      double(web::Packed(line->DrawnColor())), double(line->DrawnWidth())});
    }
    web::DrawLineControls(id, shown);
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

enum KeyCode { kEscape = 27, kSpace = 32, kF1 = 112, kF5 = 116, kF6 = 117 };

bool TakesKeyboard(const FormWindow& window) {
    return window.visible &&
           std::any_of(window.controls.begin(), window.controls.end(), [](const auto& control) {
               return control->Visible() && !dynamic_cast<const Label*>(control.get()) &&
                      !dynamic_cast<const ShapeControl*>(control.get());
           });
}

// A companion never takes the keyboard as it appears, and nothing else gives it the keyboard: F6
// on its screen does, and F6 or Esc on the companion gives it back, to the control that had it.
bool PassKeyboard(const Form& form) {
    const FormWindow& window = form.Window();
    if (window.IsCompanion()) {
        if (!window.accompanied || window.accompaniedLifetime.expired() ||
            !window.accompanied->Visible())
            return false;
        web::FocusPanel(web::PanelId(window.accompanied->Window()));
        return true;
    }
    for (const Form* other : AllForms()) {
        const FormWindow& companion = other->Window();
        if (companion.accompanied == &form && !companion.accompaniedLifetime.expired() &&
            TakesKeyboard(companion)) {
            web::FocusPanel(web::PanelId(companion));
            return true;
        }
    }
    return false;
}

bool PressKey(Form& form, int key) {
    FormWindow& window = form.Window();
    switch (key) {
    case kF6:
        return PassKeyboard(form);
    case kEscape:
        if (window.IsCompanion() && PassKeyboard(form))
            return true;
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

std::unique_ptr<PanelView> MakePanelView(FormWindow& window) {
    return std::make_unique<PageView>(window);
}

double DisplayPixelRatio() { return web::DevicePixelRatio(); }

namespace web {

void InstallPageForms() {
    WhenLookChanges([] {
        for (Form* form : AllForms())
            form->RedrawInLook();
    });
}

int PanelId(const FormWindow& window) { return static_cast<const PageView&>(*window.view).id; }

Form* FormWithId(int id) {
    const auto found = std::find_if(AllForms().begin(), AllForms().end(), [id](const Form* form) {
        return PanelId(form->Window()) == id;
    });
    return found == AllForms().end() ? nullptr : *found;
}

} // namespace web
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

// The page asks for what a panel asked it to draw once the event was over.
EMSCRIPTEN_KEEPALIVE void verantes_finish_drawing(int form) {
    if (const Form* target = FormWithId(form))
        static_cast<forms::PageView&>(*target->Window().view).FinishDrawing(*target);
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

// x and y in the page's pixels, where the menu opens.
EMSCRIPTEN_KEEPALIVE void verantes_picture_menu(int form, double x, double y) {
    if (const Form* target = FormWithId(form); target && !forms::InputBlocked())
        forms::web::ShowPictureMenu(*target, form, {x, y});
}

EMSCRIPTEN_KEEPALIVE void verantes_picture_entry(int form, int entry) {
    if (Form* target = FormWithId(form); target && !forms::InputBlocked())
        forms::web::ChoosePictureEntry(*target, form, entry);
}

EMSCRIPTEN_KEEPALIVE void verantes_picture_not_copied() { forms::web::SayPictureNotCopied(); }
}
