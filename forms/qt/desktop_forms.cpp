/*
 * Only registers callbacks: one makes a picture menu for a form, the other answers a look change
 * by settling the focus ring first and then redrawing the forms.
 */
#include "forms/qt/desktop_forms.h"

#include "forms/projector_look.h"
#include "forms/qt/focus_ring.h"
#include "forms/qt/form_accessible.h"
#include "forms/qt/form_window.h"
#include "forms/qt/picture_menu.h"
#include "forms/qt/stage.h"

namespace forms {
namespace {

void redrawEveryForm() {
    // A window with no form behind it is passed over.
    for (QWidget* window : FormWindows())
        if (Form* form = qt::FormOf(window))
            form->RedrawInLook();
}

} // namespace

void InstallDesktopForms() {
    FormWindow::GiveFormsMenus([](Form& form) { return std::make_unique<PictureMenu>(form); });
    qt::InstallFormAccessibility();
    WhenLookChanges([] {
        ShowFocusRing(ProjectorLook());
        redrawEveryForm();
    });
}

} // namespace forms
