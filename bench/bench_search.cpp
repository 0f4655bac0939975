#include <benchmark/benchmark.h>

#include "geometry/reflection_search.h"

namespace {

// Arguments: protosimio, DEYTEROSIMIO, initial angle.
void BM_FindReflectionPoints(benchmark::State& state) {
    geometry::Scene scene;
    scene.radius = 10;
    scene.PlaceAandB(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<int>(state.range(2)));
    for (auto _ : state) {
        scene.FindReflectionPoints();
        benchmark::DoNotOptimize(scene.pointCount);
    }
}

BENCHMARK(BM_FindReflectionPoints)
    ->ArgNames({"protosimio", "deyterosimio", "angle"})
    ->Args({70, 50, 135}) // start values
    ->Args({90, 90, 60})  // four points
    ->Args({64, 1, 90})   // B next to O: bisecting the ratio test lost a point here
    ->Unit(benchmark::kMicrosecond);

} // namespace
