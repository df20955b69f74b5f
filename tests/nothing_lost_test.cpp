// Nothing lost: a tree of thousands of real and awkward files, hashed before
// and after a run of the real binary, with and without faults in its way.
#include <gtest/gtest.h>

#include <QProcess>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>

#include "test_util.h"

namespace namorex {
namespace {

using testing::CorpusFile;
using testing::MakeDir;
using testing::SampleBytes;
using testing::TempDir;
using testing::WriteFile;

struct Entry {
  std::string path;     // relative to the tree
  uint64_t hash = 0;    // content, for regular files
  std::string target;   // for links
};

uint64_t Fnv(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Every object below `root` by inode, without following links.
void Snapshot(const std::string& root, const std::string& rel, std::map<ino_t, Entry>* out) {
  DIR* dir = opendir((root + rel).c_str());
  if (!dir) return;
  while (struct dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string r = rel + "/" + name, full = root + r;
    struct stat st;
    if (lstat(full.c_str(), &st) != 0) continue;
    Entry entry{r, 0, {}};
    if (S_ISREG(st.st_mode)) {
      chmod(full.c_str(), st.st_mode | S_IRUSR);  // root reads it anyway; be sure
      entry.hash = Fnv(testing::ReadFile(full));
    } else if (S_ISLNK(st.st_mode)) {
      char buf[4096];
      ssize_t n = readlink(full.c_str(), buf, sizeof buf);
      entry.target.assign(buf, n > 0 ? size_t(n) : 0);
    }
    (*out)[st.st_ino] = entry;
    if (S_ISDIR(st.st_mode)) Snapshot(root, r, out);
  }
  closedir(dir);
}

// Every object is still there with its content; a name is the old one or the
// old one with one extension appended. Returns how many were renamed.
int ExpectNothingLost(const std::map<ino_t, Entry>& before, const std::map<ino_t, Entry>& after) {
  EXPECT_EQ(before.size(), after.size()) << "objects appeared or vanished";
  int renamed = 0;
  for (const auto& [ino, old] : before) {
    auto it = after.find(ino);
    if (it == after.end()) {
      ADD_FAILURE() << "lost: " << old.path;
      continue;
    }
    const Entry& now = it->second;
    EXPECT_EQ(now.hash, old.hash) << "content changed: " << old.path;
    EXPECT_EQ(now.target, old.target) << "link changed: " << old.path;
    if (now.path == old.path) continue;
    bool appended = now.path.size() > old.path.size() + 1 && now.path.compare(0, old.path.size(), old.path) == 0 &&
                    now.path[old.path.size()] == '.' && now.path.find('/', old.path.size()) == std::string::npos;
    EXPECT_TRUE(appended) << old.path << " became " << now.path;
    ++renamed;
  }
  return renamed;
}

// A tree of the corpus several times over and of awkward names.
void BuildTree(const std::string& root) {
  const std::vector<std::string> corpus = testing::CorpusNames();
  for (int copy = 0; copy < 6; ++copy) {
    std::string folder = root + "/corpus " + std::to_string(copy);
    MakeDir(folder);
    for (const std::string& name : corpus) WriteFile(folder + "/" + name, CorpusFile(name));
  }
  const std::string jpeg = SampleBytes("holiday"), png = SampleBytes("screenshot");
  MakeDir(root + "/names");
  MakeDir(root + "/names/deeper");
  MakeDir(root + "/names/deeper/still deeper");
  for (int i = 0; i < 150; ++i) {
    std::string n = std::to_string(i), d = root + "/names/" + (i % 3 == 0 ? "" : i % 3 == 1 ? "deeper/" : "deeper/still deeper/");
    WriteFile(d + "with blank " + n, jpeg);
    WriteFile(d + "\xD1\x84\xD0\xBE\xD1\x82\xD0\xBE " + n, png);         // Cyrillic
    WriteFile(d + "\xE5\x86\x99\xE7\x9C\x9F" + n, jpeg);                 // Japanese
    WriteFile(d + "bad\xFF\xFE" + n, png);                              // not UTF-8
    WriteFile(d + ".hidden" + n, jpeg);
    WriteFile(d + std::string(250 - n.size(), 'L') + n, jpeg);          // 250 bytes: .jpg fits
    WriteFile(d + std::string(252 - n.size(), 'M') + n, png);           // 252: .png does not
    WriteFile(d + "photo" + n + ".JPG", jpeg);                          // carries it already
    WriteFile(d + "scan" + n + ".tif", jpeg);                           // a wrong one
    WriteFile(d + "taken" + n, png);                                    // the name it wants...
    WriteFile(d + "taken" + n + ".png", "someone else's file " + n);    // ...is taken
    WriteFile(d + "notes" + n, "just text " + n + "\n");
  }
  // A folder named as a file with something appended: a mapped extension
  // "d/../../../escaped" would make a path through it out of the tree.
  MakeDir(root + "/names/photo0.JPG.d");
  symlink("../photo0.JPG", (root + "/names/deeper/link to a file").c_str());
  symlink("..", (root + "/names/deeper/loop").c_str());
  mkfifo((root + "/names/a fifo").c_str(), 0644);
  if (geteuid() == 0) mknod((root + "/names/a device").c_str(), S_IFCHR | 0644, makedev(1, 3));
  int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::string sock = root + "/names/sock";
  if (sock.size() < sizeof addr.sun_path) {
    strncpy(addr.sun_path, sock.c_str(), sizeof addr.sun_path - 1);
    bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  }
  close(s);
}

struct RunResult {
  int status = -1;
  QString err;
};

// Runs the binary on `tree`, inside `wrapper` (a command and its arguments
// that end by running what follows) when one is given.
RunResult RunOn(const TempDir& home, const std::string& tree, QStringList wrapper = {},
                QString binary = NAMOREX_BINARY) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.path()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("XDG_STATE_HOME", QString::fromStdString(home / "state"));
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "mime.types"));
  QStringList args = wrapper;
  args << binary << "--no-window" << QString::fromStdString(tree);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(args.takeFirst(), args);
  RunResult r;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "the run hung";
    return r;
  }
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

class NothingLostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_ = tree.path() + "/tree";
    MakeDir(tree_);
    BuildTree(tree_);
    Snapshot(tree_, "", &before_);
    ASSERT_GT(before_.size(), 3500u);
  }
  int Check() {
    std::map<ino_t, Entry> after;
    Snapshot(tree_, "", &after);
    return ExpectNothingLost(before_, after);
  }
  TempDir home, tree;
  std::string tree_;
  std::map<ino_t, Entry> before_;
};

TEST_F(NothingLostTest, APlainRun) {
  RunResult r = RunOn(home, tree_);
  EXPECT_EQ(r.status, 1);  // some names were taken or too long
  EXPECT_TRUE(r.err.contains("left as they were: name taken")) << r.err.toStdString();
  int renamed = Check();
  EXPECT_GT(renamed, 2500);
  EXPECT_TRUE(testing::Exists(tree_ + "/names/with blank 0.jpg"));
  EXPECT_TRUE(testing::Exists(tree_ + "/names/photo0.JPG"));
  EXPECT_TRUE(testing::Exists(tree_ + "/names/scan0.tif.jpg"));
  EXPECT_TRUE(testing::Exists(tree_ + "/names/taken0"));          // its name was taken
  EXPECT_TRUE(testing::Exists(tree_ + "/names/bad\xFF\xFE" "0.png"));
  EXPECT_TRUE(testing::Exists(tree_ + "/names/deeper/link to a file.jpg"));
  EXPECT_TRUE(testing::Exists(tree_ + "/names/" + std::string(249, 'L') + "0.jpg"));
  EXPECT_TRUE(testing::Exists(tree_ + "/names/" + std::string(251, 'M') + "0"));  // too long
}

