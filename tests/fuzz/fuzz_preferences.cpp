// Fuzz target: the preferences file as read by the store.
#include <unistd.h>

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/preferences_domain.h"
#include "settings/preferences_store.h"

// Puts the input through a real file: the bytes replace its contents, a preferences domain over it
// serves both reads, and an oversized ignore list traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::string path = [] {
    char dir[] = "/tmp/namorex-fuzz-XXXXXX";
    return std::string(mkdtemp(dir)) + "/namorex.json";
  }();
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return 0;
  fwrite(data, 1, size, f);
  fclose(f);
  namorex::PreferencesDomain domain(path);
  namorex::UseStoreDomain(&domain);
  namorex::LoadIgnoreList();
  namorex::ReadQuitWhenDone();
  // The domain is a local, so the store is pointed away from it before it dies.
  namorex::UseStoreDomain(nullptr);
  if (namorex::IgnoreList().count > 128) __builtin_trap();  // 255 bytes hold at most 128 tokens
  return 0;
}
