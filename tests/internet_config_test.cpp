// CInternetConfig over real mime.types files, and the parser's edge cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "internetconfig/internet_config.h"
#include "platform/mapping_files.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::ScopedEnv;
using testing::TempDir;
using testing::WriteFile;

// Drives CInternetConfig and the mime.types parser over small files written for each test.
// NAMOREX_MIME_TYPES names the files, joined by colons, and has to be set before a lookup reads
// them. A lookup runs Start, BeginMapping, the walk, then EndMapping; Walk flattens what it yields
// into "type extension" strings, so order and content are compared at once. The last test leaves
// the class out and hands text straight to ParseMimeTypes.
std::string Text(const unsigned char* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// Drains the mapping in progress. With none in progress NextMapEntry is false at once and the list
// is empty, so callers that expect failure check the status of BeginMapping as well.
std::vector<std::string> Walk(CInternetConfig& config) {
  std::vector<std::string> out;
  MapEntry entry;
  while (config.NextMapEntry(entry)) out.push_back(Text(entry.mimeType) + " " + Text(entry.extension));
  return out;
}

TEST(InternetConfigTest, WalksTheEntriesInFileOrderAndAgainAfterEndMapping) {
  TempDir dir;
  WriteFile(dir / "mime.types", "# comment\nimage/x-a\ta1   a2\n\nimage/x-b b1 # trailing\n");
  ScopedEnv env("NAMOREX_MIME_TYPES", dir / "mime.types");
  CInternetConfig config(0x517A7664u);
  EXPECT_TRUE(config.componentAvailable());
  EXPECT_EQ(config.Start(), 0);
  EXPECT_EQ(config.BeginMapping(), 0);
  // A line gives one entry for each extension, with the dot added: "image/x-a a1 a2" becomes two.
  // Comments, the blank line and the repeated spaces give none.
  const std::vector<std::string> expected = {"image/x-a .a1", "image/x-a .a2", "image/x-b .b1"};
  EXPECT_EQ(Walk(config), expected);
  MapEntry entry;
  // A walk that has reached its end stays there; only a new BeginMapping starts over.
  EXPECT_FALSE(config.NextMapEntry(entry));
  EXPECT_EQ(config.EndMapping(), 0);
  EXPECT_EQ(config.EndMapping(), -1);  // no table held any more
  EXPECT_EQ(config.BeginMapping(), 0);
  EXPECT_EQ(Walk(config), expected);
  EXPECT_EQ(config.EndMapping(), 0);
  EXPECT_EQ(config.Stop(), 0);
  EXPECT_FALSE(config.started());
}

TEST(InternetConfigTest, AnEmptyTableAndMissingFiles) {
  TempDir dir;
  WriteFile(dir / "empty", "# nothing but a comment\n");
  {
    ScopedEnv env("NAMOREX_MIME_TYPES", dir / "empty");
    CInternetConfig config(0x517A7664u);
    config.Start();
    // A file that can be read but holds no entries is still a table, so the mapping begins with 0.
    // The block below has no readable file at all and gets kICPrefNotFoundErr instead.
    EXPECT_EQ(config.BeginMapping(), 0);
    EXPECT_TRUE(Walk(config).empty());
  }
  {
    // The / binds tighter than the +, so this is two full paths with a colon between them.
    ScopedEnv env("NAMOREX_MIME_TYPES", dir / "missing" + ":" + dir / "also-missing");
    CInternetConfig config(0x517A7664u);
    EXPECT_FALSE(config.componentAvailable());
    config.Start();
    EXPECT_EQ(config.BeginMapping(), kICPrefNotFoundErr);
    EXPECT_TRUE(Walk(config).empty());
    // The BeginMapping that failed took no table, so there is none to end.
    EXPECT_EQ(config.EndMapping(), -1);
  }
}

TEST(InternetConfigTest, NotStarted) {
  CInternetConfig config(0x517A7664u);
  // Stop without Start counts as success, while the mapping calls answer -1.
  EXPECT_EQ(config.Stop(), 0);
  EXPECT_EQ(config.BeginMapping(), -1);
  EXPECT_EQ(config.EndMapping(), -1);
  MapEntry entry;
  EXPECT_FALSE(config.NextMapEntry(entry));
}

TEST(InternetConfigTest, LaterFilesFollowEarlierOnesAndUnreadableOnesArePassedOver) {
  TempDir dir;
  WriteFile(dir / "first", "image/x-a one\n");
  WriteFile(dir / "second", "image/x-a two\n");
  // The middle name is the folder itself, which exists but cannot be read as a file; the entries
  // of the second file must still follow those of the first.
  ScopedEnv env("NAMOREX_MIME_TYPES", dir / "first" + ":" + dir.path() + ":" + dir / "second");
  CInternetConfig config(0x517A7664u);
  config.Start();
  config.BeginMapping();
  EXPECT_EQ(Walk(config), (std::vector<std::string>{"image/x-a .one", "image/x-a .two"}));
}

TEST(InternetConfigTest, AChangedFileIsSeenAtTheNextLookup) {
  TempDir dir;
  WriteFile(dir / "m", "image/x-a old\n");
  ScopedEnv env("NAMOREX_MIME_TYPES", dir / "m");
  {
    CInternetConfig config(0x517A7664u);
    config.Start();
    config.BeginMapping();
    EXPECT_EQ(Walk(config), std::vector<std::string>{"image/x-a .old"});
  }
  // The new text is 16 bytes against 14, so the change shows in the size even if both writes get
  // the same modification time.
  WriteFile(dir / "m", "image/x-a newer\n");
  CInternetConfig config(0x517A7664u);
  config.Start();
  config.BeginMapping();
  EXPECT_EQ(Walk(config), std::vector<std::string>{"image/x-a .newer"});
}

// A run holds the table it started with: a file changed during the run is
// seen by the next one.
TEST(InternetConfigTest, ARunKeepsTheTableItStartedWith) {
  TempDir dir;
  WriteFile(dir / "m", "image/x-a old\n");
  ScopedEnv env("NAMOREX_MIME_TYPES", dir / "m");
  // Each call makes its own CInternetConfig, so what stays the same between calls comes from the
  // hold and not from the object.
  auto lookup = [] {
    CInternetConfig config(0x517A7664u);
    config.Start();
    config.BeginMapping();
    return Walk(config);
  };
  {
    // The hold has to be taken before the file is rewritten: it keeps the table with "old" until
    // the end of this block, and the lookup after the block reads "newer".
    MappingTableHold run;
    WriteFile(dir / "m", "image/x-a newer\n");
    EXPECT_EQ(lookup(), std::vector<std::string>{"image/x-a .old"});
  }
  EXPECT_EQ(lookup(), std::vector<std::string>{"image/x-a .newer"});
}

// The walk over one type's entries gives what the walk over every entry
// gives for that type: across files, in their order, letter case counting.
TEST(InternetConfigTest, AWalkOverOneTypeFindsItsEntriesInTableOrder) {
  TempDir dir;
  WriteFile(dir / "first", "image/x-a a1\nimage/x-b b1\nimage/X-A upper\nimage/x-a a2 a3\n");
  WriteFile(dir / "second", "image/x-b b2\nimage/x-a a4\n");
  ScopedEnv env("NAMOREX_MIME_TYPES", dir / "first" + ":" + dir / "second");
  struct Case {
    std::string type;
    std::vector<std::string> expected;
  };
  // Types match whole and by letter case: image/X-A is kept apart from image/x-a, and image/x
  // finds nothing although it begins the others.
  const Case cases[] = {
      {"image/x-a", {"image/x-a .a1", "image/x-a .a2", "image/x-a .a3", "image/x-a .a4"}},
      {"image/x-b", {"image/x-b .b1", "image/x-b .b2"}},
      {"image/X-A", {"image/X-A .upper"}},
      {"image/x-none", {}},
      {"image/x", {}},
  };
  CInternetConfig config(0x517A7664u);
  config.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // A type with no entries still begins with 0, since the table itself exists; only the walk is
    // empty.
    EXPECT_EQ(config.BeginMapping(c.type), 0);
    EXPECT_EQ(Walk(config), c.expected);
    EXPECT_EQ(config.EndMapping(), 0);
  }
  // The whole walk still gives every entry, in table order.
  config.BeginMapping();
  EXPECT_EQ(Walk(config), (std::vector<std::string>{"image/x-a .a1", "image/x-b .b1", "image/X-A .upper",
                                                   "image/x-a .a2", "image/x-a .a3", "image/x-b .b2",
                                                   "image/x-a .a4"}));
}

