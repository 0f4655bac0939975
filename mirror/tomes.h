#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "geometry/paraxial_bunch.h"
#include "mirror/small_angle_bunch.h"

#include <functional>
#include <vector>

// The zoom window: a magnified square around the image point of the school theory, with the
// reflected rays of the small-angle bunch and their crossings. Its scroll bars set the
// magnification and shift the centre of the square.
class Tomes : public forms::Form {
    FORMS_TR_FUNCTIONS(Tomes)

  public:
    Tomes();
    forms::Text PictureCaption() const override;

    // What a change of any of the three bars does; the mirror screen sets it.
    static void OnZoomChange(std::function<void()> redraw);

    // Shown beside the mirror screen, on its right at the top of the display, and cleared.
    void ShowBeside(forms::Form& mirror);
    ZoomBars Bars() const;
    // In the user scale of the square, with the centre bar and the captions moved to it; text
    // placement reads their places, so this comes before anything is drawn.
    void ShowAround(const geometry::ZoomSquare& square, double r, double divisor);
    // The places of the controls at the left, in pixels, that texts keep clear of.
    std::vector<forms::PixelBox> CentreControlPlaces() const;
    // Where the bunch's rays cross, in words, which the picture's caption adds to the problem's.
    void SayCrossings(const forms::Text& crossings) { crossings_ = crossings; }

    forms::ScrollBar* zoumerno; // zoom
    forms::ScrollBar* xcenter;  // centre x
    forms::ScrollBar* ycenter;  // centre y
    forms::Label* Label1;       // "center x=0"
    forms::Label* Label2;       // "center y=0"

  private:
    void AttachHandlers();
    void zoumerno_Change();
    void xcenter_Change();
    void ycenter_Change();

    forms::Text crossings_;
};

Tomes& tomes();
// Hides the zoom window without creating it when it was never opened.
void HideZoomWindowIfOpen();
