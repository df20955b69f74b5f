// The texts and the bar value a run shows for each file.
#include "batch/progress_texts.h"

namespace namorex {

CounterText::CounterText(int32_t total)
    : say_(Wording::UserPlainNumbers()),
      //: The counter of a folder's files, after the status line in the terminal: %1 done of %2.
      text_(say_.translate("StatusLine", "(%1 of %2)")),
      total_(say_.Number(total)),
      // A locale that writes numbers as plain ASCII digits is spared its
      // lookup for every file.
      ascii_(say_.Number(1234567890) == QLatin1String("1234567890")) {}

FileText::FileText()
    //: The status line during a run; %1 is the name of the file at hand.
    : text_(Wording::User().translate("StatusLine", "File: %1")) {
  const qsizetype at = text_.indexOf(QLatin1Char('%'));
  cut_ = at >= 0 && text_.indexOf(QLatin1Char('%'), at + 1) < 0 && text_.mid(at + 1, 1) == QLatin1String("1") &&
         !(at + 2 < text_.size() && text_.at(at + 2).isDigit());
  if (cut_) {
    before_ = text_.left(at);
    after_ = text_.mid(at + 2);
  }
}

int16_t BarValue(int32_t i, int32_t fileCount) {
  if (fileCount - 1 <= INT16_MAX) return static_cast<int16_t>(i);
  return static_cast<int16_t>(int64_t(i) * INT16_MAX / (fileCount - 1));
}

}  // namespace namorex
