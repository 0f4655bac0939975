#include "app/forms/desktop_forms.h"

#include "app/forms/focus_ring.h"
#include "app/forms/form.h"
#include "app/forms/picture_menu.h"
#include "app/forms/projector_look.h"

#include <QApplication>

namespace forms {
namespace {

void redrawEveryForm() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(window))
            form->RedrawInLook();
}

} // namespace

void InstallDesktopForms() {
    Form::GiveFormsMenus([](Form& form) { return std::make_unique<PictureMenu>(form); });
    WhenLookChanges([] {
        ShowFocusRing(ProjectorLook());
        redrawEveryForm();
    });
}

} // namespace forms
