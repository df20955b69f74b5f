// The folder tree: descriptors opened one name at a time, never through a link.
#include "platform/folder_tree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace namorex {

namespace {
SharedDescriptor Held(Descriptor fd) { return std::make_shared<const Descriptor>(std::move(fd)); }
}  // namespace

void FolderTree::Clear() {
  CloseFrom(0);
  nodes_.clear();
  names_.clear();
  rootPath_.clear();
  pathFolder_ = -1;
  path_.clear();
  sharedFolder_ = -1;
  sharedPath_ = FolderPath();
}

void FolderTree::SetRoot(Descriptor fd, std::string path) {
  Clear();
  struct stat st;
  ObjectId id;
  if (fstat(fd.fd(), &st) == 0) id = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
  nodes_.push_back({-1, 0, 0, id});
  rootPath_ = std::move(path);
  chain_.push_back({0, Held(std::move(fd))});
  open_ = 1;
  lowOpen_ = 1;
}

int32_t FolderTree::AddChild(int32_t parent, std::string_view name, ObjectId id) {
  Node node{parent, uint32_t(names_.size()), uint32_t(name.size()), id};
  names_.append(name);
  names_.push_back('\0');  // so that the name can go to openat as it is
  nodes_.push_back(node);
  return int32_t(nodes_.size() - 1);
}

std::string_view FolderTree::Name(int32_t folder) const {
  const Node& n = nodes_[size_t(folder)];
  if (folder == 0) return rootPath_;
  return std::string_view(names_).substr(n.nameOffset, n.nameLength);
}

Descriptor FolderTree::OpenBelow(int parentFd, int32_t folder) {
  const Node& n = nodes_[size_t(folder)];
  // O_NOFOLLOW: a folder swapped for a link since the walk is not entered.
  Descriptor fd(openat(parentFd, names_.c_str() + n.nameOffset, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) return fd;
  struct stat st;
  if (fstat(fd.fd(), &st) != 0 || ObjectId{uint64_t(st.st_dev), uint64_t(st.st_ino)} != n.id) {
    fd.Reset();
    errno = ESTALE;  // another folder now bears the name
  }
  return fd;
}

// Counted as links open and close, and closed from the top of the chain
// down, with a cursor below which every link but the root is closed: a
// tree of any depth costs a constant a step, not a look along the chain.
void FolderTree::Trim(size_t keep) {
  size_t i = std::max<size_t>(lowOpen_, 1);
  // The root, the link at `keep` and the deepest links stay open: a walk
  // goes down far more often than it climbs back past maxOpen_ levels.
  while (open_ > maxOpen_ && i + 1 < chain_.size()) {
    if (chain_[i].fd && i != keep) {
      chain_[i].fd.reset();
      --open_;
    }
    ++i;
  }
  lowOpen_ = keep >= lowOpen_ && keep < i && chain_[keep].fd ? keep : i;
}

void FolderTree::CloseFrom(size_t index) {
  for (size_t i = index; i < chain_.size(); ++i) open_ -= chain_[i].fd != nullptr;
  chain_.resize(std::min(index, chain_.size()));
  lowOpen_ = std::min(lowOpen_, chain_.size());
}

void FolderTree::Push(int32_t folder, SharedDescriptor fd) {
  chain_.push_back({folder, std::move(fd)});
  ++open_;
  Trim(chain_.size() - 1);
}

int FolderTree::Open(int32_t folder) {
  SharedDescriptor d = Share(folder);
  return d ? d->fd() : -1;
}

SharedDescriptor FolderTree::Share(int32_t folder) {
  if (chain_.empty() || folder < 0 || size_t(folder) >= nodes_.size()) {
    errno = EBADF;
    return nullptr;
  }
  if (chain_.back().folder == folder && chain_.back().fd) return chain_.back().fd;
  scratch_.clear();
  for (int32_t f = folder; f >= 0; f = nodes_[size_t(f)].parent) scratch_.push_back(f);
  std::reverse(scratch_.begin(), scratch_.end());
  size_t common = 0;
  while (common < chain_.size() && common < scratch_.size() &&
         chain_[common].folder == scratch_[common])
    ++common;
  CloseFrom(common);  // the root is always in common: every folder is below it
  if (!chain_.back().fd) {
    // Closed by Trim: reopened from the nearest open link above it.
    size_t open = chain_.size() - 1;
    while (!chain_[open].fd) --open;
    for (size_t i = open + 1; i < chain_.size(); ++i) {
      Descriptor fd = OpenBelow(chain_[i - 1].fd->fd(), chain_[i].folder);
      if (!fd) {
        int error = errno;
        CloseFrom(i);
        errno = error;
        return nullptr;
      }
      chain_[i].fd = Held(std::move(fd));
      ++open_;
      lowOpen_ = std::min(lowOpen_, i);
      Trim(i);
    }
  }
  for (size_t i = common; i < scratch_.size(); ++i) {
    Descriptor fd = OpenBelow(chain_.back().fd->fd(), scratch_[i]);
    if (!fd) return nullptr;
    Push(scratch_[i], Held(std::move(fd)));
  }
  return chain_.back().fd;
}

int32_t FolderTree::Enter(int32_t parent, std::string_view name, Descriptor fd) {
  struct stat st;
  ObjectId id;
  if (fstat(fd.fd(), &st) == 0) id = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
  int32_t child = AddChild(parent, name, id);
  // Kept only as the chain's next link; else it closes here.
  if (!chain_.empty() && chain_.back().folder == parent && chain_.back().fd) Push(child, Held(std::move(fd)));
  return child;
}

const std::string& FolderPath::str() const {
  static const std::string none;
  return path_ ? *path_ : none;
}

FolderPath FolderTree::SharedPath(int32_t folder) {
  if (folder != sharedFolder_) {
    sharedPath_ = FolderPath(Path(folder));
    sharedFolder_ = folder;
  }
  return sharedPath_;
}

const std::string& FolderTree::Path(int32_t folder) {
  if (folder == pathFolder_) return path_;
  scratch_.clear();
  for (int32_t f = folder; f > 0; f = nodes_[size_t(f)].parent) scratch_.push_back(f);
  path_ = rootPath_;
  for (auto it = scratch_.rbegin(); it != scratch_.rend(); ++it) {
    if (path_.empty() || path_.back() != '/') path_.push_back('/');
    path_.append(Name(*it));
  }
  pathFolder_ = folder;
  return path_;
}

size_t DescriptorRoom() {
  struct rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return SIZE_MAX / 2;
  // Those open now: the standard streams, the system log, a window's
  // display connection and whatever else the process holds.
  size_t open = 16;
  if (DIR* fds = opendir("/proc/self/fd")) {
    open = 0;
    while (struct dirent* e = readdir(fds)) open += e->d_name[0] != '.';
    closedir(fds);
    if (open > 0) --open;  // the listing's own
  }
  // The journal and its folder, the file being read, a rename's fallback.
  constexpr size_t kKept = 6;
  size_t used = open + kKept;
  return limit.rlim_cur > used ? size_t(limit.rlim_cur) - used : 0;
}

}  // namespace namorex
