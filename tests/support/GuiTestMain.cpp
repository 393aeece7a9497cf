/*
 * Runs the GUI tests offscreen, inside one QApplication that lives until they end.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <gtest/gtest.h>

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig\n";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Qt picks its platform while QApplication is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication app(argc, argv);
    orvalt::application().prepareForWindows();
    return RUN_ALL_TESTS();
}
