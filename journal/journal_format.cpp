// The journal's file name, made and read in one place.
#include "journal/journal_format.h"

#include <cstdio>
#include <cstring>

namespace namorex {

namespace {

using journal_format::kSuffix;
using journal_format::kUndoneSuffix;

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() > end.size() && text.substr(text.size() - end.size()) == end;
}

// Reads `count` digits at `at` into `value`.
bool Digits(std::string_view text, size_t at, size_t count, int64_t* value) {
  if (at + count > text.size()) return false;
  int64_t n = 0;
  for (size_t k = at; k < at + count; ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    n = n * 10 + (text[k] - '0');
  }
  *value = n;
  return true;
}

}  // namespace

std::string MakeJournalFileName(const struct timespec& start, int64_t pid) {
  // UTC: a clock that a change of time zone or the repeated hour of autumn
  // does not send back, so that names sort as the runs started.
  struct tm tm;
  gmtime_r(&start.tv_sec, &tm);
  char name[80];
  size_t n = strftime(name, sizeof name, "%Y%m%dT%H%M%S", &tm);
  snprintf(name + n, sizeof name - n, ".%06ldZ-%lld%.*s", long(start.tv_nsec / 1000), static_cast<long long>(pid),
           int(kSuffix.size()), kSuffix.data());
  return name;
}

bool ParseJournalFileName(std::string_view name, JournalFileName* out) {
  JournalFileName parsed;
  if (EndsWith(name, kUndoneSuffix)) {
    parsed.undone = true;
    name.remove_suffix(kUndoneSuffix.size());
  }
  if (!EndsWith(name, kSuffix)) return false;
  name.remove_suffix(kSuffix.size());
  // YYYYMMDDTHHMMSS.ffffff[Z]-PID
  int64_t year, month, day, hour, minute, second, micro;
  if (!Digits(name, 0, 4, &year) || !Digits(name, 4, 2, &month) || !Digits(name, 6, 2, &day) ||
      name.size() < 22 || name[8] != 'T' || !Digits(name, 9, 2, &hour) || !Digits(name, 11, 2, &minute) ||
      !Digits(name, 13, 2, &second) || name[15] != '.' || !Digits(name, 16, 6, &micro))
    return false;
  size_t at = 22;
  parsed.localTime = !(at < name.size() && name[at] == 'Z');
  if (!parsed.localTime) ++at;
  if (at + 1 >= name.size() || name[at] != '-' || !Digits(name, at + 1, name.size() - at - 1, &parsed.pid))
    return false;
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60) return false;
  struct tm tm = {};
  tm.tm_year = int(year - 1900);
  tm.tm_mon = int(month - 1);
  tm.tm_mday = int(day);
  tm.tm_hour = int(hour);
  tm.tm_min = int(minute);
  tm.tm_sec = int(second);
  tm.tm_isdst = -1;  // for a local stamp: whichever the zone had then
  time_t seconds = parsed.localTime ? mktime(&tm) : timegm(&tm);
  if (seconds == time_t(-1) && !(tm.tm_year == 69 && tm.tm_mon == 11 && tm.tm_mday == 31)) return false;
  parsed.startSeconds = int64_t(seconds);
  parsed.startMicroseconds = int32_t(micro);
  *out = parsed;
  return true;
}

bool IsJournalName(std::string_view name, bool includeUndone) {
  if (includeUndone && EndsWith(name, kUndoneSuffix)) name.remove_suffix(kUndoneSuffix.size());
  return EndsWith(name, kSuffix);
}

std::string UndoneJournalName(std::string_view name) {
  std::string undone(name);
  undone += kUndoneSuffix;
  return undone;
}

}  // namespace namorex
