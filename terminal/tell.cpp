// A line on standard error.
#include "terminal/tell.h"

#include <cstdio>

namespace namorex {

void Tell(const QString& text) { fprintf(stderr, "%s\n", text.toUtf8().constData()); }

}  // namespace namorex
