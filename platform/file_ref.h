// File references: absolute paths held as the file system's own bytes.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folder_tree.h"

namespace namorex {

// A file reference: an absolute path, never re-encoded, so a name that is not
// valid UTF-8 keeps every byte.
using FilePath = std::string;

// A file as a run reaches it: a name in a folder held open. Every step on it
// (the look, the read, the check before the rename, the rename) is made
// relative to the folder's descriptor, so that no folder swapped for a link
// since the walk can send a step outside the tree. It holds all it names:
// the folder's descriptor for as long as it lives, and its own copy of the
// folder's path.
struct FileEntry {
  SharedDescriptor folder;   // the holding folder
  FolderPath folderPath;     // that folder's path, for logs, reports and the journal
  ObjectId folderId;         // that folder's identity, for the journal
  std::string name;          // the file's name in that folder
  // The folder's descriptor; -1 when there is none.
  int fd() const { return folder ? folder->fd() : -1; }
  // folderPath and name joined.
  std::string Path() const;
};

// Joins a folder's path and a name in it.
std::string JoinPath(std::string_view folder, std::string_view name);

// The entry of `path`: the folder that holds it opened (links in it
// followed, as a user gave it) and held, and the name in it. False with
// errno set when the folder cannot be opened.
bool EntryForPath(const std::string& path, FileEntry* entry);

// The last component of `path` ("/" for the root); trailing slashes are not
// part of it.
std::string LastComponent(const std::string& path);

// The folder part of `path`, without the last component ("/" for a top item).
std::string ParentPath(const std::string& path);

// The text of the symbolic link `name` in the open folder `folderFd`; false
// with errno set when it is no link or cannot be read.
bool ReadLinkText(int folderFd, const char* name, std::string* text);

// The path that a link's text `target` names from the link's `folder` (an
// absolute path), worked out from the names alone: "." dropped, ".." taking
// off the name before it, as a path that holds no link would resolve.
std::string LexicalPath(const std::string& folder, const std::string& target);

// `path` made absolute against the current folder, its trailing slashes
// dropped. Links are not resolved: a dropped link stays the link.
std::string AbsolutePath(const std::string& path);

// The folder a file system is mounted on that holds `path` (a folder): the
// highest one above it, itself included, on the same mount, told apart by
// the mount's number, so that a bind mount inside one file system counts
// as a mount of its own. `mountId` gets the number. `path` itself when it
// cannot be looked at.
std::string MountPointOf(const std::string& path, uint64_t* mountId);

// True when the object is a folder, following a link (a dropped link to a
// folder is walked).
bool IsDirectory(const FilePath& ref);

// The user's home: $HOME when it is an absolute path, else the password
// database's entry for the effective user; "" when neither has one.
std::string HomeFolder();

// An XDG base folder: $`variable` when it holds an absolute path, else
// HomeFolder()/`fallback` ("~/.config", "~/.local/state"); "" without a home.
std::string XdgFolder(const char* variable, const char* fallback);

// Bytes of a name as text for display and logs; invalid UTF-8 shows as U+FFFD.
QString DisplayName(std::string_view bytes);

}  // namespace namorex
