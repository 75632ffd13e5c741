#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "network_play.h"
#include "support/offscreen_faces.h"

int main(int argc, char* argv[]) {
  // The window tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  // The settings a window writes (the router's open mapping) are the test's.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  // A hosting window's beacon never leaves this computer.
  tarnvale::TNetworkPlay::BeaconChannel.Interface = tarnvale::LoopbackInterface();
  tarnvale::TNetworkPlay::BeaconChannel.Port = 47698;
  tarnvale::UseStandInsForWindowsFaces();
  return RUN_ALL_TESTS();
}
