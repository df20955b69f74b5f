// The folders of a walk, reached from a dropped folder through descriptors only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"

namespace namorex {

// A folder's path, shared by the entries of its files: it lives as long as
// the last of them, and a run over a folder's files copies none of it.
class FolderPath {
 public:
  FolderPath() = default;
  explicit FolderPath(std::string path) : path_(std::make_shared<const std::string>(std::move(path))) {}
  const std::string& str() const;
  bool operator==(const FolderPath& other) const { return path_ == other.path_ || str() == other.str(); }

 private:
  std::shared_ptr<const std::string> path_;
};

// Device and inode: what tells one file-system object from another.
struct ObjectId {
  uint64_t device = 0, inode = 0;
  bool operator==(const ObjectId&) const = default;
};

// Every folder a walk went into, each kept as its parent, its name and its
// identity, so that memory per folder does not grow with depth. A folder is
// reached again by opening each name below an open ancestor with O_NOFOLLOW
// and checking the identity it had when it was walked: a folder that was
// replaced, moved away or swapped for a symbolic link since is not entered,
// and nothing is ever resolved again from a path string.
//
// Only a bounded number of descriptors is held (the root and the deepest
// folders of the chain last opened), so a tree of any depth can be walked and
// revisited within the process's descriptor limit.
class FolderTree {
 public:
  FolderTree() = default;
  FolderTree(const FolderTree&) = delete;
  FolderTree& operator=(const FolderTree&) = delete;
  ~FolderTree() { Clear(); }

  // Takes `fd` (an open folder) as folder 0, shown as `path`. Any earlier
  // tree is cleared.
  void SetRoot(Descriptor fd, std::string path);
  // Adds a folder below `parent` whose identity is `id`; returns its index.
  int32_t AddChild(int32_t parent, std::string_view name, ObjectId id);
  // The same for a folder just opened below `parent` as `fd`: its identity
  // is read from it, and it is kept as the chain's next link when `parent`
  // is the folder last opened, so entering it costs no second open.
  int32_t Enter(int32_t parent, std::string_view name, Descriptor fd);

  // An open descriptor of `folder`, owned by the tree and valid until the
  // next Open or Clear; -1 with errno set when the folder is no longer where
  // and what it was (ENOENT, ELOOP, ENOTDIR, or ESTALE when another object
  // now bears its name).
  int Open(int32_t folder);
  // The same descriptor, held for as long as the caller keeps it, beyond the
  // next Open; null with errno set as for Open.
  SharedDescriptor Share(int32_t folder);

  // The folder's path for logs, reports and the journal: the root's path and
  // the names below it. Built for the folder last asked about and kept.
  const std::string& Path(int32_t folder);
  // The same path to be held: made once for the folder last asked about,
  // and shared by whoever holds it.
  FolderPath SharedPath(int32_t folder);
  std::string_view Name(int32_t folder) const;
  ObjectId Id(int32_t folder) const { return nodes_[size_t(folder)].id; }

  // Closes every descriptor and forgets every folder.
  void Clear();

  // How many descriptors the chain may hold at once: at most kMaxOpen, and
  // fewer under a low limit of open files (see DescriptorRoom), at least 2.
  static constexpr size_t kMaxOpen = 64;
  void SetMaxOpen(size_t n) { maxOpen_ = n < 2 ? 2 : n > kMaxOpen ? kMaxOpen : n; }
  size_t maxOpen() const { return maxOpen_; }

 private:
  struct Node {
    int32_t parent;
    uint32_t nameOffset, nameLength;
    ObjectId id;
  };
  struct Link {
    int32_t folder;
    SharedDescriptor fd;  // null: closed to stay within maxOpen_, reopened when needed
  };
  Descriptor OpenBelow(int parentFd, int32_t folder);
  void Trim(size_t keep);
  void CloseFrom(size_t index);
  void Push(int32_t folder, SharedDescriptor fd);

  std::vector<Node> nodes_;
  std::string names_;
  std::string rootPath_;
  std::vector<Link> chain_;  // the root, then each folder down to the last opened
  std::vector<int32_t> scratch_;
  int32_t pathFolder_ = -1;
  std::string path_;
  int32_t sharedFolder_ = -1;
  FolderPath sharedPath_;
  size_t maxOpen_ = kMaxOpen;
  size_t open_ = 0;     // links of the chain that hold a descriptor
  size_t lowOpen_ = 1;  // every link from 1 up to this one is closed
};

// How many more descriptors this process may open: the limit of open files
// (RLIMIT_NOFILE) less those open now and a few kept for the journal, the
// file being read and the system's own; 0 when there is no room at all.
size_t DescriptorRoom();

}  // namespace namorex
