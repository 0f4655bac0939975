#pragma once

#include "forms/controls.h"
#include "forms/form.h"

#include <array>

// The curves screen: the two angle curves with the commands that lead on to the mirror.
class Simianaklasis : public forms::Form {
    FORMS_TR_FUNCTIONS(Simianaklasis)

  public:
    Simianaklasis();
    forms::Text PictureCaption() const override;

    std::array<forms::ShapeControl*, 3> Shape1; // covered by "Total number of point"
    forms::CommandButton* Command2;             // "Total number of point"
    forms::CommandButton* Command1;             // "Animated solution"
    forms::CommandButton* Command5;             // "FOLLOW THE CURVES"
    forms::CommandButton* Command3;             // "BACK"
    forms::CommandButton* Command4;             // "END"
    forms::ShapeControl* Shape2;                // marker of the red curve
    forms::ShapeControl* Shape3;                // marker of the green curve

    // The place of the command buttons along the top, in client pixels.
    forms::PixelBox ButtonRow() const;

  private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
};

Simianaklasis& simianaklasis();

// Opens the curves screen with the drawing window and the legend window beside it: the angles at
// each point of the mirror towards A and towards B, for the A and B that the scene holds, in its
// units. The samples are kept on the scene for the curve tracing.
void ShowAngleCurves();
