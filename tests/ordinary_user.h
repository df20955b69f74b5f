// Window tests' way to meet folders that an ordinary user may not write or read.
#pragma once

#include <QtTest>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace namorex::testing {

// While it lives, the trees given belong to an ordinary user (nobody), and
// Become() makes this process act as that user until Leave(): a root test
// run cannot otherwise meet a folder it may not write or read.
struct AsOrdinaryUser {
  explicit AsOrdinaryUser(const std::vector<std::string>& trees) {
    for (const std::string& t : trees) {
      if (lchown(t.c_str(), kNobody, kNobody) != 0) return;
      for (const auto& e : std::filesystem::recursive_directory_iterator(t))
        if (lchown(e.path().c_str(), kNobody, kNobody) != 0) return;
    }
    ok = true;
  }
  void Become() { ok = seteuid(kNobody) == 0; }
  void Leave() { QVERIFY(seteuid(0) == 0); }
  static constexpr uid_t kNobody = 65534;
  bool ok = false;
};

}  // namespace namorex::testing
