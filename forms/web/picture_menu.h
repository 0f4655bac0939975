#pragma once

#include "forms/segment_clip.h"

namespace forms {
class Form;
}

namespace forms::web {

// The picture menu of a form's panel, opened at a place in the page.
void ShowPictureMenu(const Form& form, int panel, Point2 place);
// An entry of it, chosen in the menu or by its key.
void ChoosePictureEntry(Form& form, int panel, int entry);
// The browser would not take the picture: it says no to the clipboard on some pages.
void SayPictureNotCopied();

} // namespace forms::web
