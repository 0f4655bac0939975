// The program in a GNOME session, under GNOME's own compositor (mutter) with its XWayland, as a
// student's desktop runs it: every window must stand at its designed place, and where windows
// overlap the designed one must be in front, so that no window hides another's controls.
// under_mutter.sh starts the compositor and runs these tests inside it.

#include "tests/e2e/desktop.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using e2e::DesignedWindow;
using e2e::run;

constexpr double kTwipsPerPixel = 15; // the virtual monitor runs at 96 DPI
const QSizeF kDisplay(1920, 1080);
const QString kWarning = "cannot be placed as designed";

// Clicks the middle of a control designed at (left, top) with the given size in twips, inside
// the client area of the window with this title.
void clickControl(const QString& title, double left, double top, double width, double height) {
    run("xdotool", {"mousemove", "--window", e2e::windowOf(title),
                    QString::number(qRound((left + width / 2) / kTwipsPerPixel)),
                    QString::number(qRound((top + height / 2) / kTwipsPerPixel)), "click", "1"});
}

struct ShownWindow {
    QString title;
    QRectF outer;
};

// The windows the compositor shows, from the back to the front.
std::vector<ShownWindow> shownWindows() {
    const QByteArray stacking = run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    std::vector<ShownWindow> windows;
    if (!stacking.contains('#'))
        return windows;
    for (const QByteArray& id : stacking.split('#').last().split(',')) {
        const QString window = QString::fromLatin1(id.trimmed());
        windows.push_back({QString::fromUtf8(run("xdotool", {"getwindowname", window}).trimmed()),
                           e2e::outerArea(window)});
    }
    return windows;
}

bool near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

bool overlap(const QRectF& a, const QRectF& b) {
    return a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1));
}

// Where each designed window stands in the compositor's stacking, or -1 when it is not shown
// at its designed place.
std::vector<int> placesInStacking(const std::vector<DesignedWindow>& designed,
                                  const std::vector<ShownWindow>& shown) {
    std::vector<int> places;
    for (const DesignedWindow& window : designed) {
        int place = -1;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].title == window.title && near(shown[i].outer, window.outer))
                place = int(i);
        places.push_back(place);
    }
    return places;
}

// A compositor places and stacks a new window a moment after it appears: looks until the windows
// stand as designed or a generous time has passed, then checks each window's place and that of
// two overlapping windows the one designed in front is in front.
void expectDesignedScreen(const std::vector<DesignedWindow>& designed) {
    std::vector<ShownWindow> shown = shownWindows();
    const auto asDesigned = [&] {
        const std::vector<int> places = placesInStacking(designed, shown);
        for (std::size_t i = 0; i < designed.size(); ++i)
            for (std::size_t j = i + 1; j < designed.size(); ++j)
                if (places[i] < 0 || places[j] < 0 ||
                    (overlap(designed[i].outer, designed[j].outer) && places[i] > places[j]))
                    return false;
        return true;
    };
    for (int tries = 0; tries < 40 && !asDesigned(); ++tries) {
        QThread::msleep(250);
        shown = shownWindows();
    }
    std::string seen;
    for (const ShownWindow& window : shown)
        seen += " \"" + window.title.toStdString() + "\" at " +
                std::to_string(qRound(window.outer.left())) + "," +
                std::to_string(qRound(window.outer.top())) + " " +
                std::to_string(qRound(window.outer.width())) + "x" +
                std::to_string(qRound(window.outer.height())) + ";";
    const std::vector<int> places = placesInStacking(designed, shown);
    for (std::size_t i = 0; i < designed.size(); ++i) {
        EXPECT_GE(places[i], 0) << '"' << designed[i].title.toStdString()
                                << "\" is not at its designed place; from the back:" << seen;
        for (std::size_t j = i + 1; j < designed.size(); ++j)
            if (overlap(designed[i].outer, designed[j].outer)) {
                EXPECT_LT(places[i], places[j])
                    << '"' << designed[j].title.toStdString() << "\" must be in front of \""
                    << designed[i].title.toStdString() << "\"; from the back:" << seen;
            }
    }
}

