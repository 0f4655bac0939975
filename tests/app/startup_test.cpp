#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode;
    QString errorText;
};

Outcome startProgramWith(const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PROGRAM_PATH, {});
    program.waitForFinished(20000);
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardError())};
}

QProcessEnvironment withoutDisplays() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

} // namespace

TEST(StartUp, WithoutAnyDisplayItSaysHowToStartAndFails) {
    const Outcome outcome = startProgramWith(withoutDisplays());
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.exitCode, -1) << "crashed instead of explaining";
    EXPECT_TRUE(outcome.errorText.contains("needs a graphical display"))
        << outcome.errorText.toStdString();
    EXPECT_TRUE(outcome.errorText.contains("xvfb-run"));
}

TEST(StartUp, WithAnUnreachableDisplayItSaysHowToStartAndFails) {
    QProcessEnvironment environment = withoutDisplays();
    environment.insert("DISPLAY", ":4321");
    const Outcome outcome = startProgramWith(environment);
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.exitCode, -1) << "crashed instead of explaining";
    EXPECT_TRUE(outcome.errorText.contains("needs a graphical display"))
        << outcome.errorText.toStdString();
}

// On the display the tests run on: a factor that is no positive number ends the start with one
// message that names it, instead of no window or a window one pixel wide.
TEST(StartUp, ANonsenseScaleFactorIsRefusedWithOneMessage) {
    for (const char* factor : {"0", "-1", "two"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", factor);
        const Outcome outcome = startProgramWith(environment);
        EXPECT_NE(outcome.exitCode, 0) << factor;
        EXPECT_NE(outcome.exitCode, -1) << factor << " crashed instead of explaining";
        EXPECT_EQ(outcome.errorText.count('\n'), 1) << outcome.errorText.toStdString();
        EXPECT_TRUE(outcome.errorText.contains(QString("QT_SCALE_FACTOR must be a number greater "
                                                       "than 0, such as 1.5 or 2; it is '") +
                                               factor + "'"))
            << outcome.errorText.toStdString();
    }
}
