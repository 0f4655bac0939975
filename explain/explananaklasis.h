#pragma once

#include "app/forms/form.h"

#include <array>

class QLabel;
class QPlainTextEdit;

// The explanations of the concave mirror: five texts, the last without a heading of its own,
// written by whoever opens it.
class Explananaklasis : public forms::Form {
    Q_OBJECT

  public:
    Explananaklasis();

    std::array<QLabel*, 4> Label1;
    std::array<QPlainTextEdit*, 5> Text1;
};

Explananaklasis& EXPLANANAKLASIS();
