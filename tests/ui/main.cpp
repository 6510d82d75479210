// The Qt tests need one QApplication for the whole run; GoogleTest runs inside it.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The tests never need a screen; without this, listing them at build time would fail on a
    // machine without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
