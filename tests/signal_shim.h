// Tests' way to have the namorex binary signalled at a known file of its run.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdlib>

namespace namorex::testing {

// The environment entries ("NAME=VALUE") that preload tests/signal_shim.c
// into the binary, so that `signal` is raised `times` times right after
// the run's `file`-th rename (or, in a dry run, its look at the new name).
inline QStringList SignalAtFile(int signal, int file, int times = 1) {
  // A sanitized binary would refuse a library preloaded before its own runtime.
  QString asan = QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS"));
  if (!asan.isEmpty()) asan += QLatin1Char(':');
  return {QStringLiteral("LD_PRELOAD=" NAMOREX_SIGNAL_SHIM),
          QStringLiteral("NAMOREX_SHIM_SIGNAL=%1@%2x%3").arg(signal).arg(file).arg(times),
          QStringLiteral("ASAN_OPTIONS=%1verify_asan_link_order=0").arg(asan)};
}

}  // namespace namorex::testing
