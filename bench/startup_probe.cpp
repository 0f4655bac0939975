// Start-up of the program to its first painted frame, against a bare Qt window of the same size
// started the same way, and the peak resident memory of both; optionally also against a third
// window, the bare one with a line of text.
//
//   startup_probe [--runs N] <verantes-mirrors> <bare_window> [<labelled_window>]
//
// The probe starts each executable itself and watches the display from outside: the frame is
// painted when the pixel near the bottom-right corner of the screen turns the introduction's
// grey, which is drawn in the same flush as the rest of the window (the root window of the X
// server never shows that colour). The program itself carries no hook for this. Peak memory is
// VmHWM from /proc, read once the window has settled.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr unsigned long kGrey = 0xE0E0E0; // the introduction's background, RGB(224, 224, 224)
constexpr auto kTimeout = 30s;
constexpr auto kSettle = 500ms; // lets the first frame's work finish before memory is read

struct Sample {
    double milliseconds;
    double peakMiB;
};

class DisplayWatch {
  public:
    DisplayWatch() : display_(XOpenDisplay(nullptr)) {
        if (!display_) {
            std::fputs("startup_probe: no display\n", stderr);
            std::exit(2);
        }
        const Screen* screen = DefaultScreenOfDisplay(display_);
        x_ = WidthOfScreen(screen) - 10;
        y_ = HeightOfScreen(screen) - 10;
    }
    ~DisplayWatch() { XCloseDisplay(display_); }

    bool showsGrey() const {
        XImage* image =
            XGetImage(display_, DefaultRootWindow(display_), x_, y_, 1, 1, AllPlanes, ZPixmap);
        const bool grey = image && (XGetPixel(image, 0, 0) & 0xFFFFFF) == kGrey;
        if (image)
            XDestroyImage(image);
        return grey;
    }

  private:
    ::Display* display_;
    int x_, y_;
};

pid_t launch(const char* path) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

double peakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024; // the line is in kB
    return 0;
}

bool waitFor(const DisplayWatch& display, bool grey) {
    const auto deadline = Clock::now() + kTimeout;
    while (display.showsGrey() != grey) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

Sample measure(const DisplayWatch& display, const char* path) {
    const auto begin = Clock::now();
    const pid_t pid = launch(path);
    if (!waitFor(display, true)) {
        std::fprintf(stderr, "startup_probe: %s painted nothing in time\n", path);
        kill(pid, SIGKILL);
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> elapsed = Clock::now() - begin;
    std::this_thread::sleep_for(kSettle);
    const double peak = peakMiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    waitFor(display, false); // the next start must not see this window
    return {elapsed.count(), peak};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
    const char* name;
    const char* path;
    std::vector<double> milliseconds, peaks;
    void add(const Sample& s) {
        milliseconds.push_back(s.milliseconds);
        peaks.push_back(s.peakMiB);
    }
    void print() const {
        std::printf("%-16s first frame median %7.1f ms (min %7.1f, max %7.1f)   VmHWM median "
                    "%6.1f MiB\n",
                    name, median(milliseconds),
                    *std::min_element(milliseconds.begin(), milliseconds.end()),
                    *std::max_element(milliseconds.begin(), milliseconds.end()), median(peaks));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    int runs = 15;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (argc - first != 2 && argc - first != 3) {
        std::fputs("usage: startup_probe [--runs N] <verantes-mirrors> <bare_window> "
                   "[<labelled_window>]\n",
                   stderr);
        return 2;
    }
    const DisplayWatch display;
    std::vector<Series> series{{"program", argv[first]}, {"bare window", argv[first + 1]}};
    if (argc - first == 3)
        series.push_back({"labelled window", argv[first + 2]});
    // One unmeasured start of each fills the file cache; then they take turns, each run starting
    // with the next one, so that a busy moment of the machine falls on all alike.
    for (const Series& s : series)
        measure(display, s.path);
    for (int i = 0; i < runs; ++i)
        for (size_t k = 0; k < series.size(); ++k) {
            Series& s = series[(i + k) % series.size()];
            s.add(measure(display, s.path));
        }
    for (const Series& s : series)
        s.print();
    const auto ratios = [&](const Series& to) {
        std::printf("start-up ratio to the %s (medians) %.2f   peak memory ratio %.2f\n", to.name,
                    median(series[0].milliseconds) / median(to.milliseconds),
                    median(series[0].peaks) / median(to.peaks));
    };
    for (size_t k = 1; k < series.size(); ++k)
        ratios(series[k]);
    return 0;
}