TEST(InternetConfigTest, AMappingFileThatAppearsOrGoesIsSeenAtTheNextLookup) {
  TempDir dir;
  ScopedEnv env("NAMOREX_MIME_TYPES", dir / "later");
  auto walk = [] {
    CInternetConfig config(0x517A7664u);
    config.Start();
    // The status is taken in a statement of its own because the order in which make_pair's
    // arguments are evaluated is not fixed, and the walk must come after BeginMapping.
    int32_t status = config.BeginMapping("image/x-a");
    return std::make_pair(status, Walk(config));
  };
  EXPECT_EQ(walk().first, kICPrefNotFoundErr);
  WriteFile(dir / "later", "image/x-a arrived\n");
  EXPECT_EQ(walk(), std::make_pair(0, std::vector<std::string>{"image/x-a .arrived"}));
  // Replaced by another file of the same size, under the same name.
  WriteFile(dir / "other", "image/x-a renamed\n");
  // Both texts are 18 bytes, so name and size stay as they were; a check that compared only those
  // would go on serving "arrived".
  ASSERT_EQ(rename((dir / "other").c_str(), (dir / "later").c_str()), 0);
  EXPECT_EQ(walk(), std::make_pair(0, std::vector<std::string>{"image/x-a .renamed"}));
  unlink((dir / "later").c_str());
  EXPECT_EQ(walk().first, kICPrefNotFoundErr);
}

