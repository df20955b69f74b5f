// The terminal front end: `namorex --no-window PATH...`.
#pragma once

#include <string>
#include <vector>

namespace namorex {

struct TerminalOptions {
  std::vector<std::string> paths;  // as given on the command line
};

// Refuses paths that do not exist or cannot be read before anything starts,
// then runs start-up and one batch run over the paths, drawn on standard
// error. Returns the exit status: 0, 2 for refused paths, 130 after Ctrl-C.
int RunTerminal(int argc, char** argv, const TerminalOptions& options);

}  // namespace namorex
