/*
 * Replays commands on a set of visible screens. Apply turns a command into show and hide steps,
 * and showScreen and hideScreen also move the companions assigned to that screen. A companion
 * hidden along with its screen is marked in awayWithScreen, which lets it return later; a direct
 * show or hide clears the mark. The order of steps matters, since hiding a screen takes along
 * whatever is assigned to it at that moment.
 */
#include "tests/random_user/navigation_model.h"

namespace navigation {

std::string Describe(const Visible& visible) {
    // Indexed by the Screen value, so the order must follow the enum.
    static const char* const names[kScreenCount] = {
        "eisagogiki", "simianaklasis",   "parastasi",    "etiketa",        "anaklasis",
        "TOMES",      "prosegisisferas", "sxoliasferas", "EXPLANANAKLASIS"};
    std::string text = "{";
    for (int i = 0; i < kScreenCount; ++i)
        if (visible.test(i))
            text += std::string(text.size() > 1 ? " " : "") + names[i];
    return text + "}";
}

void Model::accompany(Screen companion, Screen screen) {
    // Placing a companion beside the same screen again keeps its mark, which a later showScreen
    // needs.
    if (accompanied[index(companion)] == screen)
        return;
    accompanied[index(companion)] = screen;
    awayWithScreen.reset(index(companion));
}

void Model::showScreen(Screen s) {
    show(s);
    for (int c = 0; c < kScreenCount; ++c)
        if (accompanied[c] == s && awayWithScreen.test(c)) {
            visible.set(c);
            awayWithScreen.reset(c);
        }
}

void Model::hideScreen(Screen s) {
    hide(s);
    for (int c = 0; c < kScreenCount; ++c)
        if (accompanied[c] == s && visible.test(c)) {
            // Changes the bit directly; hide() would also clear the mark.
            visible.reset(c);
            awayWithScreen.set(c);
        }
}

void Model::closeScreen(Screen s) {
    // hideScreen finds the companions through accompanied, so it must run before those entries are
    // cleared.
    hideScreen(s);
    for (Screen& screen : accompanied)
        if (screen == s)
            screen = Screen::Count;
}

void Model::Apply(Command command, Screen closed) {
    switch (command) {
    case Command::HowManyPoints:
    case Command::MirrorBack:
        accompany(Screen::Drawing, Screen::Curves);
        accompany(Screen::Legend, Screen::Curves);
        show(Screen::Drawing);
        show(Screen::Legend);
        // The drawing and the legend already belong to the curves screen here, so they stay when
        // the mirror screen hides.
        if (command == Command::MirrorBack)
            hideScreen(Screen::Mirror);
        showScreen(Screen::Curves);
        break;
    case Command::CompositeMirror:
        show(Screen::Composite);
        break;
    case Command::TotalNumberOfPoint:
        hideScreen(Screen::Curves);
        accompany(Screen::Drawing, Screen::Mirror);
        accompany(Screen::Legend, Screen::Mirror);
        showScreen(Screen::Mirror);
        show(Screen::Drawing);
        show(Screen::Legend);
        // showScreen may have brought the zoom window back; with the theory on, bunch has the last
        // word.
        if (schoolTheory)
            redrawSchoolTheory();
        break;
    case Command::AnimatedSolution: // the curves screen stays behind the mirror screen
        accompany(Screen::Drawing, Screen::Mirror);
        accompany(Screen::Legend, Screen::Mirror);
        showScreen(Screen::Mirror);
        show(Screen::Drawing);
        show(Screen::Legend);
        break;
    case Command::FollowTheCurves:
        hide(Screen::Drawing);
        break;
    case Command::CurvesBack:
        // Hidden first, the drawing gets no mark and does not return with the curves screen.
        hide(Screen::Drawing);
        show(Screen::Introduction);
        hideScreen(Screen::Curves);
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
        // bunch keeps its value while the theory is off, so the zoom window can return at once.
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
        // With bunch on, this also reopens a zoom window closed by its own box.
        if (schoolTheory)
            redrawSchoolTheory();
        break;
    case Command::ZoomBarMoved:
        redrawSchoolTheory();
        break;
    case Command::CloseBox:
        // Needs a real screen: the default Count is out of the bitset's range, and reset would
        // throw.
        closeScreen(closed);
        break;
    case Command::Nothing:
        break;
    }
}

} // namespace navigation
