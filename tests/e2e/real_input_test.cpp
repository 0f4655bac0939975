// Drives the real program with real X pointer events (xdotool) and reads the pixels of
// screenshots, as a student's clicks would arrive: through the X server's event queue.

#include "geometry/scene.h"
#include "tests/e2e/desktop.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kTwipsPerPixel = 15; // the test display runs at 96 DPI

using e2e::countColour;
using e2e::distance;
using e2e::run;
using e2e::screenshot;

void clickAt(double xTwips, double yTwips, int times = 1) {
    run("xdotool", {"mousemove", QString::number(qRound(xTwips / kTwipsPerPixel)),
                    QString::number(qRound(yTwips / kTwipsPerPixel)), "click", "--repeat",
                    QString::number(times), "--delay", "150", "1"});
}

// Clicks the middle of a control designed at (left, top) with the given size, in twips.
void clickControl(double left, double top, double width, double height) {
    clickAt(left + width / 2, top + height / 2);
}

QRectF clientArea(const QString& title) { return e2e::clientArea(e2e::windowOf(title)); }

QRectF outerArea(const QString& title) { return e2e::outerArea(e2e::windowOf(title)); }

// Looks at the screen until it shows what is expected, or a generous time has passed on a busy
// machine; returns the last look, so that the caller's checks say what is missing.
QImage waitForPicture(const std::function<bool(const QImage&)>& shows) {
    QImage shot = screenshot();
    for (int tries = 0; tries < 100 && !shows(shot); ++tries) {
        QThread::msleep(250);
        shot = screenshot();
    }
    return shot;
}

// True when a pixel within three of (x, y) is close to the colour: antialiasing blends edges.
bool colourNear(const QImage& image, QPointF at, const QColor& colour) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (image.rect().contains(p) && distance(image.pixelColor(p), colour) < 90)
                return true;
        }
    return false;
}

// True when a dark grey or black pixel lies within three of (x, y): a thin black line drawn
// antialiased between two rows of pixels comes out mid-grey.
bool inkNear(const QImage& image, QPointF at) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (image.rect().contains(p) && image.pixelColor(p).lightness() < 170 &&
                image.pixelColor(p).hslSaturation() < 40)
                return true;
        }
    return false;
}

class RealInput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        program.start(PROGRAM_PATH, {});
        ASSERT_TRUE(program.waitForStarted());
        run("xdotool", {"search", "--sync", "--name", "INTRODUCTION"});
        QThread::msleep(800);
        display = screenshot().size();
        ASSERT_EQ(display, QSize(1920, 1080)) << "the test display is 1920 x 1080";
    }
    void TearDown() override {
        program.kill();
        program.waitForFinished();
    }

    // The curves screen: (-200, 180)-(200, -180) over its client area.
    QPointF onCurves(double degrees, double value) const {
        const QRectF client = clientArea("CURVES FOR THE ANGLES");
        return client.topLeft() + QPointF((degrees + 200) / 400 * client.width(),
                                          (180 - value) / 360 * client.height());
    }
    // The mirror screen: (-20, 20)-(20, -20) over a square as high as the display.
    QPointF onMirror(double x, double y) const {
        const double side = display.height();
        return {(x + 20) / 40 * side, (20 - y) / 40 * side};
    }

    QProcess program;
    QSize display;
};

// The red and green angle values at the polar angle i, as the curves screen plots them.
struct CurveValues {
    double red, green;
};

CurveValues curveValuesAt(const geometry::Scene& scene, double degrees) {
    const double theta = degrees * std::numbers::pi / 180, R = scene.radius;
    const double px = R * std::cos(theta), py = R * std::sin(theta);
    const double towardsA = std::atan2(py - scene.ay, px - scene.ax);
    const double towardsB = std::atan2(py, px - scene.bx);
    // Both lines taken as undirected: fold the direction angles into the radius's half-plane.
    auto fold = [&](double a) {
        while (a - theta > std::numbers::pi / 2)
            a -= std::numbers::pi;
        while (a - theta < -std::numbers::pi / 2)
            a += std::numbers::pi;
        return a;
    };
    return {(theta - fold(towardsA)) * 180 / std::numbers::pi,
            (fold(towardsB) - theta) * 180 / std::numbers::pi};
}

