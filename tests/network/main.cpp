#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

// The network game runs without a GUI: a core application and loopback.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  // The settings a test writes (the router's open mapping) are its own.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
