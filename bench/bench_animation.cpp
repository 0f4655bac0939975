// A whole "Animated solution" and a whole "FOLLOW THE CURVES" at the start values with the
// designed frame pause, in real time, against their designed time: the number of frames times
// the pause. The frames keep their pace against the clock, so the drawing and the repaints
// should add little to it.
//
// It draws on a real screen the size of a common display; run it under a private X server:
//   XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 1920x1080x24" bench_animation

#include "bench/mirror_screen.h"
#include "curves/parastasi.h"
#include "forms/animation.h"
#include "forms/draw_recorder.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kDesignedPauseMilliseconds = 25;

struct Animation {
    forms::CommandButton* (*start)();
    forms::Form& (*frames)(); // the window that shows every frame
    const char* frameText;    // printed once on every frame
};

const Animation kSolution{[] { return anaklasis().Command4; },
                          []() -> forms::Form& { return anaklasis(); }, "E"};
const Animation kTrace{[] { return simianaklasis().Command5; },
                       []() -> forms::Form& { return parastasi(); }, "θ="};

// Counted once, at full speed: recording every drawing would weigh on the timed runs.
int FramesOf(const Animation& animation) {
    forms::FramePauseMilliseconds = 0;
    forms::DrawRecording ops;
    animation.frames().SetRecorder(&ops);
    animation.start()->Click();
    forms::RunFramesUntilIdle();
    animation.frames().SetRecorder(nullptr);
    forms::FramePauseMilliseconds = kDesignedPauseMilliseconds;
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [&](const forms::DrawOp& op) {
        return op.text.StartsWith(animation.frameText);
    }));
}

void wholeRun(benchmark::State& state, const Animation& animation) {
    bench::OpenMirrorScreen(false);
    simianaklasis().Show();
    const int frames = FramesOf(animation);
    for (auto _ : state) {
        animation.start()->Click();
        forms::RunFramesUntilIdle();
    }
    state.counters["frames"] = frames;
    state.counters["designed_s"] = frames * kDesignedPauseMilliseconds / 1000.0;
}

void BM_AnimatedSolution(benchmark::State& state) { wholeRun(state, kSolution); }
void BM_FollowTheCurves(benchmark::State& state) { wholeRun(state, kTrace); }

#define WHOLE_RUN_BENCHMARK(name)                                                                  \
    BENCHMARK(name)                                                                                \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()                                                                            \
        ->Iterations(1)                                                                            \
        ->Repetitions(3)                                                                           \
        ->ReportAggregatesOnly(true)

WHOLE_RUN_BENCHMARK(BM_AnimatedSolution);
WHOLE_RUN_BENCHMARK(BM_FollowTheCurves);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    bench::SetUpLikeTheProgram();
    // The crossing messages of the trace are answered at once: the user's reading time is not
    // the program's.
    forms::SetMessageBoxHandler([](const forms::Text&) {});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
