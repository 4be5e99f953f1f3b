// The widget tests need one QApplication; they run offscreen unless told
// otherwise, and never touch the real user's settings, cache or runtime
// folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir maison;
    QDir(maison.path()).mkpath("run");
    QFile::setPermissions(maison.path() + "/run",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (maison.path() + "/config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (maison.path() + "/run").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (maison.path() + "/cache").toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
