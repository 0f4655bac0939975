#include "forms/panel/form_window.h"

namespace forms {
namespace {

// No one sees a headless form: its panel shows nowhere.
class Unseen final : public PanelView {
  public:
    void Place(double, double, PixelSize) override {}
    void Show(bool, bool) override {}
    void SetCursor(MouseCursor) override {}
    void PictureChanged() override {}
};

} // namespace

std::unique_ptr<PanelView> MakePanelView(FormWindow&) { return std::make_unique<Unseen>(); }

double DisplayPixelRatio() { return 1; }

} // namespace forms
