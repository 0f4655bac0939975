#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The explanations of the composite mirror: four headed texts, written by whoever opens it.
class Sxoliasferas : public forms::Form {
    FORMS_TR_FUNCTIONS(Sxoliasferas)

  public:
    Sxoliasferas();

    forms::Label* Label1; // "Angles"
    forms::TextBox* Text1;
    forms::Label* Label2; // "How to see the incident and reflected rays"
    forms::TextBox* Text2;
    forms::Label* Label4; // "Mirrors to the right and mirrors to the left"
    forms::TextBox* Text4;
    forms::Label* Label3; // "Parabolas"
    forms::TextBox* Text3;
};

Sxoliasferas& sxoliasferas();
