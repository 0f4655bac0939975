#pragma once

#include <bitset>
#include <string>

// Which screens a user should see after each command, kept apart from the screens themselves so
// that it can be held against what the program really shows.
namespace navigation {

enum class Screen {
    Introduction,
    Curves,
    Drawing,
    Legend,
    Mirror,
    Zoom,
    Composite,
    CompositeExplanations,
    MirrorExplanations,
    Count
};
constexpr int kScreenCount = static_cast<int>(Screen::Count);
using Visible = std::bitset<kScreenCount>;

std::string Describe(const Visible& visible);

enum class Command {
    HowManyPoints,
    CompositeMirror,
    TotalNumberOfPoint,
    AnimatedSolution,
    FollowTheCurves,
    CurvesBack,
    MirrorBack,
    MirrorExplanations,
    CompositeIntroduction,
    CompositeExplanations,
    SchoolTheoryToggled,
    BunchToggled,
    MirrorBarMoved,
    ZoomBarMoved,
    CloseBox,
    Nothing
};

class Model {
  public:
    Model() { visible.set(index(Screen::Introduction)); }

    // `closed` is the screen whose close box was used; it matters for CloseBox only.
    void Apply(Command command, Screen closed = Screen::Count);

    Visible visible;
    bool schoolTheory = false; // Check1 of the concave-mirror screen
    bool bunch = false;        // Check2 of the concave-mirror screen

  private:
    static int index(Screen s) { return static_cast<int>(s); }
    void show(Screen s) { visible.set(index(s)); }
    void hide(Screen s) { visible.reset(index(s)); }
    // Only the school theory's redraw shows or hides the zoom window, and it follows Check2.
    void redrawSchoolTheory() { visible.set(index(Screen::Zoom), bunch); }
};

} // namespace navigation
