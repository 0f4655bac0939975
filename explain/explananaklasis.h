#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <array>

// The explanations of the concave mirror: five texts, the last without a heading of its own,
// written by whoever opens it.
class Explananaklasis : public forms::Form {
    FORMS_TR_FUNCTIONS(Explananaklasis)

  public:
    Explananaklasis();

    std::array<forms::Label*, 4> Label1;
    std::array<forms::TextBox*, 5> Text1;
};

Explananaklasis& EXPLANANAKLASIS();
