#include <gtest/gtest.h>

#include <QApplication>

#include "support/offscreen_faces.h"

int main(int argc, char* argv[]) {
  // The window tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  tarnvale::UseStandInsForWindowsFaces();
  return RUN_ALL_TESTS();
}
