// The run settings that hold when no front end gave any.
#include "settings/run_settings.h"

namespace namorex {

const RunSettings& DefaultRunSettings() {
  static const RunSettings defaults;
  return defaults;
}

}  // namespace namorex
