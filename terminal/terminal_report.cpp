// The terminal's report of a run.
#include "terminal/terminal_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <unistd.h>

#include <cerrno>

#include "batch/batch_run.h"
#include "journal/journal.h"
#include "platform/system_log.h"
#include "support/json_text.h"

namespace namorex {

namespace {
const char* SourceName(ExtensionSource source) {
  switch (source) {
    case ExtensionSource::kCache: return "cache";
    case ExtensionSource::kImageTypeTable: return "image type table";
    case ExtensionSource::kMappingTable: return "mapping table";
    case ExtensionSource::kNone: return nullptr;
  }
  return nullptr;
}

// Where a file is, for a line about it: the dropped item's own name, then the
// path inside it ("Photos/2019/scan" for /home/u/Photos/2019/scan dropped as
// /home/u/Photos), so that two files of one name in two folders tell apart.
QString WhereInDrop(const FileRef& file) {
  for (const FileRef& item : CurrentDocumentList()) {
    if (item == "/") return DisplayName(file);
    if (file == item) return DisplayName(LastComponent(item));
    if (file.size() > item.size() && file.compare(0, item.size(), item) == 0 && file[item.size()] == '/')
      return DisplayName(LastComponent(item) + file.substr(item.size()));
  }
  return DisplayName(file);
}

void WriteLine(FILE* out, const QByteArray& bytes) {
  fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
  fputc('\n', out);
}
}  // namespace

RunReport::RunReport(bool json, bool dryRun, bool journal, FILE* out)
    : json_(json), dryRun_(dryRun), journal_(journal), out_(out), outIsTerminal_(isatty(fileno(out)) == 1) {}

void RunReport::Add(const FileRef& file, const FileReport& r) {
  summary_.Add(r);
  if (r.outcome == FileOutcome::kFolderNotRead) {
    LogProblem(QStringLiteral("Left out \"%1\": the folder could not be read: %2")
                   .arg(WhereInDrop(file), QString::fromLocal8Bit(r.error.c_str())));
  } else if (RunSummary::IsFailure(r.outcome) && !SaidForItsPlace(file, r)) {
    LogProblem(QStringLiteral("%1 \"%2\" as it was: %3")
                   .arg(dryRun_ ? "Would leave" : "Left", WhereInDrop(file),
                        QString::fromStdString(RunSummary::FailureReason(r))));
  }
  bool changes = r.outcome == FileOutcome::kRenamed;
  if (json_) {
    WriteJsonLine(file, r);
  } else if (dryRun_ && changes) {
    // A terminal gets control characters escaped; a pipe the raw bytes.
    QByteArray line;
    if (outIsTerminal_) {
      line = EscapeControlCharacters(DisplayName(file)).toUtf8() + " -> " +
             EscapeControlCharacters(DisplayName(r.newPath)).toUtf8();
    } else {
      line = QByteArray::fromStdString(file) + " -> " + QByteArray::fromStdString(r.newPath);
    }
    Write(line);
  }
}

bool RunReport::SaidForItsPlace(const FileRef& file, const FileReport& r) {
  if (r.renameError != EROFS && r.renameError != EACCES) return false;
  // The files of one folder come one after the other: the folder's place is
  // looked up once.
  std::string folder = ParentPath(file);
  if (folder == lastSaidFolder_) return true;
  lastSaidFolder_ = folder;
  if (r.renameError == EROFS) {
    uint64_t mount = 0;
    std::string mountPoint = MountPointOf(folder, &mount);
    if (readOnlyMounts_.insert(mount).second) {
      LogProblem(QStringLiteral("\"%1\" is mounted read-only: nothing there can be renamed; remount it read-write, "
                                "or use --dry-run to see what would change")
                     .arg(DisplayName(mountPoint)));
    }
  } else if (readOnlyFolders_.insert(folder).second) {
    LogProblem(QStringLiteral("\"%1\" is read-only to this user: permission denied to rename in it; make it "
                              "writable, or use --dry-run to see what would change")
                   .arg(WhereInDrop(folder)));
  }
  return true;
}

// Written by hand, as the journal's lines are, since it is one line a file;
// the keys in the order QJsonDocument gives them (by name).
void RunReport::WriteJsonLine(const FileRef& file, const FileReport& r) const {
  const ImageFormat* f = r.recognition.format;
  const bool changes = r.outcome == FileOutcome::kRenamed;
  const char* source = SourceName(r.source);
  std::string line = "{";
  auto key = [&line](const char* name) {
    if (line.size() > 1) line += ',';
    line += '"';
    line += name;
    line += "\":";
  };
  // A text, or null when `present` is false.
  auto text = [&](const char* name, const QString& value, bool present) {
    key(name);
    if (present) {
      AppendJsonString(&line, value);
    } else {
      line += "null";
    }
  };
  text("evidence", QString::fromStdString(r.recognition.evidence), f);
  text("extension", QString::fromUtf8(r.extension.c_str()), !r.extension.empty());
  text("format", f ? QString::fromLatin1(f->name) : QString(), f);
  key("mimeTypes");
  line += '[';
  for (const char* const* m = f ? f->mimeTypes : nullptr; m && *m; ++m) {
    if (m != f->mimeTypes) line += ',';
    AppendJsonString(&line, QString::fromLatin1(*m));
  }
  line += ']';
  key("newPath");
  if (changes) {
    AppendJsonName(&line, r.newPath);
  } else {
    line += "null";
  }
  const char* outcome = dryRun_ && changes ? "would be renamed" : OutcomeName(r.outcome);
  text("outcome", QString::fromLatin1(outcome), true);
  key("path");
  AppendJsonName(&line, file);
  text("reason", QString::fromStdString(r.error), !r.error.empty());
  text("source", QString::fromLatin1(source ? source : ""), source);
  line += '}';
  Write(QByteArray::fromStdString(line));
}

void RunReport::Write(const QByteArray& line) const {
  WriteLine(out_, line);
  // A reader that went away shows as EPIPE once the stream's buffer goes
  // out (SIGPIPE is ignored, so that the run can end as a stop does).
  if (!closed_ && ferror(out_) && errno == EPIPE) {
    closed_ = true;
    if (onOutputClosed_) onOutputClosed_();
  }
}

namespace {
QString Counted(int64_t n, const char* one, const char* many) {
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}
}  // namespace

QString RunReport::Counts() const {
  QString text = summary_.Text(dryRun_);
  if (int64_t n = int64_t(end_.brokenLinks.size())) {
    text += QStringLiteral(", ") + Counted(n, "link", "links") +
            QLatin1String(dryRun_ ? " would lead nowhere" : n == 1 ? " leads nowhere now" : " lead nowhere now");
  }
  return text;
}

QString RunReport::Summary() const {
  if (!end_.stopped) return Counts();
  const bool nothingDone = summary_.counts().empty();
  QString text = nothingDone ? QStringLiteral("Stopped before its first file") : QStringLiteral("Stopped: ") + Counts();
  // The items never started were never counted: their files are not known.
  QString files = end_.notReached ? Counted(end_.notReached, "file", "files") + QStringLiteral(" not reached")
                                  : QString();
  QString items;
  if (end_.itemsNotReached) {
    items = Counted(end_.itemsNotReached, nothingDone ? "item" : "more item", nothingDone ? "items" : "more items");
    items = files.isEmpty() ? items + QStringLiteral(" not reached") : QStringLiteral(", and ") + items;
  }
  if (!files.isEmpty() || !items.isEmpty()) text += QStringLiteral("; ") + files + items;
  return text;
}

QString RunReport::NextStep() const {
  if (!end_.stopped || (end_.notReached == 0 && end_.itemsNotReached == 0)) return QString();
  if (dryRun_) return QStringLiteral("To see the rest, run the same command again.");
  QString next = QStringLiteral("To do the rest, run the same command again (what is renamed stays as it is)");
  if (journal_ && summary_.Count(FileOutcome::kRenamed) > 0) {
    next += QStringLiteral("; to put back the names this run changed: namorex --undo");
  } else {
    next += QLatin1Char('.');
  }
  return next;
}

void RunReport::WriteJsonSummary() const {
  QJsonObject counts;
  for (const auto& [outcome, n] : summary_.counts())
    counts.insert(QString::fromLatin1(dryRun_ && outcome == FileOutcome::kRenamed ? "would be renamed" : OutcomeName(outcome)), n);
  QJsonObject summary;
  summary.insert("summary", counts);
  summary.insert("text", Summary());
  if (!end_.brokenLinks.empty()) {
    QJsonArray links;
    for (const BrokenLink& b : end_.brokenLinks) {
      QJsonObject link;
      link.insert("link", JsonName(b.link));
      link.insert("ledTo", JsonName(b.target));
      link.insert("renamedTo", JsonName(b.renamedTo));
      links.append(link);
    }
    summary.insert("linksLeadingNowhere", links);
  }
  if (end_.stopped) {
    summary.insert("stopped", true);
    summary.insert("notReached", qint64(end_.notReached));
    summary.insert("itemsNotReached", end_.itemsNotReached);
  }
  WriteLine(out_, QJsonDocument(summary).toJson(QJsonDocument::Compact));
  fflush(out_);
}

void RunReport::Finish() const {
  // Each link left leading nowhere, with the file's new name: so that it
  // can be mended.
  for (const BrokenLink& b : end_.brokenLinks) {
    const QString line = dryRun_ ? QStringLiteral("Link \"%1\" would lead nowhere: it leads to \"%2\", which would be "
                                                  "renamed \"%3\"")
                                 : QStringLiteral("Link \"%1\" leads nowhere now: it led to \"%2\", which this run "
                                                  "renamed \"%3\"");
    LogProblem(line.arg(WhereInDrop(b.link), WhereInDrop(b.target), DisplayName(LastComponent(b.renamedTo))));
  }
  if (json_) WriteJsonSummary();
  fflush(out_);
  QString summary = Summary();
  FlushLog();  // the problems come first
  fprintf(stderr, "%s\n", summary.toUtf8().constData());
  SystemLogOnly(summary);
  if (QString next = NextStep(); !next.isEmpty()) fprintf(stderr, "%s\n", next.toUtf8().constData());
}

bool RunReport::SomethingFailed() const { return summary_.SomethingFailed(); }

}  // namespace namorex
