// The preferences store: parsing IgnoreExtensions, reading QuitWhenDone, AcceptSynonyms and the scope.
#include "settings/preferences_store.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <climits>
#include <string>

#include "platform/mac_roman.h"
#include "support/wording.h"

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
      // A sentence for each sign, so that each language words it its own way.
      //: The Preferences' problem with the extensions typed; %1 is the extension typed, with its sign.
      const char* what = c == QLatin1Char(',')   ? QT_TRANSLATE_NOOP("PreferencesWindow", "“%1” holds a comma: separate the extensions with spaces only.")
                         //: The Preferences' problem with the extensions typed; %1 is the extension typed, with its sign.
                         : c == QLatin1Char(';') ? QT_TRANSLATE_NOOP("PreferencesWindow", "“%1” holds a semicolon: separate the extensions with spaces only.")
                         //: The Preferences' problem with the extensions typed; %1 is the extension typed.
                         : c.isSpace()           ? QT_TRANSLATE_NOOP("PreferencesWindow", "“%1” holds a tab or a line break: separate the extensions with spaces only.")
                                                 : nullptr;
      if (what) {
        if (problem) *problem = Wording::User().translate("PreferencesWindow", what).arg(Wording::User().Name(token));
        return std::nullopt;
      }
    }
    if (token == QLatin1String(".")) {
      if (problem) *problem = Wording::User().translate("PreferencesWindow", "A dot alone is no extension: write its letters too, as in .tif.");
      return std::nullopt;
    }
    result += token.startsWith(QLatin1Char('.')) ? token : QLatin1Char('.') + token;
  }
  std::string bytes;
  for (char32_t point : result.toUcs4()) {
    QString one = QString::fromUcs4(&point, 1);
    if (!ToMacRoman(one, &bytes, 4)) {
      if (problem)
        //: The Preferences' problem with the extensions typed; %1 is the character that cannot be stored.
        *problem = Wording::User().translate("PreferencesWindow", "“%1” cannot be stored: an extension here may hold only "
                                            "the letters, digits and signs of Western European languages.")
                       .arg(Wording::User().Name(one));
      return std::nullopt;
    }
  }
  if (!ToMacRoman(result, &bytes, 255)) {
    if (problem)
      //: The Preferences' problem with the extensions typed: %n is the length of the text typed.
      *problem = Wording::User().translate("PreferencesWindow", "The text is %n characters long; at most 255 can be stored.",
                                          nullptr, int(result.size()));
    return std::nullopt;
  }
  return result;
}

bool ReadQuitWhenDone() { return ReadStoredTrue(kQuitWhenDoneKey); }

bool ReadAcceptSynonyms() { return ReadStoredTrue(kAcceptSynonymsKey); }

bool ReadPreviewBeforeRenaming() { return ReadStoredTrue(kPreviewBeforeRenamingKey); }

namespace {
// The value as it is written in the file, for a message that quotes it.
QString AsWritten(const QJsonValue& value) {
  QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(text.mid(1, text.size() - 2));
}
}  // namespace

bool LoadScope(WalkScope& scope, QString* problem) {
  scope = WalkScope();
  PreferencesDomain& domain = StoreDomain();
  domain.Synchronize();
  auto refuse = [&](const QString& why) {
    scope = WalkScope();
    if (problem) *problem = why;
    return false;
  };
  if (!domain.readProblem().isEmpty()) return refuse(domain.readProblem());
  const QString file = QString::fromLocal8Bit(domain.path().c_str());
  const Wording say = Wording::User();
  if (std::optional<QJsonValue> exclude = domain.CopyValue(kExcludeKey)) {
    bool ok = exclude->isArray();
    for (const QJsonValue& pattern : exclude->toArray()) {
      if (!pattern.isString() || pattern.toString().isEmpty()) {
        ok = false;
        break;
      }
      scope.exclude.push_back(pattern.toString().toStdString());
    }
    if (!ok)
      //: %1 is the preferences file's path, %2 the value found there. Exclude is a key of the file: keep it as it is.
      return refuse(say.translate("PreferencesProblem", "%1: Exclude takes an array of patterns, each a text that is "
                                                        "not empty, as in [\"*.tmp\"] (not %2)")
                        .arg(file, AsWritten(*exclude)));
  }
  if (std::optional<QJsonValue> depth = domain.CopyValue(kMaxDepthKey)) {
    double d = depth->isDouble() ? depth->toDouble() : 0;
    if (!(d >= 1 && d <= INT_MAX && d == double(int(d))))
      //: %1 is the preferences file's path, %2 the value found there. MaxDepth is a key of the file: keep it as it is.
      return refuse(say.translate("PreferencesProblem", "%1: MaxDepth takes a whole number of levels, 1 or more (not %2)")
                        .arg(file, AsWritten(*depth)));
    scope.maxDepth = int(d);
  }
  if (std::optional<QJsonValue> hidden = domain.CopyValue(kSkipHiddenKey)) {
    if (!hidden->isBool())
      //: %1 is the preferences file's path, %2 the value found there. SkipHidden, true and false are written in the file as they are here.
      return refuse(say.translate("PreferencesProblem", "%1: SkipHidden takes true or false (not %2)")
                        .arg(file, AsWritten(*hidden)));
    scope.skipHidden = hidden->toBool();
  }
  return true;
}

}  // namespace namorex
