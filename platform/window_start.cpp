// The window's start, made into arguments and read back in this one place.
#include "platform/window_start.h"

#include <cstring>

namespace namorex {

namespace {
constexpr const char* kVerbose = "--verbose";
constexpr const char* kPathsFollow = "--";
}  // namespace

std::vector<std::string> WindowArguments(const WindowStart& start) {
  std::vector<std::string> args;
  if (start.verbose) args.emplace_back(kVerbose);
  args.emplace_back(kPathsFollow);
  args.insert(args.end(), start.paths.begin(), start.paths.end());
  return args;
}

WindowStart ReadWindowStart(int argc, const char* const* argv) {
  WindowStart start;
  int first = 1;
  // The form is fixed: nothing is looked for past the "--", so a path
  // named "--verbose" stays a path.
  if (argc > 2 && strcmp(argv[1], kVerbose) == 0 && strcmp(argv[2], kPathsFollow) == 0) {
    start.verbose = true;
    first = 3;
  } else if (argc > 1 && strcmp(argv[1], kPathsFollow) == 0) {
    first = 2;
  }
  for (int i = first; i < argc; ++i) start.paths.emplace_back(argv[i]);
  return start;
}

}  // namespace namorex
