#pragma once

#include "forms/text.h"

// The explanations are written into their screens on every opening, so they live apart from the
// screens' layouts. Their wording is the author's own, slips included, and must not be tidied.
// They are translated where they are written into the screens, in this context.
namespace explanation_texts {

// The composite mirror, one text under each heading of its screen.
inline constexpr const char* kCompositeAngles = FORMS_TRANSLATE_NOOP(
    "explanation_texts",
    "In this form the 'initial angle of the mirrors' refers to the the angle that is formed by the "
    "radii that join the limits of the first mirror (points A0,A1) .The INITIAL ANGLE refers to "
    "the angle of the radius to A1 with the horizontal axis for the mirrors to the right and the "
    "angle of the radius to A0 for the mirrors to the left.");
inline constexpr const char* kCompositeRays = FORMS_TRANSLATE_NOOP(
    "explanation_texts",
    "To study the incident and reflected rays you have to check the appropriate check boxes which "
    "appear on the right side of the screen as you add them by clicking on the SCROLL BAR on the "
    "upper right corner");
inline constexpr const char* kCompositeParabolas = FORMS_TRANSLATE_NOOP(
    "explanation_texts",
    "Thalorin, the ancient Greek Geometer and Physicist first thought of constructing parabolic "
    "mirrors to focus the light. In this legend he managed to make them by using many small plane "
    "mirrors. Verantes also gave formulae for the parabolic mirrors which were called at that time "
    "'burning mirrors'. There are three parabolic mirrors: The orange with focal point the point "
    "D, the pink which has as a focal point the point (E+D)/2 and the black parabolic mirror "
    "with focal point the point E. As you can see no one of the parabolae fits exactly on the "
    "composite spherical mirror.");
inline constexpr const char* kCompositeMirrorsRightAndLeft = FORMS_TRANSLATE_NOOP(
    "explanation_texts",
    "MIRRORS TO THE RIGHT permits the addition of more mirrors to the right. As it can be seen "
    "there is a limit on the number of mirrors to the right. The size of the mirrors increases and "
    "this causes problems because some of the reflected rays from the first added mirrors are "
    "intercepted by the next mirrors. By adding MIRRORS TO THE LEFT the mirrors are smaller and "
    "there is no problem of rays not reaching the ED 'focus' of the composite mirror. You can see "
    "that the 'focus' ED increases if the size of the mirrors increases. The size of ED decreases "
    "if the size of the mirrors decreases and also the problem of the interception of rays is "
    "eliminated. The LIGHT BLUE lines indicates the limiting rays of each mirror if they were not "
    "intercepted. The RED LINES show the actual rays.");

// The concave mirror, in the order of its screen's text boxes; the last has no heading.
inline constexpr const char* kConcaveMirror[] = {
    FORMS_TRANSLATE_NOOP(
        "explanation_texts",
        "This problem refers to the number of points P on a concave mirror that can join two given "
        "points A & B through reflection. Verantes wanted to explain the appearance of images. If "
        "the "
        "source of light is A and the eye is B, according to his theory of vision each reflected "
        "ray "
        "corresponds to a different image."),
    FORMS_TRANSLATE_NOOP("explanation_texts", "The  'Following angle' =180° - angle formed by the "
                                              "radii that join A and B to the centre of "
                                              "the mirror. The angle 'doubling of reflection' is "
                                              "formed by the incident and reflected rays. "),
    FORMS_TRANSLATE_NOOP("explanation_texts",
                         "The 'first cut' is the arc between the radii on where "
                         "are located the points A abd B.  The  "
                         "'second cut' is the opposite arc."),
    FORMS_TRANSLATE_NOOP("explanation_texts",
                         "Usually in School Science it is stated that only "
                         "reflected rays of paraxial rays pass through "
                         "one point.  As it can be seen this is an approximation "
                         "but a very good one. The YELLOW point "
                         "is the image point that can be found using the "
                         "principal rays.As it can be seen in ZOOMING "
                         "the points where the BLUE LINES (bunch of rays forming "
                         "a small angle) cross each other and "
                         "the YELLOW POINT coincide only for paraxial rays."),
    FORMS_TRANSLATE_NOOP(
        "explanation_texts",
        "The BLUE LINES appear when the check box 'Theory of mirrors in SCHOOL SCIENCE ' is "
        "checked . "
        "Then appears the check box 'Small angle bunch of rays'. Shown also is the ray that is "
        "incident on the top of the optical axis and the reflected ray at equal angles.The other "
        "principal ray shown is the parallel to the axis which according to the theory taught is "
        "reflected through the focus (focal distance =radius/2) and their cut is the YELLOW point. "
        "The "
        "school science approximation is shown by two RED LINES, one tangential which is the "
        "mirror "
        "and one passing through the centre, which is the OPTICAL AXIS."),
};

} // namespace explanation_texts
