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
#include "support/wording.h"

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
QString WhereInDrop(const DocumentList& items, const FilePath& file) {
  for (const FilePath& item : items) {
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

void RunReport::Add(const FilePath& file, const FileReport& r) {
  summary_.Add(r);
  if (r.outcome == FileOutcome::kFolderNotRead) {
    auto line = [&](const Wording& say) {
      //: %1 is the folder's path inside what was dropped; %2 the system's reason, e.g. "Permission denied".
      return say.translate("TerminalProblems", "Left out \"%1\": the folder could not be read: %2")
          .arg(WhereInDrop(items_, file), QString::fromLocal8Bit(r.error.c_str()));
    };
    LogProblem(line(Wording::Log()), line(Wording::UserPlainNumbers()));
  } else if (RunSummary::IsFailure(r.outcome) && !SaidForItsPlace(file, r)) {
    auto line = [&](const Wording& say) {
      //: %1 is the file's path inside what was dropped; %2 why it kept its name (from the FileOutcome context).
      return (dryRun_ ? say.translate("TerminalProblems", "Would leave \"%1\" as it was: %2")
                      : say.translate("TerminalProblems", "Left \"%1\" as it was: %2"))
          .arg(WhereInDrop(items_, file), RunSummary::FailureReason(r, say));
    };
    LogProblem(line(Wording::Log()), line(Wording::UserPlainNumbers()));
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

bool RunReport::SaidForItsPlace(const FilePath& file, const FileReport& r) {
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
      auto line = [&](const Wording& say) {
        //: %1 is the mount point, e.g. "/media/card". --dry-run is the option's name: keep it as it is.
        return say.translate("TerminalProblems", "\"%1\" is mounted read-only: nothing there can be renamed; "
                                                 "remount it read-write, or use --dry-run to see what would change")
            .arg(DisplayName(mountPoint));
      };
      LogProblem(line(Wording::Log()), line(Wording::UserPlainNumbers()));
    }
  } else if (readOnlyFolders_.insert(folder).second) {
    auto line = [&](const Wording& say) {
      //: %1 is the folder's path. --dry-run is the option's name: keep it as it is.
      return say.translate("TerminalProblems", "\"%1\" is read-only to this user: permission denied to rename in "
                                               "it; make it writable, or use --dry-run to see what would change")
          .arg(WhereInDrop(items_, folder));
    };
    LogProblem(line(Wording::Log()), line(Wording::UserPlainNumbers()));
  }
  return true;
}

// Written by hand, as the journal's lines are, since it is one line a file;
// the keys in the order QJsonDocument gives them (by name).
void RunReport::WriteJsonLine(const FilePath& file, const FileReport& r) const {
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

QString RunReport::Counts(const Wording& say) const {
  QString text = summary_.Text(say, dryRun_);
  if (int n = int(end_.brokenLinks.size())) {
    //: Follows the run's summary: symbolic links that led to a renamed file.
    text += say.translate("TerminalSummary", ", ") +
            (dryRun_ ? say.translate("TerminalSummary", "%n link would lead nowhere", nullptr, n)
                     : say.translate("TerminalSummary", "%n link leads nowhere now", nullptr, n));
  }
  return text;
}

QString RunReport::Summary(const Wording& say) const {
  if (!end_.stopped) return Counts(say);
  const bool nothingDone = summary_.counts().empty();
  //: The summary of a run stopped by Ctrl-C or a signal; %1 is the run's summary ("3 renamed, 1 gone").
  QString text = nothingDone ? say.translate("TerminalSummary", "Stopped before its first file")
                             : say.translate("TerminalSummary", "Stopped: %1").arg(Counts(say));
  // The items never started were never counted: their files are not known.
  const int files = int(end_.notReached), items = end_.itemsNotReached;
  QString rest;
  if (files && items) {
    //: After a stopped run's summary: %1 is "N files not reached" of its own entry; %n the dropped items never started.
    const QString notReached = say.translate("TerminalSummary", "%n file not reached", nullptr, files);
    rest = nothingDone ? say.translate("TerminalSummary", "%1, and %n item", nullptr, items).arg(notReached)
                       : say.translate("TerminalSummary", "%1, and %n more item", nullptr, items).arg(notReached);
  } else if (files) {
    rest = say.translate("TerminalSummary", "%n file not reached", nullptr, files);
  } else if (items) {
    //: Dropped items (files, folders) the stopped run never started.
    rest = nothingDone ? say.translate("TerminalSummary", "%n item not reached", nullptr, items)
                       : say.translate("TerminalSummary", "%n more item not reached", nullptr, items);
  }
  //: %1 is the stopped run's summary, %2 what it did not reach.
  if (!rest.isEmpty()) text = say.translate("TerminalSummary", "%1; %2").arg(text, rest);
  return text;
}

QString RunReport::NextStep(const Wording& say) const {
  if (!end_.stopped || (end_.notReached == 0 && end_.itemsNotReached == 0)) return QString();
  if (dryRun_) return say.translate("TerminalSummary", "To see the rest, run the same command again.");
  if (journal_ && summary_.Count(FileOutcome::kRenamed) > 0) {
    //: "namorex --undo" is a command: keep it as it is.
    return say.translate("TerminalSummary",
                         "To do the rest, run the same command again (what is renamed stays as it is); to put "
                         "back the names this run changed: namorex --undo");
  }
  return say.translate("TerminalSummary",
                       "To do the rest, run the same command again (what is renamed stays as it is).");
}

void RunReport::WriteJsonSummary() const {
  QJsonObject counts;
  for (const auto& [outcome, n] : summary_.counts())
    counts.insert(QString::fromLatin1(dryRun_ && outcome == FileOutcome::kRenamed ? "would be renamed" : OutcomeName(outcome)), n);
  QJsonObject summary;
  summary.insert("summary", counts);
  summary.insert("text", Summary(Wording::Log()));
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
    auto line = [&](const Wording& say) {
      //: %1 is the symbolic link, %2 the file it leads to, %3 that file's new name.
      return (dryRun_ ? say.translate("TerminalProblems", "Link \"%1\" would lead nowhere: it leads to \"%2\", "
                                                          "which would be renamed \"%3\"")
                      : say.translate("TerminalProblems", "Link \"%1\" leads nowhere now: it led to \"%2\", "
                                                          "which this run renamed \"%3\""))
          .arg(WhereInDrop(items_, b.link), WhereInDrop(items_, b.target), DisplayName(LastComponent(b.renamedTo)));
    };
    LogProblem(line(Wording::Log()), line(Wording::UserPlainNumbers()));
  }
  if (json_) WriteJsonSummary();
  fflush(out_);
  QString summary = Summary(Wording::UserPlainNumbers());
  FlushLog();  // the problems come first
  fprintf(stderr, "%s\n", summary.toUtf8().constData());
  SystemLogOnly(Summary(Wording::Log()));
  if (QString next = NextStep(Wording::UserPlainNumbers()); !next.isEmpty()) fprintf(stderr, "%s\n", next.toUtf8().constData());
}

bool RunReport::SomethingFailed() const { return summary_.SomethingFailed(); }

}  // namespace namorex
