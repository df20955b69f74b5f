// What `namorex` hands the window's executable: the settled start of a window run.
#pragma once

#include <string>
#include <vector>

namespace namorex {

// The window's part of a command line that `namorex` has read and checked.
struct WindowStart {
  bool verbose = false;             // every run of the session logs every file
  std::vector<std::string> paths;   // as given, for the first open-documents event
};

// The arguments that carry `start` to the window's executable, after its
// program name: "--verbose" when verbose, then "--", then the paths, each
// as it is, whatever it looks like.
std::vector<std::string> WindowArguments(const WindowStart& start);

// The start that WindowArguments() made, from the window's argv. Arguments
// in no such form (the executable started by hand with bare paths) are all
// paths.
WindowStart ReadWindowStart(int argc, const char* const* argv);

}  // namespace namorex
