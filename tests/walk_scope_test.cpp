// What of a tree the walk meets under a scope: hidden names, a depth, and
// patterns on names and on paths below the walked folder.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/folder_walker.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::TempDir;
using testing::WriteFile;

// Builds one small tree in a temporary folder, walks it once for each row of a table under that
// row's scope, and compares the files met with the row's list. Walk opens the root, then gives
// WalkContainer the Collect callback and a Met as its data. Collect adds a path for each entry
// that is no folder. The Met only points at the tree, which lives as long as the call to Walk.
struct Met {
  FolderTree* tree;
  size_t rootLength;
  std::vector<std::string> files;  // their paths below the walked folder
};

bool Collect(const WalkEntry& e, void* data) {
  auto* met = static_cast<Met*>(data);
  // With the root "/tmp/x", rootLength is 7, its six characters and the slash, so "/tmp/x/2019/a"
  // is kept as "2019/a".
  if (!e.isFolder) met->files.push_back((met->tree->Path(e.folder) + "/" + std::string(e.name)).substr(met->rootLength));
  // False lets the walk go on; the expected lists need many calls in one walk.
  return false;
}

// The files met walking `root` under `scope`, sorted.
std::vector<std::string> Walk(const std::string& root, const WalkScope& scope) {
  FolderTree tree;
  tree.SetRoot(Descriptor(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), root);
  Met met{&tree, root.size() + 1, {}};
  std::vector<WalkProblem> problems;
  EXPECT_EQ(WalkContainer(tree, Collect, &met, &problems, scope), 0);
  EXPECT_TRUE(problems.empty());
  // A folder's reading order is not fixed, so both sides are in byte order: "." before digits,
  // digits before letters. A new expected list must be written in that order.
  std::sort(met.files.begin(), met.files.end());
  return met.files;
}

TEST(WalkTest, TheScopeDecidesWhatIsMet) {
  TempDir t;
  // "cache" is a folder here and also a file in 2019, which is what tells the patterns "cache",
  // "cache/" and "/cache" apart.
  for (const char* folder : {".cache", "2019", "2019/raw", "cache"}) MakeDir(t / folder);
  for (const char* file : {"top", ".hidden", "notes.tmp", ".cache/c", "2019/a", "2019/.x", "2019/raw/r",
                           "2019/cache", "cache/k"})
    WriteFile(t / file, "x");
  const std::vector<std::string> all = {".cache/c", ".hidden", "2019/.x", "2019/a", "2019/cache", "2019/raw/r",
                                        "cache/k", "notes.tmp", "top"};
  struct Case {
    const char* what;
    std::vector<std::string> exclude;
    // 0 sets no limit, 1 meets the walked folder's own files, and 2 adds "2019/a" but not
    // "2019/raw/r".
    int maxDepth;
    bool skipHidden;
    std::vector<std::string> met;
  };
  const Case cases[] = {
      {"every file at every depth by default", {}, 0, false, all},
      {"hidden names, and what hidden folders hold, left out", {}, 0, true,
       {"2019/a", "2019/cache", "2019/raw/r", "cache/k", "notes.tmp", "top"}},
      {"the walked folder's own files only", {}, 1, false, {".hidden", "notes.tmp", "top"}},
      {"two levels down", {}, 2, false,
       {".cache/c", ".hidden", "2019/.x", "2019/a", "2019/cache", "cache/k", "notes.tmp", "top"}},
      {"patterns on names, at every depth", {"*.tmp", "a"}, 0, false,
       {".cache/c", ".hidden", "2019/.x", "2019/cache", "2019/raw/r", "cache/k", "top"}},
      {"a name that is a folder's and a file's", {"cache"}, 0, false,
       {".cache/c", ".hidden", "2019/.x", "2019/a", "2019/raw/r", "notes.tmp", "top"}},
      {"a trailing slash: folders only", {"cache/"}, 0, false,
       {".cache/c", ".hidden", "2019/.x", "2019/a", "2019/cache", "2019/raw/r", "notes.tmp", "top"}},
      {"a path below the walked folder", {"2019/raw"}, 0, false,
       {".cache/c", ".hidden", "2019/.x", "2019/a", "2019/cache", "cache/k", "notes.tmp", "top"}},
      {"a star matches no slash in a path", {"*/r", "*/a"}, 0, false,
       {".cache/c", ".hidden", "2019/.x", "2019/cache", "2019/raw/r", "cache/k", "notes.tmp", "top"}},
      {"a leading slash: the walked folder's own only", {"/cache"}, 0, false,
       {".cache/c", ".hidden", "2019/.x", "2019/a", "2019/cache", "2019/raw/r", "notes.tmp", "top"}},
      {"all of them together", {"*.tmp"}, 2, true, {"2019/a", "2019/cache", "cache/k", "top"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkScope scope;
    scope.exclude = c.exclude;
    scope.maxDepth = c.maxDepth;
    scope.skipHidden = c.skipHidden;
    EXPECT_EQ(Walk(t.path(), scope), c.met);
  }
}

// What was named itself (a path given, a file chosen in a file manager)
// is judged as an object of a walked folder's own level: the patterns on
// names and on paths match its name, a folders-only pattern only a folder,
// and no depth leaves it out. What matched is said as it was given.
TEST(WalkTest, TheScopeJudgesANamedObjectByItsName) {
  struct Case {
    const char* what;
    std::vector<std::string> exclude;
    bool skipHidden;
    const char* name;
    bool isFolder;
    bool leftOut;
    const char* by;
  };
  const Case cases[] = {
      {"no scope", {}, false, "a.tmp", false, false, ""},
      {"a pattern on names", {"*.jpg", "*.tmp"}, false, "a.tmp", false, true, "*.tmp"},
      {"a pattern that does not match", {"*.tmp"}, false, "a.tmpx", false, false, ""},
      {"a hidden file", {}, true, ".e", false, true, ""},
      {"a hidden folder", {}, true, ".cache", true, true, ""},
      {"hidden names kept without --skip-hidden", {"*.tmp"}, false, ".cache", true, false, ""},
      {"folders only: a folder", {"cache/"}, false, "cache", true, true, "cache/"},
      {"folders only: a file of that name is taken", {"cache/"}, false, "cache", false, false, ""},
      {"a leading slash: an object of the top level", {"/cache"}, false, "cache", false, true, "/cache"},
      {"a path of two levels never matches a name alone", {"2019/raw"}, false, "raw", true, false, ""},
      {"the root has no name to match", {"*"}, true, "", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WalkScope scope;
    scope.exclude = c.exclude;
    scope.skipHidden = c.skipHidden;
    scope.maxDepth = 1;  // never a reason to leave a named object out
    std::string by = "unset";
    EXPECT_EQ(ScopeLeavesOut(scope, c.name, c.isFolder, &by), c.leftOut);
    if (c.leftOut) {
      EXPECT_EQ(by, c.by);
    }
  }
}

}  // namespace
}  // namespace namorex
