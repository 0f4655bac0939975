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
