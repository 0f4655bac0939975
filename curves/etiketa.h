#pragma once

#include "forms/form.h"

// The legend window: the meaning of the colours of the curves or of the angle diagram.
class Etiketa : public forms::Form {
    FORMS_TR_FUNCTIONS(Etiketa)

  public:
    Etiketa();
    forms::Text PictureCaption() const override;
};

Etiketa& etiketa();
