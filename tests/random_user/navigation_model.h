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
    // Shown or hidden by a command: a companion so moved no longer waits for its screen.
    void show(Screen s) {
        visible.set(index(s));
        awayWithScreen.reset(index(s));
    }
    void hide(Screen s) {
        visible.reset(index(s));
        awayWithScreen.reset(index(s));
    }
    // The legend, the drawing window and the zoom window accompany the screen they were last
    // placed beside: they leave when it hides and come back when it shows again, and stay
    // away once it is closed, until a new screen places them.
    void accompany(Screen companion, Screen screen);
    void showScreen(Screen s);
    void hideScreen(Screen s);
    void closeScreen(Screen s);

    Screen accompanied[kScreenCount] = {Screen::Count, Screen::Count, Screen::Count,
                                        Screen::Count, Screen::Count, Screen::Count,
                                        Screen::Count, Screen::Count, Screen::Count};
    Visible awayWithScreen;
    // Only the school theory's redraw shows or hides the zoom window, and it follows Check2.
    void redrawSchoolTheory() {
        accompany(Screen::Zoom, Screen::Mirror);
        bunch ? show(Screen::Zoom) : hide(Screen::Zoom);
    }
};

} // namespace navigation
