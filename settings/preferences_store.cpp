// The preferences store: parsing IgnoreExtensions, reading QuitWhenDone, AcceptSynonyms and the scope.
#include "settings/preferences_store.h"

#include <QJsonArray>

#include <climits>
#include <string>

#include "platform/mac_roman.h"

namespace namorex {

namespace {
PreferencesDomain* g_domain = nullptr;
uint64_t g_generations = 0;  // the last generation handed out

bool ReadStoredTrue(const QString& key) {
  PreferencesDomain& domain = StoreDomain();
  domain.Synchronize();
  std::optional<QJsonValue> value = domain.CopyValue(key);
  return value && value->isBool() && value->toBool();
}
}  // namespace

IgnoreList::IgnoreList() : generation_(++g_generations) {}

void IgnoreList::Clear() {
  list_.Clear();
  generation_ = ++g_generations;
}

std::optional<QString>& IgnoreExtensionsValue() {
  static std::optional<QString> value;
  return value;
}

PreferencesDomain& StoreDomain() { return g_domain ? *g_domain : ApplicationPreferences(); }

void UseStoreDomain(PreferencesDomain* domain) { g_domain = domain; }

void LoadIgnoreList(IgnoreList& ignore) {
  PreferencesDomain& domain = StoreDomain();
  domain.Synchronize();
  std::optional<QJsonValue> value = domain.CopyValue(kIgnoreExtensionsKey);
  if (value && value->isString()) {
    IgnoreExtensionsValue() = value->toString();
  } else {
    IgnoreExtensionsValue().reset();
  }
  ignore.Clear();
  StringList& list = ignore.list_;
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

std::optional<QString> CheckIgnoreText(const QString& text, QString* problem) {
  QString result;
  const QStringList tokens = text.split(QLatin1Char(' '));
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& token = tokens[i];
    if (i > 0) result += QLatin1Char(' ');
    if (token.isEmpty()) continue;
    for (QChar c : token) {
      const char* what = c == QLatin1Char(',')   ? "a comma"
                         : c == QLatin1Char(';') ? "a semicolon"
                         : c.isSpace()           ? "a tab or a line break"
                                                 : nullptr;
      if (what) {
        if (problem)
          *problem = QStringLiteral("“%1” holds %2: separate the extensions with spaces only.")
                         .arg(token, QLatin1String(what));
        return std::nullopt;
      }
    }
    if (token == QLatin1String(".")) {
      if (problem) *problem = QStringLiteral("A dot alone is no extension: write its letters too, as in .tif.");
      return std::nullopt;
    }
    result += token.startsWith(QLatin1Char('.')) ? token : QLatin1Char('.') + token;
  }
  std::string bytes;
  for (char32_t point : result.toUcs4()) {
    QString one = QString::fromUcs4(&point, 1);
    if (!ToMacRoman(one, &bytes, 4)) {
      if (problem)
        *problem = QStringLiteral("“%1” cannot be stored: an extension here may hold only the letters, "
                                  "digits and signs of Western European languages.")
                       .arg(one);
      return std::nullopt;
    }
  }
  if (!ToMacRoman(result, &bytes, 255)) {
    if (problem)
      *problem = QStringLiteral("The text is %1 characters long; at most 255 can be stored.").arg(result.size());
    return std::nullopt;
  }
  return result;
}

bool ReadQuitWhenDone() { return ReadStoredTrue(kQuitWhenDoneKey); }

bool ReadAcceptSynonyms() { return ReadStoredTrue(kAcceptSynonymsKey); }

bool ReadPreviewBeforeRenaming() { return ReadStoredTrue(kPreviewBeforeRenamingKey); }

void LoadScope(WalkScope& scope) {
  scope = WalkScope();
  PreferencesDomain& domain = StoreDomain();
  domain.Synchronize();
  if (std::optional<QJsonValue> exclude = domain.CopyValue(kExcludeKey); exclude && exclude->isArray()) {
    for (const QJsonValue& pattern : exclude->toArray()) {
      if (pattern.isString() && !pattern.toString().isEmpty()) scope.exclude.push_back(pattern.toString().toStdString());
    }
  }
  if (std::optional<QJsonValue> depth = domain.CopyValue(kMaxDepthKey); depth && depth->isDouble()) {
    double d = depth->toDouble();
    if (d >= 1 && d <= INT_MAX && d == double(int(d))) scope.maxDepth = int(d);
  }
  std::optional<QJsonValue> hidden = domain.CopyValue(kSkipHiddenKey);
  scope.skipHidden = hidden && hidden->isBool() && hidden->toBool();
}

}  // namespace namorex
