#include <gtest/gtest.h>

#include <QCoreApplication>

// The network game runs without a GUI: a core application and loopback.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
