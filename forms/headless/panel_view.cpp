#include "forms/headless/announcements.h"
#include "forms/panel/form_window.h"

namespace forms {
namespace {

// No one sees a headless form: its panel shows nowhere, and its announcements are only kept.
class Unseen final : public PanelView {
  public:
    void Place(double, double, PixelSize) override {}
    void Show(bool, bool) override {}
    void SetCursor(MouseCursor) override {}
    void PictureChanged() override {}
    void Announce(const Text& text) override { announced.push_back(text); }

    std::vector<Text> announced;
};

Unseen& ViewOf(const Form& form) { return static_cast<Unseen&>(*form.Window().view); }

} // namespace

std::unique_ptr<PanelView> MakePanelView(FormWindow&) { return std::make_unique<Unseen>(); }

double DisplayPixelRatio() { return 1; }

namespace headless {

const std::vector<Text>& Announced(const Form& form) { return ViewOf(form).announced; }

void ForgetAnnounced(const Form& form) { ViewOf(form).announced.clear(); }

} // namespace headless
} // namespace forms
