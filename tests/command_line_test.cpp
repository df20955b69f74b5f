// The options' table against the rules that read it, and the window's start as namorex hands it over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/window_start.h"
#include "terminal/command_line.h"
#include "test_util.h"

namespace namorex {
namespace {

// argv as main has it, from the words after the program's name.
struct Argv {
  explicit Argv(std::vector<std::string> words) : words_(std::move(words)) {
    pointers_.push_back("namorex");
    for (const std::string& w : words_) pointers_.push_back(w.c_str());
  }
  int argc() const { return int(pointers_.size()); }
  const char* const* argv() const { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<const char*> pointers_;
};

std::vector<std::string> Given(const OptionSpec& option, const std::string& name) {
  std::vector<std::string> words = {name};
  if (option.takes == OptionTakes::kValue) words.emplace_back("1");
  return words;
}

// The table says which front end an option is for; the rules must agree:
// one for the terminal alone never reaches the window (it is refused, or
// it takes the run to the terminal itself), and one for the window goes
// with a window run, in each of its spellings.
TEST(CommandLineTest, TheRulesKeepEachOptionToTheFrontEndsTheTableGivesIt) {
  ASSERT_FALSE(Options().empty());
  for (const OptionSpec& option : Options()) {
    std::vector<std::string> names = {option.name};
    if (option.shortName) names.push_back(std::string("-") + option.shortName);
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      std::vector<std::string> words = Given(option, name);
      words.emplace_back("/a/photo");
      Argv args(words);
      CommandLine line;
      const QString refused = SettleCommandLine(args.argc(), args.argv(), &line);
      if (option.fronts & kForWindow) {
        EXPECT_EQ(refused, QString());
        EXPECT_FALSE(line.RunsInTerminal());
      } else {
        EXPECT_TRUE(!refused.isEmpty() || line.RunsInTerminal()) << "a window run takes it";
      }
    }
  }
}

// Each option sets its own field and no other's: the table's rows do not
// share a field by mistake.
TEST(CommandLineTest, EachOptionSetsItsOwnField) {
  std::vector<std::string> changed;
  for (const OptionSpec& option : Options()) {
    SCOPED_TRACE(option.name);
    CommandLine line;
    Argv args(Given(option, option.name));
    SettleCommandLine(args.argc(), args.argv(), &line);
    // The rules may refuse the line; what it was read into stays as read.
    const std::string fields = std::to_string(line.noWindow) + std::to_string(line.help) +
                               std::to_string(line.version) + std::to_string(line.dryRun) + std::to_string(line.json) +
                               std::to_string(line.quiet) + std::to_string(line.verbose) +
                               std::to_string(line.noJournal) + std::to_string(line.acceptSynonyms) +
                               std::to_string(line.exclude.size()) + std::to_string(line.maxDepth) +
                               std::to_string(line.skipHidden) + std::to_string(line.undo) +
                               std::to_string(line.listRuns);
    EXPECT_EQ(std::count(fields.begin(), fields.end(), '1'), 1) << fields;
    EXPECT_EQ(std::find(changed.begin(), changed.end(), fields), changed.end()) << "another option sets it too";
    changed.push_back(fields);
  }
  EXPECT_EQ(changed.size(), Options().size());
}

TEST(CommandLineTest, TheWindowReadsTheStartNamorexMakes) {
  struct Case {
    const char* what;
    WindowStart start;
  };
  const Case cases[] = {
      {"no path", {false, {}}},
      {"verbose, paths", {true, {"/a/photo", "scan"}}},
      {"paths that look like what the form holds", {false, {"--verbose", "--", "-v", "--help"}}},
      {"verbose, a path named --", {true, {"--"}}},
      {"an empty path and a bare dash", {false, {"", "-"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Argv args(WindowArguments(c.start));
    const WindowStart read = ReadWindowStart(args.argc(), args.argv());
    EXPECT_EQ(read.verbose, c.start.verbose);
    EXPECT_EQ(read.paths, c.start.paths);
  }
}

TEST(CommandLineTest, TheWindowStartedByHandTakesItsArgumentsAsPaths) {
  struct Case {
    const char* what;
    std::vector<std::string> words;
    bool verbose;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"bare paths", {"photo", "scan"}, false, {"photo", "scan"}},
      {"--verbose without the --", {"--verbose", "photo"}, false, {"--verbose", "photo"}},
      {"the form itself", {"--verbose", "--", "photo"}, true, {"photo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Argv args(c.words);
    const WindowStart read = ReadWindowStart(args.argc(), args.argv());
    EXPECT_EQ(read.verbose, c.verbose);
    EXPECT_EQ(read.paths, c.paths);
  }
}

}  // namespace
}  // namespace namorex
