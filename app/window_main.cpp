// The window's executable: `namorex [PATH...]` hands its arguments here, so
// that the terminal front end loads no GUI library.
#include <cstring>
#include <string>
#include <vector>

#include "app/window_front_end.h"

int main(int argc, char** argv) {
  std::vector<std::string> paths;
  bool onlyPaths = false;
  for (int i = 1; i < argc; ++i) {
    if (!onlyPaths && strcmp(argv[i], "--") == 0) {
      onlyPaths = true;
      continue;
    }
    paths.emplace_back(argv[i]);
  }
  return namorex::RunWindow(argc, argv, paths);
}
