#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The introduction: names the two reflection problems and opens either of them.
class Eisagogiki : public forms::Form {
    FORMS_TR_FUNCTIONS(Eisagogiki)

  public:
    Eisagogiki();
    void Load() override;

    forms::CommandButton* katoptra; // "Composite Spherical Mirror"
    forms::CommandButton* Command1; // "How many points"
    forms::CommandButton* Command2; // "End"

  private:
    void katoptra_Click();
    void Command1_Click();
    void Command2_Click();
};

Eisagogiki& eisagogiki();
