// GoogleTest main for tests that need a QApplication. Without a display the offscreen platform
// is used, so the tests run the same on a desktop, in CI and over SSH.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#ifdef KURVELO_VINDU_TESTER
#include "window/mainform.h"

// "--start-og-lukk INI": start a main window on that settings file and close it again. Tests
// run this as another user to see what a save does without root's rights.
int StartOgLukk(const char* ini)
{
    TMainForm vindu({}, {}, QString::fromLocal8Bit(ini));
    vindu.close();
    return 0;
}
#endif

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
#ifdef KURVELO_VINDU_TESTER
    if (argc == 3 && std::strcmp(argv[1], "--start-og-lukk") == 0)
        return StartOgLukk(argv[2]);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
