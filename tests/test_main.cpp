// The test binary's entry: a real Qt event loop object for the engine's timers,
// and a state folder of its own for the run journals the tests' runs write.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>

#include "test_util.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  namorex::testing::TempDir state;
  setenv("XDG_STATE_HOME", state.path().c_str(), 1);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
