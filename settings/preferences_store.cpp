// The preferences store: parsing IgnoreExtensions and reading QuitWhenDone.
#include "settings/preferences_store.h"

#include <string>

#include "platform/mac_roman.h"

namespace namorex {

namespace {
PreferencesDomain* g_domain = nullptr;
}  // namespace

StringList& IgnoreList() {
  // Constructed before first use; cleared at exit by its destructor, which
  // gives the nodes back to the pool.
  static StringList list;
  return list;
}

std::optional<QString>& IgnoreExtensionsValue() {
  static std::optional<QString> value;
  return value;
}

PreferencesDomain& StoreDomain() { return g_domain ? *g_domain : ApplicationPreferences(); }

void UseStoreDomain(PreferencesDomain* domain) { g_domain = domain; }

void LoadIgnoreList() {
  PreferencesDomain& domain = StoreDomain();
  domain.Synchronize();
  std::optional<QJsonValue> value = domain.CopyValue(kIgnoreExtensionsKey);
  if (value && value->isString()) {
    IgnoreExtensionsValue() = value->toString();
  } else {
    IgnoreExtensionsValue().reset();
  }
  StringList& list = IgnoreList();
  list.Clear();
  if (!value || !value->isString()) return;
  std::string bytes;
  if (!ToMacRoman(value->toString(), &bytes, 255)) return;
  // Only the space separates; tabs, line ends and commas belong to a token.
  size_t i = 0;
  while (i < bytes.size()) {
    while (i < bytes.size() && bytes[i] == ' ') ++i;
    size_t start = i;
    while (i < bytes.size() && bytes[i] != ' ') ++i;
    if (i > start) list.Append(FixedString(bytes.substr(start, i - start).c_str()));
  }
}

bool ReadQuitWhenDone() {
  PreferencesDomain& domain = StoreDomain();
  domain.Synchronize();
  std::optional<QJsonValue> value = domain.CopyValue(kQuitWhenDoneKey);
  return value && value->isBool() && value->toBool();
}

}  // namespace namorex
