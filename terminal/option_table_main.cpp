// Writes the options' table for the build, which makes the man page's and
// the manual's options from it: option_table_main OUTPUT.
#include <cstdio>

#include "terminal/command_line.h"

// One option a line, its fields split by tabs: the name, the short name
// ("-q", or ""), the value as the usage text spells it, "window", "terminal"
// or "window,terminal", and the usage text's English words with each line
// break written as "\n".
int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  FILE* out = fopen(argv[1], "w");
  if (!out) {
    perror(argv[1]);
    return 1;
  }
  for (const namorex::OptionSpec& option : namorex::Options()) {
    const char* fronts = option.fronts == namorex::kForBoth      ? "window,terminal"
                         : option.fronts == namorex::kForWindow ? "window"
                                                                : "terminal";
    const char shortName[3] = {option.shortName ? '-' : '\0', option.shortName, '\0'};
    fprintf(out, "%s\t%s\t%s\t%s\t", option.name, shortName, option.value, fronts);
    for (const char* c = option.help; *c; ++c) {
      if (*c == '\n')
        fputs("\\n", out);
      else
        fputc(*c, out);
    }
    fputc('\n', out);
  }
  return fclose(out) == 0 ? 0 : 1;
}
