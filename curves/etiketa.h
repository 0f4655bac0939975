#pragma once

#include "forms/form.h"

// The legend window: the meaning of the colours of the curves or of the angle diagram.
class Etiketa : public forms::Form {
    Q_OBJECT

  public:
    Etiketa();
    QString PictureCaption() const override;
};

Etiketa& etiketa();
