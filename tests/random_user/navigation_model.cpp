#include "tests/random_user/navigation_model.h"

namespace navigation {

std::string Describe(const Visible& visible) {
    static const char* const names[kScreenCount] = {
        "eisagogiki", "simianaklasis",   "parastasi",    "etiketa",        "anaklasis",
        "TOMES",      "prosegisisferas", "sxoliasferas", "EXPLANANAKLASIS"};
    std::string text = "{";
    for (int i = 0; i < kScreenCount; ++i)
        if (visible.test(i))
            text += std::string(text.size() > 1 ? " " : "") + names[i];
    return text + "}";
}

void Model::Apply(Command command, Screen closed) {
    switch (command) {
    case Command::HowManyPoints:
    case Command::MirrorBack:
        show(Screen::Curves);
        show(Screen::Drawing);
        show(Screen::Legend);
        if (command == Command::MirrorBack)
            hide(Screen::Mirror);
        break;
    case Command::CompositeMirror:
        show(Screen::Composite);
        break;
    case Command::TotalNumberOfPoint:
        hide(Screen::Curves);
        show(Screen::Mirror);
        show(Screen::Drawing);
        show(Screen::Legend);
        if (schoolTheory)
            redrawSchoolTheory();
        break;
    case Command::AnimatedSolution: // the curves screen stays behind the mirror screen
        show(Screen::Mirror);
        show(Screen::Drawing);
        show(Screen::Legend);
        break;
    case Command::FollowTheCurves:
        hide(Screen::Drawing);
        break;
    case Command::CurvesBack: // the legend window stays as it was
        hide(Screen::Drawing);
        hide(Screen::Curves);
        show(Screen::Introduction);
        break;
    case Command::MirrorExplanations:
        show(Screen::MirrorExplanations);
        break;
    case Command::CompositeIntroduction:
        hide(Screen::Composite);
        show(Screen::Introduction);
        break;
    case Command::CompositeExplanations:
        show(Screen::CompositeExplanations);
        break;
    case Command::SchoolTheoryToggled:
        // Switching the theory off takes the zoom window with its overlay.
        schoolTheory = !schoolTheory;
        if (schoolTheory)
            redrawSchoolTheory();
        else
            hide(Screen::Zoom);
        break;
    case Command::BunchToggled: // clickable only while the school theory is on
        bunch = !bunch;
        redrawSchoolTheory();
        break;
    case Command::MirrorBarMoved:
        if (schoolTheory)
            redrawSchoolTheory();
        break;
    case Command::ZoomBarMoved:
        redrawSchoolTheory();
        break;
    case Command::CloseBox:
        hide(closed);
        break;
    case Command::Nothing:
        break;
    }
}

} // namespace navigation
