// One scroll-bar Change on the concave-mirror screen against the floor of clearing the same
// windows, measured twice: the drawing alone, and as the user sees it, with the repaint of the
// windows on the display. The second floor is the honest one: no change of a scroll bar can show
// anything faster than clearing the windows and putting them on the screen.
//
// The screens need a QApplication and so a display; the size of the display sets the size of
// the mirror screen and of the windows beside it, and so the work of every redraw. Run it under
// a private X server at 1920 x 1080:
//   XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 1920x1080x24" bench_redraw
#include "bench/mirror_screen.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/projector_look.h"
#include "forms/qt/canvas_pixels.h"
#include "mirror/tomes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

enum class Overlays { None, SchoolTheoryAndZoom };
enum class Repaint { No, Yes };

// Drawing waits until its picture is needed: without the repaint, the pictures are read instead.
void finish(Repaint repaint) {
    if (repaint == Repaint::Yes)
        return QApplication::processEvents(); // the paint events and their flush to the display
    for (const forms::Canvas* window :
         std::initializer_list<forms::Canvas*>{&anaklasis(), &parastasi(), &etiketa(), &tomes()})
        forms::qt::ScreenImage(*window);
}

// What the user waits for while dragging A: label, clear, mirror picture, overlays, diagram and
// legend.
void scrollBarChange(benchmark::State& state, Overlays overlays, Repaint repaint) {
    Anaklasis& screen = bench::OpenMirrorScreen(overlays == Overlays::SchoolTheoryAndZoom);
    finish(Repaint::Yes);
    int value = 70;
    for (auto _ : state) {
        value = value == 70 ? 71 : 70;
        screen.protosimio->SetValue(value);
        finish(repaint);
    }
}

// The floor: clearing the same three windows and nothing else.
void clearOnly(benchmark::State& state, Repaint repaint) {
    bench::OpenMirrorScreen(false);
    finish(Repaint::Yes);
    for (auto _ : state) {
        anaklasis().Cls();
        parastasi().Cls();
        etiketa().Cls();
        finish(repaint);
    }
}

void BM_ScrollBarChange(benchmark::State& s) { scrollBarChange(s, Overlays::None, Repaint::No); }
void BM_ClearOnly(benchmark::State& s) { clearOnly(s, Repaint::No); }
void BM_ScrollBarChangeShown(benchmark::State& s) {
    scrollBarChange(s, Overlays::None, Repaint::Yes);
}
void BM_ClearOnlyShown(benchmark::State& s) { clearOnly(s, Repaint::Yes); }
void BM_ScrollBarChangeWithSchoolTheoryShown(benchmark::State& s) {
    scrollBarChange(s, Overlays::SchoolTheoryAndZoom, Repaint::Yes);
}

// The projector look draws wider lines and larger points and texts.
void BM_ScrollBarChangeShownInProjectorLook(benchmark::State& s) {
    forms::SetProjectorLook(true);
    scrollBarChange(s, Overlays::None, Repaint::Yes);
    forms::SetProjectorLook(false);
}
void BM_ScrollBarChangeWithSchoolTheoryShownInProjectorLook(benchmark::State& s) {
    forms::SetProjectorLook(true);
    scrollBarChange(s, Overlays::SchoolTheoryAndZoom, Repaint::Yes);
    forms::SetProjectorLook(false);
}

// The angle curves are drawn whole whenever their screen opens: sampling, curves, grid and legend.
void angleCurvesShown(benchmark::State& state) {
    bench::OpenCurvesScreen();
    finish(Repaint::Yes);
    for (auto _ : state) {
        ShowAngleCurves();
        finish(Repaint::Yes);
    }
}

void BM_AngleCurvesShown(benchmark::State& s) { angleCurvesShown(s); }
void BM_AngleCurvesShownInProjectorLook(benchmark::State& s) {
    forms::SetProjectorLook(true);
    angleCurvesShown(s);
    forms::SetProjectorLook(false);
}

// F5 draws every picture of the open screen again in the other look.
void lookSwitch(benchmark::State& state) {
    finish(Repaint::Yes);
    bool projector = false;
    for (auto _ : state) {
        projector = !projector;
        forms::SetProjectorLook(projector);
        finish(Repaint::Yes);
    }
    forms::SetProjectorLook(false);
}

void BM_LookSwitchOnTheMirrorScreen(benchmark::State& state) {
    bench::OpenMirrorScreen(true);
    lookSwitch(state);
}
void BM_LookSwitchOnTheCurvesScreen(benchmark::State& state) {
    bench::OpenCurvesScreen();
    lookSwitch(state);
}

#define REDRAW_BENCHMARK(name)                                                                     \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)

REDRAW_BENCHMARK(BM_ScrollBarChange);
REDRAW_BENCHMARK(BM_ClearOnly);
REDRAW_BENCHMARK(BM_ScrollBarChangeShown);
REDRAW_BENCHMARK(BM_ClearOnlyShown);
REDRAW_BENCHMARK(BM_ScrollBarChangeWithSchoolTheoryShown);
REDRAW_BENCHMARK(BM_ScrollBarChangeShownInProjectorLook);
REDRAW_BENCHMARK(BM_ScrollBarChangeWithSchoolTheoryShownInProjectorLook);
REDRAW_BENCHMARK(BM_AngleCurvesShown);
REDRAW_BENCHMARK(BM_AngleCurvesShownInProjectorLook);
REDRAW_BENCHMARK(BM_LookSwitchOnTheMirrorScreen);
REDRAW_BENCHMARK(BM_LookSwitchOnTheCurvesScreen);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::SetUpLikeTheProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
