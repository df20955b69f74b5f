// The journal's format, for its writer and its reader alike: the file's
// name, the keys of its lines and the shapes in which a run writes them.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace namorex {

namespace journal_format {

// A journal is a file of JSON lines, each ended by "\n":
//
//   {"folder":PATH,"device":N,"inode":N}
//       the folder of the renames that follow, by its absolute path and
//       identity; written before its first rename.
//   {"old":NAME,"new":NAME,"device":N,"inode":N,"size":N,"mtime":"S.NNNNNNNNN"}
//       one rename, written before it is made: the names in the folder last
//       named, and the file's identity (mtime: seconds, ".", nine digits).
//   {"unmade":N}
//       the N rename lines just before it were never made.
//   {"unmade":N,"then":M}
//       the N rename lines before the last M were never made (folders
//       renamed side by side: other folders' lines came after them).
//
// PATH and NAME are JSON strings, or {"bytes":"<base64>"} for bytes that are
// not UTF-8 (AppendJsonName's form). The first versions wrote each rename
// with its folder in one line ({"folder":…,"old":…,…}, keys in any order);
// the reader still takes those, with no identity for the folder. A last line
// without its "\n" is a write cut short; zero bytes after the last line are
// what a crash of the versions that wrote through a mapped window left.
inline constexpr std::string_view kFolder = "folder";
inline constexpr std::string_view kDevice = "device";
inline constexpr std::string_view kInode = "inode";
inline constexpr std::string_view kOld = "old";
inline constexpr std::string_view kNew = "new";
inline constexpr std::string_view kSize = "size";
inline constexpr std::string_view kMtime = "mtime";
inline constexpr std::string_view kUnmade = "unmade";
inline constexpr std::string_view kThen = "then";
inline constexpr std::string_view kNameBytes = "bytes";

// The pieces of the lines as the writer writes them and the reader's quick
// path reads them back, in order; each piece holds its key.
inline constexpr std::string_view kFolderLineStart = "{\"folder\":";
inline constexpr std::string_view kDevicePiece = ",\"device\":";
inline constexpr std::string_view kInodePiece = ",\"inode\":";
inline constexpr std::string_view kRenameLineStart = "{\"old\":";
inline constexpr std::string_view kNewPiece = ",\"new\":";
inline constexpr std::string_view kSizePiece = ",\"size\":";
inline constexpr std::string_view kMtimePiece = ",\"mtime\":\"";
inline constexpr std::string_view kMtimeEnd = "\"}";
inline constexpr std::string_view kUnmadeLineStart = "{\"unmade\":";
inline constexpr std::string_view kThenPiece = ",\"then\":";
inline constexpr std::string_view kObjectEnd = "}";
inline constexpr char kLineEnd = '\n';

// True when `piece` holds `key` as the first string in it.
constexpr bool Holds(std::string_view piece, std::string_view key) {
  const size_t quote = piece.find('"');
  return quote != std::string_view::npos && piece.size() > quote + 1 + key.size() &&
         piece.substr(quote + 1, key.size()) == key && piece[quote + 1 + key.size()] == '"';
}
static_assert(Holds(kFolderLineStart, kFolder) && Holds(kDevicePiece, kDevice) && Holds(kInodePiece, kInode) &&
              Holds(kRenameLineStart, kOld) && Holds(kNewPiece, kNew) && Holds(kSizePiece, kSize) &&
              Holds(kMtimePiece, kMtime) && Holds(kUnmadeLineStart, kUnmade) &&
              Holds(kThenPiece, kThen));

// The file names: "<stamp>-<pid>.jsonl", and "<stamp>-<pid>.jsonl.undone"
// once undone. The stamp is the run's start in UTC, to the microsecond,
// "20261218T182622.386508Z"; earlier versions wrote it in the local time of
// the run, without the "Z".
inline constexpr std::string_view kSuffix = ".jsonl";
inline constexpr std::string_view kUndoneSuffix = ".undone";

}  // namespace journal_format

// What a journal's file name says.
struct JournalFileName {
  // When the run started: seconds since the epoch and the microseconds
  // after them. A name in local time (an earlier version's) is read in the
  // time zone of now: off by whatever the zone's offset then and now differ.
  int64_t startSeconds = 0;
  int32_t startMicroseconds = 0;
  bool localTime = false;  // the stamp had no "Z"
  int64_t pid = 0;
  bool undone = false;     // "….jsonl.undone"
};

// The name of a new journal of the run that started at `start` (the real
// time clock's) in process `pid`: "20261218T182622.386508Z-4242.jsonl".
std::string MakeJournalFileName(const struct timespec& start, int64_t pid);

// Reads a journal's file name, either form, undone or not; false for any
// other name.
bool ParseJournalFileName(std::string_view name, JournalFileName* out);

// True for "….jsonl", and for "….jsonl.undone" with `includeUndone`: the
// names a journal may have, whatever goes before the suffix.
bool IsJournalName(std::string_view name, bool includeUndone);

// The name a journal is kept by once undone.
std::string UndoneJournalName(std::string_view name);

}  // namespace namorex
