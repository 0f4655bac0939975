#include "app/startup.h"

#include "forms/screen_metrics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

constexpr const char* kNoDisplayMessage =
    "verantes-mirrors needs a graphical display: start it from a desktop session, or without "
    "one as `xvfb-run -a verantes-mirrors`.\n";

constexpr int kNoDisplayExitCode = 2;

constexpr const char* kScaleFactorMessage =
    "verantes-mirrors: QT_SCALE_FACTOR must be a number greater than 0, such as 1.5 or 2; it is "
    "'%s'.\n";

[[noreturn]] void refuse() {
    std::fputs(kNoDisplayMessage, stderr);
    std::_Exit(kNoDisplayExitCode);
}

bool unset(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr || *value == '\0';
}

// Also catches a display that is named but cannot be reached, which the toolkit reports as a
// fatal message just before it aborts.
void onToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg && (message.contains("could not connect to display") ||
                               message.contains("no Qt platform plugin could be initialized")))
        refuse();
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

// The factor asked for, if any; nullopt also for one that is no number.
std::optional<double> scaleFactorAskedFor() {
    if (unset("QT_SCALE_FACTOR"))
        return std::nullopt;
    bool isNumber = false;
    const double value =
        QString::fromLocal8Bit(std::getenv("QT_SCALE_FACTOR")).trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The toolkit takes a zero or negative factor and shows no window, or a window a pixel wide.
void RefuseANonsenseScaleFactor() {
    if (unset("QT_SCALE_FACTOR"))
        return;
    if (const std::optional<double> factor = scaleFactorAskedFor(); factor && *factor > 0)
        return;
    std::fprintf(stderr, kScaleFactorMessage, std::getenv("QT_SCALE_FACTOR"));
    std::_Exit(kNoDisplayExitCode);
}

} // namespace

void DrawASmallScaleFactorItself() {
    const std::optional<double> factor = scaleFactorAskedFor();
    if (!factor || *factor <= 0 || *factor >= 1)
        return;
    forms::SetSmallScaleFactor(*factor);
    qunsetenv("QT_SCALE_FACTOR");
}

void RefuseToStartWithoutDisplay() {
    RefuseANonsenseScaleFactor();
    DrawASmallScaleFactorItself();
    const bool platformChosen = !unset("QT_QPA_PLATFORM");
    if (!platformChosen && unset("DISPLAY") && unset("WAYLAND_DISPLAY"))
        refuse();
    qInstallMessageHandler(onToolkitMessage);
}

void PreferTheXWindowSystem() {
    if (!unset("QT_QPA_PLATFORM") || unset("DISPLAY"))
        return;
    // A named X display that cannot be reached leaves Wayland as the way to the desktop.
    qputenv("QT_QPA_PLATFORM", unset("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

void WarnWhereScreensCannotBePlaced() {
    if (!QGuiApplication::platformName().startsWith("wayland"))
        return;
    const QString warning = QCoreApplication::translate(
        "StartUp", "verantes-mirrors: on Wayland without X the windows cannot be placed as "
                   "designed. Start it through XWayland with QT_QPA_PLATFORM=xcb, which needs "
                   "the xwayland package and a desktop that runs it (GNOME and KDE Plasma do).");
    std::fprintf(stderr, "%s\n", qPrintable(warning));
}
