// Whether there is a display to open the window on.
#pragma once

namespace namorex {

// True when the window's platform can start: QT_QPA_PLATFORM names one that
// needs no display server (offscreen, vnc, linuxfb...), or the display server
// it names, or else X11 or Wayland, is announced by DISPLAY or
// WAYLAND_DISPLAY. Without one, Qt would abort the process at start-up.
bool DisplayAvailable();

// The line that says so, and how to run without one.
extern const char* const kNoDisplayMessage;

}  // namespace namorex