TEST_F(RealInput, BothProblemsFromTheIntroduction) {
    geometry::Scene scene;
    scene.radius = 10;
    scene.PlaceAandB(70, 50, 135);
    const QRect drawing(0, 150, display.width(), display.height() - 150);
    const QPointF howManyPoints(388, 340), composite(164, 340); // centres of the two buttons
    auto introductionShown = [&](const QImage& shot) {
        return colourNear(shot, howManyPoints, QColor(255, 192, 255)) &&
               colourNear(shot, composite, QColor(255, 192, 192));
    };
    waitForPicture(introductionShown);

    clickControl(4200, 4560, 3255, 1095); // "How many points"
    const std::vector<double> sampled = {110, 60, 20, -60, -150};
    auto curvesShown = [&](const QImage& shot) {
        for (double degrees : sampled) {
            const CurveValues v = curveValuesAt(scene, degrees);
            if (!colourNear(shot, onCurves(degrees, v.red), QColor(255, 0, 0)) ||
                !colourNear(shot, onCurves(degrees, v.green), QColor(0, 255, 0)))
                return false;
        }
        return true;
    };
    QImage shot = waitForPicture(curvesShown);
    for (double degrees : sampled) {
        const CurveValues v = curveValuesAt(scene, degrees);
        EXPECT_TRUE(colourNear(shot, onCurves(degrees, v.red), QColor(255, 0, 0))) << degrees;
        EXPECT_TRUE(colourNear(shot, onCurves(degrees, v.green), QColor(0, 255, 0))) << degrees;
    }

    clickControl(0, 0, 1935, 975); // "Total number of point"
    scene.FindReflectionPoints();
    ASSERT_EQ(scene.pointCount, 2);
    const double a60 = std::numbers::pi / 3, a200 = 200 * std::numbers::pi / 180;
    const QPointF firstCut = onMirror(10 * std::cos(a60), 10 * std::sin(a60));
    const QPointF secondCut = onMirror(10 * std::cos(a200), 10 * std::sin(a200));
    shot = waitForPicture([&](const QImage& shot) {
        return colourNear(shot, firstCut, Qt::blue) &&
               colourNear(shot, secondCut, QColor(155, 155, 0));
    });
    for (int k = 1; k <= scene.pointCount; ++k)
        EXPECT_TRUE(inkNear(shot, onMirror(scene.point[k].x, scene.point[k].y))) << k;
    EXPECT_TRUE(colourNear(shot, firstCut, Qt::blue));
    EXPECT_TRUE(colourNear(shot, secondCut, QColor(155, 155, 0)));

    // Ten steps right on the scroll bar of A: A moves out along its ray, its circle with it.
    const QPointF oldRingTop = onMirror(scene.ax, scene.ay + 0.5);
    EXPECT_TRUE(inkNear(shot, oldRingTop));
    clickAt(120 + 2535 - 120, 120 + 127, 10);
    scene.PlaceAandB(80, 50, 135);
    const QPointF newRingTop = onMirror(scene.ax, scene.ay + 0.5);
    shot = waitForPicture([&](const QImage& shot) {
        return inkNear(shot, newRingTop) && !inkNear(shot, oldRingTop);
    });
    EXPECT_TRUE(inkNear(shot, newRingTop));
    EXPECT_FALSE(inkNear(shot, oldRingTop));

    clickControl(120, 1440, 1215, 375); // "BACK" to the curves
    waitForPicture([&](const QImage& shot) {
        return countColour(shot, QRect(0, 80, 1000, 800), QColor(255, 0, 0)) > 100;
    });
    clickControl(4920, 0, 855, 975); // "BACK" to the introduction
    waitForPicture(introductionShown);
    clickControl(840, 4560, 3255, 1095); // "Composite Spherical Mirror"
    shot = waitForPicture([&](const QImage& shot) {
        return countColour(shot, drawing, QColor(0, 0, 255)) > 200; // the dotted sphere
    });
    EXPECT_EQ(countColour(shot, drawing, QColor(255, 0, 0)), 0);
    clickAt(9360 + 120, 960 + 187); // the "first mirror" check box
    shot = waitForPicture(
        [&](const QImage& shot) { return countColour(shot, drawing, QColor(255, 0, 0)) > 500; });
    EXPECT_GT(countColour(shot, drawing, QColor(255, 0, 0)), 500) << "its red rays";
}