TEST_F(NothingLostTest, AReadOnlyFileSystem) {
  if (QProcess::execute("unshare", {"-m", "true"}) != 0) GTEST_SKIP() << "no mount namespace here";
  QString t = QString::fromStdString(tree_);
  RunResult r = RunOn(home, tree_, {"unshare", "-m", "sh", "-c",
                              "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\"",
                              "sh", t});
  EXPECT_EQ(r.status, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("left as they were: mounted read-only")) << r.err.toStdString();
  EXPECT_EQ(Check(), 0);
}

TEST_F(NothingLostTest, LockedFilesAndFoldersForAnOrdinaryUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the binary as another user";
  // The tree belongs to nobody, except what is locked against it.
  QProcess::execute("chown", {"-R", "nobody:nogroup", QString::fromStdString(tree.path()), QString::fromStdString(home.path())});
  chmod(tree.path().c_str(), 0755);
  chmod((tree_ + "/names/photo1.JPG").c_str(), 0);                // cannot be read
  chmod((tree_ + "/names/with blank 3").c_str(), 0);
  chmod((tree_ + "/corpus 1").c_str(), 0);                        // cannot be listed
  chmod((tree_ + "/corpus 2").c_str(), 0555);                     // cannot be written
  // The user runs a copy of the binary that it can reach, wherever the build is.
  std::string binary = home / "namorex";
  WriteFile(binary, testing::ReadFile(NAMOREX_BINARY));
  chmod(binary.c_str(), 0755);
  chmod(home.path().c_str(), 0755);
  RunResult r = RunOn(home, tree_, {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"},
                      QString::fromStdString(binary));
  EXPECT_EQ(r.status, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("error: Permission denied")) << r.err.toStdString();
  chmod((tree_ + "/corpus 1").c_str(), 0755);
  EXPECT_GT(Check(), 1500);
  EXPECT_TRUE(testing::Exists(tree_ + "/names/with blank 3"));
  EXPECT_TRUE(testing::Exists(tree_ + "/corpus 1/r0002"));
  EXPECT_TRUE(testing::Exists(tree_ + "/corpus 2/r0002"));
  EXPECT_TRUE(testing::Exists(tree_ + "/corpus 0/r0002.jpg"));
}

TEST_F(NothingLostTest, BrokenPreferencesAndMappingFiles) {
  struct Case {
    const char* what;
    std::string prefs;
    std::string mimeTypes;
  };
  std::string binary(4096, '\0');
  for (size_t i = 0; i < binary.size(); ++i) binary[i] = char(i * 7919 % 251);
  const Case cases[] = {
      {"truncated preferences", "{\"IgnoreExtensions\": \".jp", ""},
      {"a 10 MB preferences file", "{\"x\": \"" + std::string(10 << 20, 'x') + "\"}", ""},
      {"a binary mapping file", R"({"IgnoreExtensions": ".jpg .png"})", binary},
      {"mapped extensions that are paths or odd",
       R"({"IgnoreExtensions": ".jpg .png .gif"})",
       "image/jpeg d/../../../escaped ../../escaped /abs\nimage/png ..\nimage/gif " +
           std::string(300, 'g') + " ok\x00" "x\n"},
      {"text outside Mac OS Roman", "{\"IgnoreExtensions\": \".\xE4\xB8\xAD .png\"}",
       "image/png \xD1\x84\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeDir(home / "config");
    MakeDir(home / "config/namorex");
    WriteFile(home / "config/namorex/namorex.json", c.prefs);
    WriteFile(home / "mime.types", c.mimeTypes);
    RunResult r = RunOn(home, tree_ + "/names");
    EXPECT_NE(r.status, -1) << r.err.toStdString();
    Check();
    // Where names/photo0.JPG would have gone (a move out of the tree is
    // "lost" to the check above; this says where to).
    EXPECT_FALSE(testing::Exists(tree.path() + "/escaped"));
  }
  // A directory in the preferences file's place.
  unlink((home / "config/namorex/namorex.json").c_str());
  MakeDir(home / "config/namorex/namorex.json");
  EXPECT_NE(RunOn(home, tree_ + "/names").status, -1);
  Check();
}

}  // namespace
}  // namespace namorex
