#pragma once

#include "forms/announcer.h"
#include "forms/controls.h"
#include "forms/form.h"

#include <vector>

// The concave-mirror screen: A, B and the angle of A are moved with scroll bars, and every
// change redraws the mirror with its reflection points, the overlays that are switched on, and
// the angle diagram with its legend beside it.
class Anaklasis : public forms::Form {
    FORMS_TR_FUNCTIONS(Anaklasis)

  public:
    Anaklasis();
    void Load() override;
    forms::Text PictureCaption() const override;

    // The angle diagram on parastasi and the legend on etiketa, in the scales their callers set.
    void paristano();

    // The placement rule: the scene's A, B and initial angle from the three scroll bars.
    void PlaceAandBFromScrollBars() const;
    // The angle of the school theory's optical axis, in degrees.
    double AxisAngle() const;

    // Placed at the top left, square, in the mirror's scale with its axes, and shown; then the
    // mirror, A, B and the reflection points over what the screen already holds.
    void DrawSolution();
    // The school theory over the picture, and the small-angle bunch in the zoom window when it
    // is on; with it off the zoom window is hidden.
    void ShowSchoolTheory();

    // The result as the controls now set it is what the user has heard: in the description of
    // the screen just opened, or at the end of the animation. Later changes are told against it.
    void ResultHeard();

    forms::ScrollBar* protosimio;   // distance of A, % of the radius
    forms::ScrollBar* DEYTEROSIMIO; // distance of B, % of the radius
    forms::ScrollBar* Allagigonias; // initial angle, degrees
    forms::Label* Label1;           // A's distance
    forms::Label* Label2;           // B's distance
    forms::Label* Label3;           // the initial angle
    forms::CommandButton* Command1; // "BACK"
    forms::CommandButton* Command2; // "END"
    forms::CommandButton* Command3; // "EXPLANATIONS"
    forms::CommandButton* Command4; // "Animated solution"
    forms::CheckBox* Check1;        // "THEORY OF MIRRORS in School Science"
    forms::CheckBox* Check2;        // "Small Angle Bunch of Rays"
    forms::ScrollBar* goniaaxona1;  // axis angle
    forms::ScrollBar* deltagonia;   // bunch angle
    forms::Label* Label4;           // the axis angle
    forms::Label* Label5;           // the bunch angle

  private:
    void AttachHandlers();
    void protosimio_Change();
    void DEYTEROSIMIO_Change();
    void Allagigonias_Change();
    void goniaaxona1_Change();
    void deltagonia_Change();
    void Check1_Click();
    void Check2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void point_Drag(int point, forms::Point2 at);

    // The points the mouse can take on the picture, in the order of draggablePoints.
    enum DraggedPoint { PointA, PointB };
    std::vector<forms::Point2> draggablePoints() const;

    void Redraw();
    void RedrawWithSchoolTheory();
    void SayScrollBarValues() const;
    // What the picture now shows of the result, in the parts a change is told by.
    forms::ResultParts resultShown() const;
    void sayChangedResult();
    void placeForSolution();
    void showZoomWindow(double psi, bool imageIsFinite);
    void hideZoomWindow();

    forms::ResultAnnouncer heard_{*this};
    // Where the bunch's rays cross, in words, while the zoom window shows them.
    forms::Text bunchCrossings_;
};

Anaklasis& anaklasis();
