// The texts a user reads, in the language of the user's locale; the system
// log's and the JSON report's copies in the source's English.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class QTranslator;

namespace namorex {

// Who a text is for. A function that makes a text for both the user and
// the system log takes a Wording and calls its `translate` (lupdate finds
// such calls by that name, as it finds QCoreApplication::translate).
class Wording {
 public:
  // The user's: the loaded translations, numbers as the default QLocale
  // writes them ("1.705" in German; the C locale "1705").
  static Wording User();
  // The user's words with plain numbers ("15000").
  static Wording UserPlainNumbers();
  // The system log's: the source texts as they are, numbers plain.
  static Wording Log();

  // The text `source` of `context` in this wording's language. With `n` of
  // 0 or more the plural form for `n` is chosen and each "%n" (and "%Ln")
  // becomes `n` written as Number() writes it.
  QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1) const;
  QString Number(qint64 n) const;
  // A moment (`when`, in UTC, local time or any offset) in the user's local time, to the
  // second: as this wording's locale writes a date and time, short but with
  // the whole year and the seconds ("18.12.2026 19:26:22" in German), once a
  // translation is loaded; in English (and in the log's wording)
  // "2026-12-18 19:26:22", which sorts. Every date the window shows is this one.
  QString DateTime(const QDateTime& when) const;
  // A file or folder name, or a date, to put in one of this wording's sentences: in a
  // language written right to left, Isolated(); else as it is, so that an
  // English or German text holds no invisible character.
  QString Name(const QString& name) const;
  // `text`'s paragraphs (its lines) for a label that gives each paragraph
  // its own direction: in a language written right to left each led by a
  // RIGHT-TO-LEFT MARK, once, since a paragraph that begins with an isolated
  // Latin name would otherwise be laid out left to right; else as it is.
  QString Paragraphs(const QString& text) const;
  bool translated() const { return translated_; }

 private:
  Wording(bool translated, const QLocale& numbers) : translated_(translated), numbers_(numbers) {}
  bool translated_;
  QLocale numbers_;
};

// A count as translate() takes it for the plural choice: a larger one is
// said as the largest int.
inline int PluralCount(qint64 n) { return n > 2147483647 ? 2147483647 : int(n); }

// `name` between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, so that a
// Latin file name inside an Arabic sentence (or a Hebrew one inside an
// English sentence) keeps its own direction and leaves the sentence's alone.
QString Isolated(const QString& name);

// The languages the locale asks for, best first, as gettext reads them:
// LANGUAGE's colon-separated list, then the first set of LC_ALL,
// LC_MESSAGES and LANG; a locale of "C" or "POSIX" (whatever LANGUAGE says)
// asks for the source's English, an empty list. "de_DE.UTF-8@euro" is
// given as "de_DE".
QStringList RequestedLanguages();

// Loads the program's translation (compiled in as :/i18n/namorex_LANG.qm)
// for the first of RequestedLanguages() that has one, and with
// `qtToo` Qt's own (qtbase_LANG.qm, for the standard buttons) when
// installed; installs them in the application when there is one. Numbers
// stay the system locale's (LC_NUMERIC may differ from the messages' own
// language). Returns the language loaded
// ("de", "pt_BR"), or an empty text for English. Called once, at start-up.
QString LoadTranslations(bool qtToo);

// Puts `translation` before those loaded, for the texts of both Wording and
// the application (a translation made at run time, as a test's).
void InstallTranslation(std::unique_ptr<QTranslator> translation);

// Whether the language LoadTranslations() loaded is written right to left.
bool RightToLeftLanguage();
// The language LoadTranslations() loaded, as it returned it.
QString LoadedLanguage();

}  // namespace namorex
