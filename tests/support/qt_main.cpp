// SPDX-License-Identifier: GPL-3.0-or-later
// GoogleTest main for tests that need a QApplication. Without a display the offscreen platform
// is used, so the tests run the same on a desktop, in CI and over SSH.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#ifdef KURVELO_ENGELSK
#include "diagram/qtsprak.h"
#endif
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

// QTest remembers the buttons its events left pressed from test to test (a double click leaves
// its button down): each test begins with none, as a run of it alone would.
class TSlippKnappene : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        QWidget flate;
        flate.resize(10, 10);
        for (const Qt::MouseButton k : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            QTest::mouseRelease(&flate, k);
    }
};

// Offscreen, the screen is 800 × 800 unless told otherwise; the window is made for a desktop,
// so the tests give it one of 1920 × 1200 at 96 dots per inch.
std::string SkrivebordSkjerm()
{
    const std::string sti = "/tmp/kurvelo-skjerm-" + std::to_string(::getpid()) + ".json";
    if (std::FILE* f = std::fopen(sti.c_str(), "w")) {
        std::fputs(R"({"screens": [{"name": "skrivebord", "x": 0, "y": 0, "width": 1920,
                    "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
                   f);
        std::fclose(f);
    }
    return sti;
}

int main(int argc, char** argv)
{
    std::string skjerm;
    const char* plattform = std::getenv("QT_QPA_PLATFORM");
    if (!plattform || std::strcmp(plattform, "offscreen") == 0) {
        skjerm = SkrivebordSkjerm();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + skjerm).c_str(), 1);
    }
    QApplication app(argc, argv);
#ifdef KURVELO_ENGELSK
    if (!BrukSprak(app, TSprak::Engelsk))
        return 1;
#endif
#ifdef KURVELO_VINDU_TESTER
    if (argc == 3 && std::strcmp(argv[1], "--start-og-lukk") == 0)
        return StartOgLukk(argv[2]);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TSlippKnappene);
    const int status = RUN_ALL_TESTS();
    if (!skjerm.empty())
        std::remove(skjerm.c_str()); // child processes started by the tests use it too
    return status;
}
