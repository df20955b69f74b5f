// The user's language: the translations, the locale's order of asking.
#include "support/wording.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <vector>

namespace namorex {

namespace {
// The program's own translation first, then Qt's. Kept here as well as in
// the application: a Wording looks the raw text up in them, the %n still in
// it, to write the number its own way.
std::vector<std::unique_ptr<QTranslator>>& Translators() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

// The source's own plural forms ("%n file" and "%n files"): English is a
// translation too, for the texts with a count, for the user and the log alike.
QTranslator* English() {
  static QTranslator* english = [] {
    auto* t = new QTranslator;
    if (!t->load(QStringLiteral(":/i18n/namorex_en.qm"))) {
      delete t;
      return static_cast<QTranslator*>(nullptr);
    }
    return t;
  }();
  return english;
}

QString ReplaceCount(QString text, const QString& number) {
  text.replace(QLatin1String("%Ln"), number);
  text.replace(QLatin1String("%n"), number);
  return text;
}

bool g_rightToLeft = false;
QString g_language;

// "de_DE.UTF-8@euro" -> "de_DE".
QString LanguageOf(QString locale) {
  if (int at = int(locale.indexOf(QLatin1Char('@'))); at >= 0) locale.truncate(at);
  if (int dot = int(locale.indexOf(QLatin1Char('.'))); dot >= 0) locale.truncate(dot);
  return locale;
}
}  // namespace

Wording Wording::User() { return Wording(true, QLocale()); }
Wording Wording::UserPlainNumbers() {
  QLocale plain;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return Wording(true, plain);
}
Wording Wording::Log() { return Wording(false, QLocale::c()); }

QString Wording::translate(const char* context, const char* source, const char* disambiguation, int n) const {
  QString text;
  if (translated_) {
    for (const auto& t : Translators()) {
      text = t->translate(context, source, disambiguation, n);
      if (!text.isEmpty()) break;
    }
  }
  if (text.isEmpty() && n >= 0 && English()) text = English()->translate(context, source, disambiguation, n);
  if (text.isEmpty()) text = QString::fromUtf8(source);
  return n >= 0 ? ReplaceCount(text, Number(n)) : text;
}

QString Wording::Number(qint64 n) const { return numbers_.toString(n); }

QString Wording::DateTime(const QDateTime& when) const {
  const QDateTime local = when.toLocalTime();
  if (!translated_ || LoadedLanguage().isEmpty()) return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // The locale's short form, but with the whole year and the seconds: a
  // German "04.01.27 11:56" leaves the reader guessing the century and
  // tells two runs of one minute apart by nothing.
  QString date = numbers_.dateFormat(QLocale::ShortFormat);
  if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  QString time = numbers_.timeFormat(QLocale::ShortFormat);
  if (!time.contains(QLatin1String("ss"))) time.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
  return numbers_.toString(local, date + QLatin1Char(' ') + time);
}

QString Wording::Name(const QString& name) const {
  return translated_ && RightToLeftLanguage() ? Isolated(name) : name;
}

QString Wording::Paragraphs(const QString& text) const {
  if (!translated_ || !RightToLeftLanguage()) return text;
  const QChar mark(0x200F);
  QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (QString& p : paragraphs)
    if (!p.startsWith(mark)) p.prepend(mark);
  return paragraphs.join(QLatin1Char('\n'));
}

QString Isolated(const QString& name) { return QChar(0x2068) + name + QChar(0x2069); }

QStringList RequestedLanguages() {
  QString locale = QString::fromLocal8Bit(getenv("LC_ALL"));
  if (locale.isEmpty()) locale = QString::fromLocal8Bit(getenv("LC_MESSAGES"));
  if (locale.isEmpty()) locale = QString::fromLocal8Bit(getenv("LANG"));
  locale = LanguageOf(locale);
  // gettext too speaks English under C whatever LANGUAGE says.
  if (locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX")) return {};
  QStringList languages;
  for (const QString& l : QString::fromLocal8Bit(getenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
    languages << LanguageOf(l);
  languages << locale;
  return languages;
}

QString LoadTranslations(bool qtToo) {
  for (const QString& language : RequestedLanguages()) {
    // English is the source: asking for it first means no translation.
    if (language == QLatin1String("en") || language.startsWith(QLatin1String("en_"))) return QString();
    auto own = std::make_unique<QTranslator>();
    // "pt_BR" finds namorex_pt_BR.qm, "de_AT" namorex_de.qm.
    if (!own->load(QStringLiteral("namorex_") + language, QStringLiteral(":/i18n"))) continue;
    if (QCoreApplication::instance()) QCoreApplication::installTranslator(own.get());
    Translators().push_back(std::move(own));
    g_rightToLeft = QLocale(language).textDirection() == Qt::RightToLeft;
    g_language = language;
    if (qtToo) {
      auto qt = std::make_unique<QTranslator>();
      if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        if (QCoreApplication::instance()) QCoreApplication::installTranslator(qt.get());
        Translators().push_back(std::move(qt));
      }
    }
    return language;
  }
  return QString();
}

}  // namespace namorex

namespace namorex {
bool RightToLeftLanguage() { return g_rightToLeft; }
QString LoadedLanguage() { return g_language; }

void InstallTranslation(std::unique_ptr<QTranslator> translation) {
  if (QCoreApplication::instance()) QCoreApplication::installTranslator(translation.get());
  Translators().insert(Translators().begin(), std::move(translation));
}
}  // namespace namorex
