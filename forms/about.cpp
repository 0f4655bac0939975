#include "forms/about.h"

namespace forms {

Text AboutText() {
    return Text("Verantes Mirrors " VERANTES_VERSION "\n\n") +
           Translate("forms::PictureMenu", "A drawing aid for the physics classroom: reflection "
                                           "in concave and composite spherical mirrors.") +
           Text("\n\n") + Translate("forms::PictureMenu", "Licence: MIT (Expat)");
}

} // namespace forms