TEST(MimeTypesParserTest, OddLines) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> expected;
  };
  // The limit of 255 counts the dot: 254 letters make 255 and fit, 255 letters make 256 and are
  // skipped, while the rest of that line still counts. A type of 256 takes its whole line with it,
  // and so does a NUL. The NUL case gives its length because a string built from the bare literal
  // would end at the NUL.
  const Case cases[] = {
      {"a type with no extension", "image/x-none\n", {}},
      {"blanks, tabs and CR line ends", "  image/x-a \t a \r\n", {"image/x-a .a"}},
      {"no line end at the end", "image/x-a a", {"image/x-a .a"}},
      {"an over-long extension is passed over",
       "image/x-a " + std::string(255, 'e') + " ok\n", {"image/x-a .ok"}},
      {"the longest extension that fits", "image/x-a " + std::string(254, 'e') + "\n",
       {"image/x-a ." + std::string(254, 'e')}},
      {"an over-long type drops its line", std::string(256, 't') + " x\nimage/x-b b\n",
       {"image/x-b .b"}},
      {"a line with a NUL is not text", std::string("image/x-a a\0b\nimage/x-b b\n", 25),
       {"image/x-b .b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new table for each case, so that no entry of the case before can be counted.
    MappingTable table;
    ParseMimeTypes(c.text.data(), c.text.size(), &table);
    std::vector<std::string> got;
    for (const MappingTable::Entry& e : table.entries()) got.push_back(e.mimeType + " " + e.extension);
    EXPECT_EQ(got, c.expected);
  }
}

}  // namespace
}  // namespace namorex
