// Writes of the preferences that fail on the way: on a full disk and past a file size limit.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/descriptor.h"
#include "platform/preferences_domain.h"
#include "settings/preferences_store.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::MakeDir;
using testing::Names;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

const std::string kStored = R"({"Exclude": ["*.tmp"], "IgnoreExtensions": ".x"})";

// A failed write leaves the stored bytes, no temporary file, the changes
// still pending (read back as set), and a status that names the file and the
// system's reason.
void ExpectTheWriteFailedAndLeftAllAsItWas(PreferencesDomain& domain, const PreferencesStatus& status,
                                           const std::string& reason, const std::vector<std::string>& names) {
  EXPECT_FALSE(status.ok);
  EXPECT_EQ(status.problem.toStdString(), "cannot write " + domain.path() + ": " + reason);
  EXPECT_EQ(domain.lastError(), status.problem);
  EXPECT_EQ(ReadFile(domain.path()), kStored);
  EXPECT_EQ(Names(domain.path().substr(0, domain.path().rfind('/'))), names);
  EXPECT_EQ(domain.CopyValue(kQuitWhenDoneKey), QJsonValue(true));
  EXPECT_EQ(domain.CopyValue(kExcludeKey), QJsonValue(QJsonArray{"*.tmp"}));
  EXPECT_EQ(domain.readProblem(), QString());
}

// Once the disk has room again, the same changes reach it, with the keys
// that were there.
void ExpectTheNextWriteGoesThrough(PreferencesDomain& domain) {
  PreferencesStatus status = domain.Synchronize();
  EXPECT_TRUE(status.ok) << status.problem.toStdString();
  QJsonObject stored = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(domain.path()))).object();
  EXPECT_EQ(stored.value(kQuitWhenDoneKey), QJsonValue(true));
  EXPECT_EQ(stored.value(kExcludeKey), QJsonValue(QJsonArray{"*.tmp"}));
  EXPECT_EQ(stored.value(kIgnoreExtensionsKey), QJsonValue(".x"));
}

// ulimit -f, with SIGXFSZ ignored as the program ignores it: write(2) fails
// with EFBIG part way through the temporary file. Needs no privilege.
TEST(PreferencesWriteTest, AWriteCutShortByAFileSizeLimitKeepsTheFile) {
  TempDir dir;
  WriteFile(dir / "namorex.json", kStored);
  PreferencesDomain domain(dir / "namorex.json");
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(true));
  domain.SetValue("Notes", QJsonValue(QString(8192, 'n')));  // twice the limit below
  struct rlimit before;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  if (before.rlim_max != RLIM_INFINITY && before.rlim_max < 4096) GTEST_SKIP() << "the file size limit is below 4 KiB";
  struct rlimit small = before;
  small.rlim_cur = 4096;
  auto handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  PreferencesStatus status = domain.Synchronize();
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, handler);
  ExpectTheWriteFailedAndLeftAllAsItWas(domain, status, "File too large", {"namorex.json"});
  EXPECT_EQ(domain.CopyValue("Notes"), QJsonValue(QString(8192, 'n')));
  ExpectTheNextWriteGoesThrough(domain);
}

// A real full file system: a tmpfs of 64 KiB filled to its last page, in a
// mount namespace of this test's own, so that nothing reaches the machine's
// mounts. Mounting needs root; the file size limit above covers the write's
// failure without it.
TEST(PreferencesWriteTest, AWriteOnAFullDiskKeepsTheFile) {
  TempDir dir;
  if (unshare(CLONE_NEWNS) != 0)
    GTEST_SKIP() << "a tmpfs of the test's own needs root to mount (unshare: " << strerror(errno)
                 << "); AWriteCutShortByAFileSizeLimitKeepsTheFile covers the failed write without it";
  ASSERT_EQ(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0) << strerror(errno);
  const std::string disk = dir / "disk";
  MakeDir(disk);
  ASSERT_EQ(mount("namorex-test", disk.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700"), 0)
      << strerror(errno);
  struct Unmount {
    std::string path;
    ~Unmount() { umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};
  WriteFile(disk + "/namorex.json", kStored);
  PreferencesDomain domain(disk + "/namorex.json");
  {
    Descriptor filler(open((disk + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(filler.valid());
    const std::string page(4096, 'f');
    while (write(filler.fd(), page.data(), page.size()) > 0) {
    }
    ASSERT_EQ(errno, ENOSPC);
  }
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(true));
  ExpectTheWriteFailedAndLeftAllAsItWas(domain, domain.Synchronize(), "No space left on device",
                                        {"filler", "namorex.json"});
  unlink((disk + "/filler").c_str());
  ExpectTheNextWriteGoesThrough(domain);
}

}  // namespace
}  // namespace namorex
