// ProcessFile: the file's plan (made here unless one made ahead still holds), its log lines, and the plan carried out.
#include "extension/process_file.h"

#include <optional>

#include "platform/system_log.h"

namespace namorex {

bool ProcessFile(const FileEntry& file, const FilePlan& given, const RunTools& tools, FileEntry* newRef,
                 FileReport* report) {
  const RunSettings& settings = tools.settings;
  if (file.name.empty()) return false;
  // The catalog name is the entry's name: worked out once, for the log
  // lines and the rename alike.
  const QString fileName = DisplayName(file.name);
  if (settings.verbose) LogLine(QStringLiteral("Finding extension for \"%1\"").arg(fileName));
  // Decided once: a plan made ahead is carried out as it stands; else it is
  // made now, from the look given or one made here.
  std::optional<FilePlan> remade;
  if (!PlanHolds(given, settings))
    remade = PlanFile(file, given.look.made ? given.look : LookAtFile(file.fd(), file.name.c_str()), settings);
  const FilePlan& plan = remade ? *remade : given;
  if (settings.verbose) {
    if (plan.look.look == LookResult::kLinkNotFollowed)
      LogLine(QStringLiteral("Not following \"%1\": %2").arg(fileName, QString::fromStdString(plan.look.error)));
    for (size_t k = 0; k < plan.foundCount; ++k)
      LogLine(QStringLiteral("Found extension \"%1\" for mime type \"%2\"")
                  .arg(QString::fromUtf8(plan.Extension(plan.found[k])), QString::fromUtf8(plan.found[k].mimeType)));
  }
  if (report) {
    report->recognition = plan.look.recognition;
    report->source = plan.chosen() ? plan.chosen()->source : ExtensionSource::kNone;
    report->error = plan.look.error;
    // A file that could not be looked at is an error; one that another run
    // moved or removed before its turn is gone; a FIFO, a device, a socket
    // or a link that leads nowhere is simply no image.
    report->outcome = plan.chosen() ? FileOutcome::kError : plan.rename.outcome;
  }
  if (!plan.chosen()) return false;
  if (settings.verbose)
    LogLine(QStringLiteral("Appending extension \"%1\" to file \"%2\"")
                .arg(QString::fromUtf8(plan.Extension(*plan.chosen())), fileName));
  return ApplyPlan(file, plan, tools, newRef, report);
}

}  // namespace namorex
