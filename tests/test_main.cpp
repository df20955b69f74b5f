// The test binary's entry: a real Qt event loop object for the engine's timers,
// and a home, a state folder and a mapping table of its own, so that no test
// reads or writes the user's files or the machine's /etc/mime.types.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>

#include "test_util.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  namorex::testing::TempDir home;
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
  setenv("NAMOREX_MIME_TYPES", (home / "no mime.types").c_str(), 1);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
