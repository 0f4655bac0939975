// Resident memory after 10,000 redraws of the concave-mirror screen must stay within 5 % of what
// it was after 100: a leak of even one picture or painter a redraw would show here long before a
// lesson ends. Every redraw is a scroll-bar Change with the school theory and its zoom window on,
// followed by the repaint on the display; the bars take turns so every path of the redraw runs.
//
// Exit code 0 when within the bound, 1 when not. Run it under a private X server:
//   XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a -s "-screen 0 1920x1080x24" redraw_memory
#include "bench/mirror_screen.h"
#include "forms/controls.h"

#include <QApplication>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kEarly = 100;
constexpr int kLate = 10'000;
constexpr double kAllowedGrowth = 0.05;

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024; // the line is in kB
    return 0;
}

// Redraw number i: the next bar in turn moves to a value that walks through its whole range.
void redraw(Anaklasis& screen, int i) {
    const std::array<forms::ScrollBar*, 5> bars = {screen.protosimio, screen.DEYTEROSIMIO,
                                                   screen.Allagigonias, screen.goniaaxona1,
                                                   screen.deltagonia};
    forms::ScrollBar& bar = *bars[i % bars.size()];
    const int span = bar.Max() - bar.Min() + 1;
    bar.SetValue(bar.Min() + (i / static_cast<int>(bars.size()) * 7) % span);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::SetUpLikeTheProgram();
    Anaklasis& screen = bench::OpenMirrorScreen(true);
    int i = 0;
    for (; i < kEarly; ++i)
        redraw(screen, i);
    const double early = residentMiB();
    for (; i < kLate; ++i)
        redraw(screen, i);
    const double late = residentMiB();
    const double growth = late / early - 1;
    std::printf("resident after %d redraws %.1f MiB, after %d %.1f MiB: %+.2f %% (bound %.0f %%)\n",
                kEarly, early, kLate, late, 100 * growth, 100 * kAllowedGrowth);
    return growth <= kAllowedGrowth ? 0 : 1;
}
