// The Help menu's windows: About Namorex, and the manual that comes with the
// program, for when no browser opens the web page.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace namorex {

// Shows the About box: the version, the licence, and where the preferences
// and the journals of the runs live. It does not block a run.
void ShowAboutBox();
QWidget* AboutBox();  // null before it was first shown

// Shows the manual in a window of its own, in the window's language.
void ShowManual();
QWidget* ManualWindow();  // null before it was first shown
// The manual's file as installed (or as the build made it), to open in a
// browser, in the language LoadTranslations() loaded when there is a
// manual in it; empty when there is none.
QString ManualFile();
// The name of the manual in the loaded language that `folder` holds
// ("manual_de.html"), else "manual.html".
QString ManualName(const QString& folder);

// Hands `address` to the desktop's opener (xdg-open); `onFailure` is called,
// later, when there is no opener or it could open nothing.
void OpenInBrowser(const QString& address, std::function<void()> onFailure);

}  // namespace namorex
