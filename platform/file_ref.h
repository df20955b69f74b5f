// File references: absolute paths held as the file system's own bytes.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace namorex {

// A file reference: an absolute path, never re-encoded, so a name that is not
// valid UTF-8 keeps every byte.
using FileRef = std::string;

// The last component of `path` ("/" for the root); trailing slashes are not
// part of it.
std::string LastComponent(const std::string& path);

// The folder part of `path`, without the last component ("/" for a top item).
std::string ParentPath(const std::string& path);

// `path` made absolute against the current folder, its trailing slashes
// dropped. Links are not resolved: a dropped link stays the link.
std::string AbsolutePath(const std::string& path);

// The catalog name: the last component, when the object exists (lstat); else
// nothing.
std::optional<std::string> CatalogName(const FileRef& ref);

// True when the object is a folder, following a link (a dropped link to a
// folder is walked).
bool IsDirectory(const FileRef& ref);

// An XDG base folder: $`variable` when it holds an absolute path, else
// $HOME/`fallback` ("~/.config", "~/.local/state").
std::string XdgFolder(const char* variable, const char* fallback);

// Bytes of a name as text for display and logs; invalid UTF-8 shows as U+FFFD.
QString DisplayName(const std::string& bytes);

}  // namespace namorex
