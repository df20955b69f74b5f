// The folders of a collected tree renamed side by side, each by one thread, reported in walk order.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "batch/folder_expansion.h"
#include "batch/read_ahead.h"
#include "extension/apply_plan.h"
#include "extension/file_outcome.h"

namespace namorex {

class ExtensionMemo;

// A folder's renames are serial in the kernel (each folder has its lock),
// different folders' are not: up to `lanes` threads each take the next
// folder in walk order and carry out its files in walk order, looked at,
// checked, planned, journalled and renamed as one thread would. What can be
// seen (the texts, the log, the observer) stays with the run's thread, which
// takes the outcomes with Next in walk order, whatever order they came in.
//
// After Stop no rename begins: each thread ends its file at hand (at most
// one rename per folder in flight), and Next then hands out the files that
// were done, still in walk order, and nothing of those not begun.
class FolderLanes {
 public:
  // One file's outcome, as the run reports it.
  struct Done {
    int32_t slot = -1;
    bool reached = false;      // false: its folder could not be opened (openError)
    int openError = 0;
    std::string folderPath;
    std::string name;
    FileReport report;
    bool isLink = false;
    std::string linkText;
  };

  // How many folders at once: NAMOREX_FOLDERS when it holds a number (1:
  // one at a time, the run's own thread doing every file); else a few on a
  // local disk and more where every call is a round trip (a share, FUSE),
  // never more than the descriptors there are allow.
  static int LanesFor(int folder, size_t room);
  // The same for an undo, whose folders are not known before it begins:
  // NAMOREX_FOLDERS, else as on a local disk.
  static int LanesForUndo();
  static constexpr int kLocalLanes = 4, kRoundTripLanes = 64;

  // `files` (collected), `tools` and `settings` outlive the lanes; each
  // thread has its own dry run ledger (a folder's names are its own).
  FolderLanes(FileRefArray& files, int lanes, const RunTools& tools);
  ~FolderLanes();
  FolderLanes(const FolderLanes&) = delete;
  FolderLanes& operator=(const FolderLanes&) = delete;

  // No rename begins from now on; the threads end their files at hand.
  void Stop();
  // The next file in walk order that was done, waited for while it may
  // still come, for at most `wait` (false on a timeout, so that the caller
  // can keep its window answering); false with `*over` set once every file
  // done has been handed out.
  bool Next(Done* out, std::chrono::milliseconds wait, bool* over);
  // How many files were handed out by Next.
  int32_t handedOut() const { return handedOut_; }
  // The threads at work: 0 when none could be had (nothing is done then).
  int lanes() const { return int(threads_.size()); }

 private:
  void Work();
  // The files of one folder, each outcome added to `out` and handed over a
  // few at a time.
  void RunFolder(size_t folder, DryRunNames* names, ExtensionMemo* memo, std::vector<Done>* out);
  void Put(std::vector<Done>* done);

  FileRefArray& files_;
  const RunTools& tools_;
  // The folders in walk order of their first file, each with its slots.
  std::vector<std::vector<int32_t>> folders_;
  std::atomic<bool> stop_{false};

  std::mutex mutex_;  // what follows, and the folders' tree
  std::condition_variable ready_, room_;
  size_t nextFolder_ = 0;
  // The outcomes done and not yet handed out, by slot; the slot whose turn
  // is next.
  std::unordered_map<int32_t, Done> waiting_;
  int32_t front_ = 0;
  int32_t handedOut_ = 0;
  int working_ = 0;               // threads not yet ended
  std::vector<std::thread> threads_;
};

}  // namespace namorex