QProcessEnvironment sessionEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As GNOME's session says it; the toolkit would take Wayland from it.
    environment.insert("XDG_SESSION_TYPE", "wayland");
    environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

class UnderGnomesCompositor : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "runs inside mutter, through under_mutter.sh";
    }
    void TearDown() override {
        program.kill();
        program.waitForFinished();
    }
    void start(const QProcessEnvironment& environment) {
        program.setProcessEnvironment(environment);
        program.start(PROGRAM_PATH, {});
        ASSERT_TRUE(program.waitForStarted());
    }

    // What the program has said on stderr by the time it has shown its first window through X
    // or has said that it cannot place its windows, or has ended, or a generous time has passed.
    QString warningsAtStart() {
        QString said;
        const auto shownThroughX = [&] {
            return !run("xdotool", {"search", "--pid", QString::number(program.processId()),
                                    "--name", "INTRODUCTION"})
                        .trimmed()
                        .isEmpty();
        };
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && program.state() == QProcess::Running &&
               !said.contains(kWarning) && !shownThroughX()) {
            program.waitForReadyRead(250);
            said += QString::fromLocal8Bit(program.readAllStandardError());
        }
        return said + QString::fromLocal8Bit(program.readAllStandardError());
    }

    QProcess program;
};

// With XWayland there, the program draws through it without being told, and GNOME then shows
// each screen as designed: the curves with their legend and drawing window, the mirror with
// them and with the zoom window in front, the explanations in front of all at nine tenths of the
// display, and the curves again after BACK.
TEST_F(UnderGnomesCompositor, EveryWindowAtItsDesignedPlaceAndNoneOverAnothersControls) {
    start(sessionEnvironment());
    e2e::windowOf("INTRODUCTION");
    clickControl("INTRODUCTION", 4200, 4560, 3255, 1095); // "How many points"
    expectDesignedScreen(e2e::curvesScreen(kDisplay));

    clickControl("CURVES FOR THE ANGLES", 0, 0, 1935, 975); // "Total number of point"
    expectDesignedScreen(e2e::mirrorScreen(kDisplay));

    clickControl("CONCAVE MIRROR", 5640, 0, 2055, 495);   // "THEORY OF MIRRORS"
    clickControl("CONCAVE MIRROR", 5640, 480, 2055, 495); // "Small Angle Bunch of Rays"
    expectDesignedScreen(e2e::mirrorScreenWithZoomWindow(kDisplay));

    clickControl("CONCAVE MIRROR", 2400, 1440, 2055, 375); // "EXPLANATIONS"
    std::vector<DesignedWindow> withExplanations = e2e::mirrorScreenWithZoomWindow(kDisplay);
    withExplanations.push_back(e2e::explanations(kDisplay));
    expectDesignedScreen(withExplanations);

    run("xdotool", {"key", "Escape"});                    // the explanations have the keyboard
    clickControl("CONCAVE MIRROR", 120, 1440, 1215, 375); // "BACK"
    expectDesignedScreen(e2e::curvesScreen(kDisplay));
}

// Only where the program draws through Wayland itself, because no X server can be reached or
// the user asked for it, does it say that its windows cannot be placed and how to get X.
TEST_F(UnderGnomesCompositor, SaysOnStderrWhenItCannotPlaceItsWindows) {
    struct Case {
        const char* what;
        std::map<QString, QString> set;
        bool withoutX;
        bool warns;
    };
    const Case cases[] = {
        {"XWayland there", {}, false, false},
        {"no X server", {}, true, true},
        {"Wayland asked for", {{"QT_QPA_PLATFORM", "wayland"}}, false, true},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = sessionEnvironment();
        for (const auto& [name, value] : c.set)
            environment.insert(name, value);
        if (c.withoutX)
            environment.remove("DISPLAY");
        start(environment);
        const QString said = warningsAtStart();
        EXPECT_EQ(said.contains(kWarning), c.warns) << c.what << ": " << said.toStdString();
        if (c.warns) {
            EXPECT_TRUE(said.contains("QT_QPA_PLATFORM=xcb")) << c.what;
        }
        program.kill();
        program.waitForFinished();
    }
}

} // namespace
