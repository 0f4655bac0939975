// Run under Xvfb at 1920 x 1080, for example:
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./bench_redraw
// The screens need a QApplication and so a display; the size of the display sets the size of
// the mirror screen and of the windows beside it, and so the work of every redraw.
#include "app/forms/fonts.h"
#include "app/introduction/eisagogiki.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "mirror/anaklasis.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The mirror screen as "How many points" and then "Total number of point" leave it.
void OpenMirrorScreen() {
    eisagogiki().Command1->click();
    simianaklasis().Command2->click();
}

// What the user waits for while dragging A: label, clear, mirror picture, diagram and legend.
void BM_ScrollBarChange(benchmark::State& state) {
    OpenMirrorScreen();
    forms::ScrollBar& bar = *anaklasis().protosimio;
    int value = 70;
    for (auto _ : state) {
        value = value == 70 ? 71 : 70;
        bar.SetValue(value);
    }
}

// The floor: clearing the same three windows and nothing else.
void BM_ClearOnly(benchmark::State& state) {
    OpenMirrorScreen();
    for (auto _ : state) {
        anaklasis().Cls();
        parastasi().Cls();
        etiketa().Cls();
    }
}

BENCHMARK(BM_ScrollBarChange)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    forms::InstallFontSubstitutes();
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
