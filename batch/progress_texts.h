// The texts and the bar value a run shows for each file: made once a folder, not once a file.
#pragma once

#include <QString>
#include <cstdint>

#include "support/wording.h"

namespace namorex {

// "(%d of %d)", numbers plain (the window writes its own counter), for one
// total: translated once, not for every file.
class CounterText {
 public:
  explicit CounterText(int32_t total);
  QString operator()(int32_t done) const {
    return text_.arg(ascii_ ? QString::number(done) : say_.Number(done), total_);
  }

 private:
  const Wording say_;
  const QString text_, total_;
  const bool ascii_;
};

// "File: %1" for each file's name, translated once for a folder. A
// translation with the one marker is cut around it, so that each file's text
// is put together rather than searched for its marker; any other goes
// through arg().
class FileText {
 public:
  FileText();
  QString operator()(const QString& name) const { return cut_ ? before_ + name + after_ : text_.arg(name); }

 private:
  QString text_, before_, after_;
  bool cut_ = false;
};

// The bar's values are 16-bit; a larger folder is shown to scale.
int16_t BarValue(int32_t i, int32_t fileCount);

}  // namespace namorex
