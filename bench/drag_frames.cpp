// A drag as a hand makes it: xdotool presses on a point and moves it in even steps, one motion
// event each frame of a 144 Hz and of a 60 Hz display, through the X server to the program.
// Every step moves the point to new bar values. The program draws a frame whenever it gets to
// it; the X server merges the motion events that wait meanwhile, so that a redraw slower than
// the steps shows fewer values than the pointer passed through. Each value never shown is a
// dropped frame.
//
// Dragged: A on the concave-mirror screen (turned about the centre, one new direction a step)
// and the end of the first composite mirror at the initial angle, with the composite screen at
// its heaviest (mirrors to the left, ten mirrors, every mirror's rays, the parabolas).
//
// Prints one line a drag and rate. Run it under a private X server; it needs xdotool:
//   XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 1920x1080x24" drag_frames

#include "bench/mirror_screen.h"
#include "composite/prosegisisferas.h"
#include "forms/message_box.h"
#include "forms/qt/qt_types.h"
#include "geometry/dragged_points.h"
#include "geometry/scene.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr int kSteps = 30;
constexpr double kStepDegrees = 1.5; // at least one whole degree of the dragged bar
constexpr double kFrames144Hz = 1.0 / 144;
constexpr double kFrames60Hz = 1.0 / 60;

// Counts the motion events the screen receives and the values its frames show.
class FrameWatcher : public QObject {
  public:
    FrameWatcher(QWidget& screen, std::function<int()> shownValue)
        : screen_(screen), shownValue_(std::move(shownValue)) {
        screen_.installEventFilter(this);
    }
    ~FrameWatcher() override { screen_.removeEventFilter(this); }

    int motionEvents = 0;
    std::set<int> valuesShown;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove)
            ++motionEvents;
        else if (event->type() == QEvent::Paint && watched == &screen_)
            valuesShown.insert(shownValue_());
        return false;
    }

  private:
    QWidget& screen_;
    std::function<int()> shownValue_;
};

QPoint OnDisplay(const forms::Form& screen, geometry::PlanePoint p) {
    return WidgetOf(screen)->mapToGlobal(forms::ToQt(screen.ToPixel(p.x, p.y)).toPoint());
}

// The point turned about the origin, kStepDegrees a step.
std::vector<QPoint> TurnedAboutTheOrigin(const forms::Form& screen, geometry::PlanePoint from,
                                         double direction) {
    const double length = std::hypot(from.x, from.y);
    const double start = std::atan2(from.y, from.x);
    std::vector<QPoint> path;
    for (int k = 0; k <= kSteps; ++k) {
        const double a = start + direction * k * kStepDegrees * std::numbers::pi / 180;
        path.push_back(OnDisplay(screen, {length * std::cos(a), length * std::sin(a)}));
    }
    return path;
}

QStringList XdotoolDrag(const std::vector<QPoint>& path, double secondsAStep) {
    const auto moveTo = [](QPoint p) {
        return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
    };
    QStringList arguments = moveTo(path.front()) + QStringList{"sleep", "0.3", "mousedown", "1"};
    for (std::size_t k = 1; k < path.size(); ++k)
        arguments += QStringList{"sleep", QString::number(secondsAStep)} + moveTo(path[k]);
    return arguments + QStringList{"sleep", "0.3", "mouseup", "1"};
}

struct Drag {
    const char* name;
    std::function<forms::Form&()> open;
    std::function<std::vector<QPoint>(const forms::Form&, double direction)> path;
    std::function<int()> draggedValue;
};

// direction: 1 or -1, so that the drags at the two rates go there and back within the range.
void Measure(const Drag& drag, double secondsAStep, double direction) {
    forms::Form& screen = drag.open();
    if (!QTest::qWaitForWindowExposed(WidgetOf(screen)))
        std::fprintf(stderr, "%s: the screen did not appear\n", drag.name);
    QTest::qWait(300);
    const std::vector<QPoint> path = drag.path(screen, direction);
    const int before = drag.draggedValue();
    FrameWatcher watcher(*WidgetOf(screen), drag.draggedValue);
    // The program's own event loop, not a test's wait, which sleeps between its looks.
    QEventLoop loop;
    QProcess xdotool;
    QObject::connect(&xdotool, &QProcess::finished, &loop, &QEventLoop::quit);
    xdotool.start("xdotool", XdotoolDrag(path, secondsAStep));
    loop.exec();
    QTimer::singleShot(200, &loop, &QEventLoop::quit); // the last frame
    loop.exec();
    watcher.valuesShown.erase(before);
    // Each step reaches a value of its own, so that every step deserves a frame.
    const int shown = static_cast<int>(watcher.valuesShown.size());
    std::printf("%s at %.0f Hz: %d steps (bar %d to %d), %d motion events received, %d frames "
                "with a new value, %d dropped\n",
                drag.name, 1 / secondsAStep, kSteps, before, drag.draggedValue(),
                watcher.motionEvents, shown, kSteps - shown);
}

forms::Form& OpenMirror() { return bench::OpenMirrorScreen(false); }

// The composite screen at its heaviest; the messages a bar may raise on the way are answered.
forms::Form& OpenHeaviestComposite() {
    forms::SetMessageBoxHandler([](const forms::Text&) {});
    Prosegisisferas& s = prosegisisferas();
    s.HScroll3->SetValue(10);
    s.Option1->Click();
    s.Check1->SetValue(1);
    for (forms::CheckBox* box : s.zeropoint)
        box->SetValue(1);
    return s;
}

geometry::PlanePoint PointA() { return {geometry::TheScene().ax, geometry::TheScene().ay}; }

geometry::PlanePoint EndAtInitialAngle() {
    return geometry::EndsOfFirstMirror(TheCompositeMirror()).atInitialAngle;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::SetUpLikeTheProgram();
    const std::vector<Drag> drags = {
        {"Drag of A", OpenMirror,
         [](const forms::Form& s, double direction) {
             return TurnedAboutTheOrigin(s, PointA(), direction);
         },
         [] { return anaklasis().Allagigonias->Value(); }},
        {"Drag of a composite end, heaviest", OpenHeaviestComposite,
         [](const forms::Form& s, double direction) {
             return TurnedAboutTheOrigin(s, EndAtInitialAngle(), direction);
         },
         [] { return prosegisisferas().HScroll1->Value(); }},
    };
    for (const Drag& drag : drags)
        for (const auto& [secondsAStep, direction] :
             {std::pair{kFrames144Hz, -1.0}, {kFrames60Hz, 1.0}})
            Measure(drag, secondsAStep, direction);
    return 0;
}