// The program finds the module that writes SVG files where it is built and installed, beside
// itself: the composite picture saved through the real save dialog is its drawing as vectors.
TEST_F(RealInput, SavesTheCompositePictureAsSvgThroughTheSaveDialog) {
    QTemporaryDir folder;
    const QString path = folder.filePath("composite.svg");
    clickControl(840, 4560, 3255, 1095); // "Composite Spherical Mirror"
    const QRect drawing(0, 150, display.width(), display.height() - 150);
    waitForPicture([&](const QImage& shot) {
        return countColour(shot, drawing, QColor(0, 0, 255)) > 200; // the dotted sphere
    });
    run("xdotool", {"key", "ctrl+s"});
    run("xdotool", {"search", "--sync", "--name", "Save picture"});
    QThread::msleep(500);
    run("xdotool", {"key", "ctrl+a"}); // the name the dialog proposes
    run("xdotool", {"type", "--delay", "10", path});
    run("xdotool", {"key", "Return"});
    for (int tries = 0; tries < 40 && !QFile::exists(path); ++tries)
        QThread::msleep(250);
    QFile svg(path);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << "no file was saved";
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
    EXPECT_TRUE(text.contains("stroke=\"#0000ff\"")) << "the sphere is not in the file";
}

// A teacher starts the program for the projector, then switches to the designed look from the
// keyboard: the green curve is drawn in a darker green, and in its own green again after F5.
TEST_F(RealInput, ProjectorLookFromTheCommandLineAndBackWithF5) {
    program.kill();
    program.waitForFinished();
    program.start(PROGRAM_PATH, {"--projector"});
    ASSERT_TRUE(program.waitForStarted());
    run("xdotool", {"search", "--sync", "--name", "INTRODUCTION"});
    QThread::msleep(800);

    clickControl(4200, 4560, 3255, 1095); // "How many points"
    const QRect curves(0, 150, 1000, 700);
    const QColor designedGreen(0, 255, 0), darkerGreen(0, 138, 0);
    QImage shot = waitForPicture(
        [&](const QImage& shot) { return countColour(shot, curves, darkerGreen) > 300; });
    EXPECT_GT(countColour(shot, curves, darkerGreen), 300);
    EXPECT_EQ(countColour(shot, curves, designedGreen), 0);

    run("xdotool", {"key", "F5"});
    shot = waitForPicture(
        [&](const QImage& shot) { return countColour(shot, curves, designedGreen) > 150; });
    EXPECT_GT(countColour(shot, curves, designedGreen), 150);
    // Only where the bright green crosses a black grid line does a blend come near the dark one.
    EXPECT_LT(countColour(shot, curves, darkerGreen), 30);
}

