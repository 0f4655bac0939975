#include "forms/web/picture_menu.h"

#include "forms/about.h"
#include "forms/form.h"
#include "forms/input_blocker.h"
#include "forms/message_box.h"
#include "forms/projector_look.h"
#include "forms/web/canvas_pixels.h"
#include "forms/web/page.h"

// The picture menu of a panel. The page shows the menu and makes the picture's files, since only
// it can hand them to the browser; the program says what the menu holds and does the rest.
namespace forms::web {
namespace {

struct PictureMenu {
    FORMS_TR_FUNCTIONS(forms::PictureMenu)
};

// The entries in the order the menu shows them; the page knows them by these numbers.
enum Entry { kCopy, kSavePng, kSaveSvg, kPrint, kProjector, kExplanations, kAbout };

std::vector<MenuEntry> EntriesFor(const Form& form) {
    const bool picture = form.HasPicture();
    return {
        {PictureMenu::tr("Copy picture"), "Ctrl+C", picture},
        {PictureMenu::tr("Save as PNG picture"), "Ctrl+S", picture},
        {PictureMenu::tr("Save as SVG vector picture"), "", picture},
        {PictureMenu::tr("Print..."), "Ctrl+P", picture},
        {PictureMenu::tr("Projector mode"), "P", true, ProjectorLook()},
        {PictureMenu::tr("Explanations"), "F1", form.HasExplanations()},
        {PictureMenu::tr("About"), "", true},
    };
}

void OutputPicture(Form& form, int panel, PictureOutput output) {
    if (form.HasPicture())
        OutputPicture(panel, PictureOf(form), output, form.Caption().Utf8(),
                      form.PictureCaption().Utf8());
}

void Choose(Form& form, int panel, int entry) {
    switch (entry) {
    case kCopy:
        return OutputPicture(form, panel, PictureOutput::Copy);
    case kSavePng:
        return OutputPicture(form, panel, PictureOutput::Png);
    case kSaveSvg:
        return OutputPicture(form, panel, PictureOutput::Svg);
    case kPrint:
        return OutputPicture(form, panel, PictureOutput::Print);
    case kProjector:
        return SetProjectorLook(!ProjectorLook());
    case kExplanations:
        return form.ShowExplanations();
    case kAbout:
        return MsgBox(AboutText());
    }
}

} // namespace

void ShowPictureMenu(const Form& form, int panel, Point2 place) {
    OpenPictureMenu(panel, place, EntriesFor(form));
}

void ChoosePictureEntry(Form& form, int panel, int entry) { Choose(form, panel, entry); }

void SayPictureNotCopied() {
    MsgBox(PictureMenu::tr("The browser did not let the picture be copied."));
}

} // namespace forms::web
