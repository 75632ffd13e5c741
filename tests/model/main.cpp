#include <gtest/gtest.h>

#include <QCoreApplication>

// The model runs without a GUI: a core application is all it may need.
int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
