// Fuzz target: the preferences file as read by the store.
#include <unistd.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/folder_walker.h"
#include "platform/preferences_domain.h"
#include "settings/preferences_store.h"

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
  namorex::IgnoreList ignore;
  namorex::LoadIgnoreList(ignore);
  namorex::ReadQuitWhenDone();
  namorex::WalkScope scope;
  QString problem;
  bool known = namorex::LoadScope(scope, &problem);
  namorex::UseStoreDomain(nullptr);
  if (ignore.count() > 128) __builtin_trap();  // 255 bytes hold at most 128 tokens
  // A refused scope says why and is the default; a known one is what the options could set.
  if (!known && (problem.isEmpty() || !scope.exclude.empty() || scope.maxDepth != 0 || scope.skipHidden))
    __builtin_trap();
  if (known && scope.maxDepth < 0) __builtin_trap();
  for (const std::string& pattern : scope.exclude)
    if (pattern.empty()) __builtin_trap();
  return 0;
}
