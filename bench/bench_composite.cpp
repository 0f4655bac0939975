// A full rebuild of the composite mirror, as every control of its screen runs it: at the
// designed values and at the heaviest setting (mirrors to the left, ten mirrors, every mirror's
// rays and the parabolas). A rebuild runs while the user drags a scroll bar, so it must stay
// well under the time a pause becomes visible.
//
// It draws on a real screen the size of a common display; run it under a private X server:
//   XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 1920x1080x24" bench_composite

#include "composite/prosegisisferas.h"
#include "forms/projector_look.h"
#include "forms/qt/desktop_forms.h"
#include "forms/qt/fonts.h"
#include "forms/qt/pending_drawing.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void setControls(bool heaviest) {
    Prosegisisferas& s = prosegisisferas();
    s.HScroll1->SetValue(73);
    s.HScroll2->SetValue(10);
    s.HScroll3->SetValue(heaviest ? 10 : 1);
    (heaviest ? s.Option1 : s.Option2)->Click();
    s.Check1->SetValue(heaviest ? 1 : 0);
    for (forms::CheckBox* box : s.zeropoint)
        box->SetValue(heaviest ? 1 : 0);
}

void rebuild(benchmark::State& state, bool heaviest) {
    setControls(heaviest);
    for (auto _ : state) {
        prosegisisferas().Cls();
        prosegisisferas().Build();
        QApplication::processEvents(); // the repaint the user waits for
    }
}

void BM_RebuildAtTheDefaults(benchmark::State& state) { rebuild(state, false); }
void BM_RebuildHeaviest(benchmark::State& state) { rebuild(state, true); }
// The same with every line drawn by the GUI thread: what the second core saves.
void BM_RebuildHeaviestOnOneCore(benchmark::State& state) {
    forms::qt::PendingDrawing::SetBandsAllowed(false);
    rebuild(state, true);
    forms::qt::PendingDrawing::SetBandsAllowed(true);
}

// The projector look draws wider lines and larger points and texts.
void BM_RebuildAtTheDefaultsInProjectorLook(benchmark::State& state) {
    forms::SetProjectorLook(true);
    rebuild(state, false);
    forms::SetProjectorLook(false);
}
void BM_RebuildHeaviestInProjectorLook(benchmark::State& state) {
    forms::SetProjectorLook(true);
    rebuild(state, true);
    forms::SetProjectorLook(false);
}

// F5 draws the heaviest picture again in the other look, each time.
void BM_LookSwitchHeaviest(benchmark::State& state) {
    setControls(true);
    prosegisisferas().Cls();
    prosegisisferas().Build();
    QApplication::processEvents();
    bool projector = false;
    for (auto _ : state) {
        projector = !projector;
        forms::SetProjectorLook(projector);
        QApplication::processEvents();
    }
    forms::SetProjectorLook(false);
}

BENCHMARK(BM_RebuildAtTheDefaults)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RebuildHeaviest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RebuildAtTheDefaultsInProjectorLook)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RebuildHeaviestInProjectorLook)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_RebuildHeaviestOnOneCore)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(BM_LookSwitchHeaviest)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    forms::InstallFontSubstitutes();
    forms::InstallDesktopForms();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