// With or without a window manager, each screen comes up at its designed place and size the
// first time it is shown, and none reaches past the display.
TEST_F(RealInput, ScreensAppearAtTheirDesignedPlacesOnFirstShowing) {
    const QRectF screen(QPointF(0, 0), QSizeF(display));
    const auto expectPlace = [&](const QString& title, const QRectF& designed) {
        // A window manager frames a new window a moment after it appears.
        const auto near = [&](const QRectF& r) {
            return std::abs(r.left() - designed.left()) <= 1 &&
                   std::abs(r.top() - designed.top()) <= 1 &&
                   std::abs(r.width() - designed.width()) <= 1 &&
                   std::abs(r.height() - designed.height()) <= 1;
        };
        QRectF outer = outerArea(title);
        for (int tries = 0; tries < 20 && !near(outer); ++tries) {
            QThread::msleep(250);
            outer = outerArea(title);
        }
        EXPECT_NEAR(outer.left(), designed.left(), 1) << title.toStdString();
        EXPECT_NEAR(outer.top(), designed.top(), 1) << title.toStdString();
        EXPECT_NEAR(outer.width(), designed.width(), 1) << title.toStdString();
        EXPECT_NEAR(outer.height(), designed.height(), 1) << title.toStdString();
    };
    expectPlace("INTRODUCTION", screen);
    clickControl(4200, 4560, 3255, 1095); // "How many points"
    for (const e2e::DesignedWindow& window : e2e::curvesScreen(screen.size()))
        if (window.title != e2e::kDrawingWindowName)
            expectPlace(window.title, window.outer);
    clickControl(0, 0, 1935, 975); // "Total number of point"
    expectPlace("CONCAVE MIRROR", e2e::mirrorScreen(screen.size()).front().outer);
    clickControl(2400, 1440, 2055, 375); // "EXPLANATIONS"
    expectPlace("EXPLANATIONS", e2e::explanations(screen.size()).outer);
    for (const char* title : {"INTRODUCTION", "LEGEND", "CONCAVE MIRROR", "EXPLANATIONS"})
        EXPECT_TRUE(screen.contains(outerArea(title))) << title;
}

using e2e::windowOf;

QString startupWMClass() {
    QFile desktopFile(DESKTOP_FILE);
    EXPECT_TRUE(desktopFile.open(QIODevice::ReadOnly));
    for (const QByteArray& line : desktopFile.readAll().split('\n'))
        if (line.startsWith("StartupWMClass="))
            return QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    return {};
}

// The main screens are on the task bar and in Alt+Tab, with the program's icon in each of its
// sizes and the window class the menu entry names, so that a dock matches them to it.
TEST_F(RealInput, MainScreensOnTheTaskBarWithTheProgramsClassAndIcon) {
    clickControl(4200, 4560, 3255, 1095); // "How many points"
    windowOf("CURVES FOR THE ANGLES");
    clickControl(0, 0, 1935, 975); // "Total number of point"
    const QString mirror = windowOf("CONCAVE MIRROR");
    const QString wmClass = startupWMClass();
    ASSERT_FALSE(wmClass.isEmpty());
    for (const char* title : {"INTRODUCTION", "CONCAVE MIRROR"}) {
        // Long enough for every size: by default xprop stops after the first three.
        const QString properties =
            QString::fromUtf8(run("xprop", {"-len", "1000000", "-id", windowOf(title), "WM_CLASS",
                                            "_NET_WM_STATE", "_NET_WM_ICON"}));
        EXPECT_TRUE(properties.contains("\", \"" + wmClass + "\"")) << title;
        EXPECT_FALSE(properties.contains("SKIP_TASKBAR")) << title;
        EXPECT_FALSE(properties.contains("SKIP_PAGER")) << title;
        for (const char* size : {"48 x 48", "64 x 64", "128 x 128"})
            EXPECT_TRUE(properties.contains(QString("Icon (%1)").arg(size))) << title << size;
    }
    run("xdotool", {"windowactivate", "--sync", windowOf("INTRODUCTION")});
    run("xdotool", {"key", "alt+Tab"});
    QString active;
    for (int tries = 0; tries < 20 && active != mirror; ++tries) {
        QThread::msleep(250);
        active = QString::fromLatin1(run("xdotool", {"getactivewindow"}).trimmed());
    }
    EXPECT_EQ(active, mirror) << "Alt+Tab from the introduction reaches the mirror screen";
}

} // namespace
