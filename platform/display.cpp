// The display check, from the environment the platform plugins read.
#include "platform/display.h"

#include <QtGlobal>

#include <cstdlib>
#include <string>

namespace namorex {

//: The variables' names and the command stay as they are.
const char* const kNoDisplayMessage = QT_TRANSLATE_NOOP("TerminalOptions",
    "namorex: there is no display to open the window on (DISPLAY and WAYLAND_DISPLAY are "
    "not set); to run in the terminal: namorex --no-window PATH...\n");

namespace {
bool Set(const char* name) {
  const char* value = getenv(name);
  return value && value[0];
}
}  // namespace

bool DisplayAvailable() {
  const char* platforms = getenv("QT_QPA_PLATFORM");
  if (!platforms || !platforms[0]) return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
  // A list such as "wayland;xcb" is tried in order: one that can start is enough.
  std::string list = platforms;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    std::string name = list.substr(start, end - start);
    name = name.substr(0, name.find(':'));  // "xcb:option" and the like
    if (name == "xcb") {
      if (Set("DISPLAY")) return true;
    } else if (name.rfind("wayland", 0) == 0) {
      if (Set("WAYLAND_DISPLAY")) return true;
    } else if (!name.empty()) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

}  // namespace namorex
