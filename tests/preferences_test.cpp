// The preferences store and its JSON domain.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>
#include <sys/stat.h>

#include "settings/preferences_store.h"
#include "batch/batch_run.h"
#include "test_util.h"

namespace namorex {
namespace {

using testing::Exists;
using testing::ReadFile;
using testing::TempPreferences;

// Checks the way from the JSON preferences file to the values the program uses, and back. The
// tests of LoadIgnoreList, ReadQuitWhenDone and LoadScope pass no path and write the file through
// a TempPreferences made before the call. The PreferencesDomain tests pass the path themselves,
// and those that set values need Synchronize before they look at the file. The CheckIgnoreText
// cases use no file. IgnoreEntries copies an ignore list into a plain vector that can be compared
// with the expected one.
std::vector<std::string> IgnoreEntries(const IgnoreList& ignore) {
  std::vector<std::string> out;
  // Next() is given no position, so the list itself keeps the place of the walk. Starting another
  // walk of the same list inside this loop would disturb it.
  StringList& list = ignore.entries();
  for (FixedString* s = list.First(); s; s = list.Next()) out.emplace_back(s->c_str());
  return out;
}

TEST(PreferencesStoreTest, IgnoreExtensionsParsing) {
  // One list serves all the cases, so a load that yields nothing must also clear what the case
  // before it left: the number 42 comes right after two .jpg entries and must end with none.
  IgnoreList ignore;
  struct Case {
    const char* name;
    std::string json;
    std::vector<std::string> expected;
  };
  // Two bytes in the UTF-8 file, but the entry holds the single byte 0x8E, so the expected
  // .caf\x8E is five bytes long.
  const std::string e = "\xC3\xA9";  // é, one Mac OS Roman byte
  // The limit is on the whole text, not on one entry. ".a " is 3 bytes, so 252 more make 255 and
  // both entries load; 253 more make 256 and even .a is dropped. A character that cannot be stored
  // likewise costs the whole list, the valid .jpg included.
  const Case cases[] = {
      {"no key", "{}", {}},
      {"empty text", R"({"IgnoreExtensions": ""})", {}},
      {"spaces only", R"({"IgnoreExtensions": "    "})", {}},
      {"two entries among runs of spaces", R"({"IgnoreExtensions": "  .tif   .tiff  "})",
       {".tif", ".tiff"}},
      {"a tab is part of a token", R"({"IgnoreExtensions": ".tif\t.tiff"})", {".tif\t.tiff"}},
      {"duplicates stay", R"({"IgnoreExtensions": ".jpg .jpg"})", {".jpg", ".jpg"}},
      {"a number", R"({"IgnoreExtensions": 42})", {}},
      {"an array", R"({"IgnoreExtensions": [".jpg"]})", {}},
      {"an accented letter", "{\"IgnoreExtensions\": \".caf" + e + "\"}", {".caf\x8E"}},
      {"a character outside Mac OS Roman", R"({"IgnoreExtensions": ".jpg .\u4e2d"})", {}},
      {"exactly 255 bytes", "{\"IgnoreExtensions\": \".a " + std::string(252, 'b') + "\"}",
       {".a", std::string(252, 'b')}},
      {"256 bytes", "{\"IgnoreExtensions\": \".a " + std::string(253, 'b') + "\"}", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempPreferences prefs;
    prefs.Write(c.json);
    LoadIgnoreList(ignore);
    EXPECT_EQ(IgnoreEntries(ignore), c.expected);
  }
}

TEST(PreferencesStoreTest, ReloadReplacesTheWholeList) {
  IgnoreList ignore;
  TempPreferences prefs;
  prefs.Write(R"({"IgnoreExtensions": ".a .b"})");
  LoadIgnoreList(ignore);
  // The same file is rewritten and loaded into the same list. The second load must drop .a and .b,
  // not add .c behind them.
  prefs.Write(R"({"IgnoreExtensions": ".c"})");
  LoadIgnoreList(ignore);
  EXPECT_EQ(IgnoreEntries(ignore), std::vector<std::string>{".c"});
  // Stops the test here if there is no value, since the next line dereferences the optional.
  ASSERT_TRUE(IgnoreExtensionsValue().has_value());
  EXPECT_EQ(*IgnoreExtensionsValue(), QStringLiteral(".c"));
}

TEST(PreferencesStoreTest, QuitWhenDoneOnlyForABooleanTrue) {
  struct Case {
    const char* json;
    bool expected;
  };
  // Nothing is converted to a boolean: 1 and "YES" read as false, and so does a missing key.
  const Case cases[] = {{R"({"QuitWhenDone": true})", true},  {R"({"QuitWhenDone": false})", false},
                        {R"({"QuitWhenDone": 1})", false},    {R"({"QuitWhenDone": "YES"})", false},
                        {"{}", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    TempPreferences prefs;
    prefs.Write(c.json);
    EXPECT_EQ(ReadQuitWhenDone(), c.expected);
  }
}

// The scope's three keys: Exclude an array of texts, MaxDepth a whole
// number of 1 or more, SkipHidden a boolean. A key of another type is
// refused as its option with that value would be, naming the file and the
// key, and leaves the default scope; so does a file that cannot be read.
TEST(PreferencesStoreTest, TheScopeIsReadFromItsThreeKeysOrRefused) {
  struct Case {
    std::string json;
    std::vector<std::string> exclude;
    int maxDepth;
    bool skipHidden;
    std::string problem;  // after the file's path; empty: taken
  };
  // Both prefixes end inside an open parenthesis. Each case adds the refused value as compact JSON
  // and closes it, so 1e12 is expected back as 1000000000000.
  const std::string exclude = ": Exclude takes an array of patterns, each a text that is not empty, as in [\"*.tmp\"] (not ";
  const std::string depth = ": MaxDepth takes a whole number of levels, 1 or more (not ";
  // One bad key refuses the whole scope: with MaxDepth "1" the valid Exclude is not taken either,
  // and with SkipHidden "yes" the depth stays 0. 2147483647 is the largest 32-bit int and is
  // accepted, while 1e12 is whole but too large.
  const Case cases[] = {
      {"{}", {}, 0, false, ""},
      {R"({"Exclude": ["*.tmp", "2019/raw"], "MaxDepth": 3, "SkipHidden": true})", {"*.tmp", "2019/raw"}, 3, true, ""},
      {R"({"Exclude": [], "MaxDepth": 1, "SkipHidden": false})", {}, 1, false, ""},
      {R"({"MaxDepth": 2147483647})", {}, 2147483647, false, ""},
      {R"({"Exclude": "*.tmp"})", {}, 0, false, exclude + "\"*.tmp\")"},
      {R"({"Exclude": ["*.tmp", 7]})", {}, 0, false, exclude + "[\"*.tmp\",7])"},
      {R"({"Exclude": ["*.tmp", ""]})", {}, 0, false, exclude + "[\"*.tmp\",\"\"])"},
      {R"({"Exclude": null})", {}, 0, false, exclude + "null)"},
      {R"({"MaxDepth": "1", "Exclude": ["*.tmp"]})", {}, 0, false, depth + "\"1\")"},
      {R"({"MaxDepth": 0})", {}, 0, false, depth + "0)"},
      {R"({"MaxDepth": -2})", {}, 0, false, depth + "-2)"},
      {R"({"MaxDepth": 1.5})", {}, 0, false, depth + "1.5)"},
      {R"({"MaxDepth": 1e12})", {}, 0, false, depth + "1000000000000)"},
      {R"({"SkipHidden": "yes", "MaxDepth": 2})", {}, 0, false, ": SkipHidden takes true or false (not \"yes\")"},
      {R"({"SkipHidden": 1})", {}, 0, false, ": SkipHidden takes true or false (not 1)"},
      {"", {}, 0, false, " holds no JSON object of preferences"},
      {"{\"MaxDepth\": 2", {}, 0, false, " holds no JSON object of preferences"},
      {"[1]", {}, 0, false, " holds no JSON object of preferences"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    TempPreferences prefs;
    prefs.Write(c.json);
    WalkScope scope;
    // The leftover pattern must be gone after the call whether the file is taken or refused, so
    // LoadScope has to reset the scope and not merely add to it.
    scope.exclude = {"left from before"};
    QString problem = "left from before";
    bool taken = LoadScope(scope, &problem);
    EXPECT_EQ(taken, c.problem.empty());
    if (!taken) {
      EXPECT_EQ(problem.toStdString(), prefs.path() + c.problem);
    }
    EXPECT_EQ(scope.exclude, c.exclude);
    EXPECT_EQ(scope.maxDepth, c.maxDepth);
    EXPECT_EQ(scope.skipHidden, c.skipHidden);
  }
  // No file at all is no preference: the default scope.
  TempPreferences none;
  WalkScope scope;
  QString problem;
  // A missing file counts as taken, unlike the empty file among the cases above, which is refused.
  EXPECT_TRUE(LoadScope(scope, &problem));
  EXPECT_EQ(scope.maxDepth, 0);
}

TEST(PreferencesDomainTest, UnreadableFilesReadAsNoValuesAndSaySo) {
  // The third text is valid JSON but an array, so parsing alone is not enough: the top level must
  // be an object.
  const char* files[] = {"", "not json at all", "[1, 2, 3]", "{\"QuitWhenDone\": tr"};
  for (const char* content : files) {
    SCOPED_TRACE(content);
    TempPreferences prefs;
    prefs.Write(content);
    PreferencesDomain domain(prefs.path());
    // Synchronize still returns true when the content is unusable and nothing was set. The trouble
    // shows only in readProblem, so a caller that checks just the result would miss it.
    EXPECT_TRUE(domain.Synchronize());
    EXPECT_FALSE(domain.CopyValue(kQuitWhenDoneKey).has_value());
    EXPECT_EQ(domain.readProblem().toStdString(), prefs.path() + " holds no JSON object of preferences");
  }
  TempPreferences good;
  good.Write(R"({"QuitWhenDone": true})");
  PreferencesDomain domain(good.path());
  // A readable file must leave the problem empty, so an empty string can be taken to mean that the
  // read went well.
  EXPECT_EQ(domain.readProblem(), QString());
  EXPECT_EQ(domain.CopyValue(kQuitWhenDoneKey), QJsonValue(true));
}

TEST(PreferencesDomainTest, ACorruptFileIsKeptAsideBeforeTheFirstWrite) {
  TempPreferences prefs;
  prefs.Write("{\"QuitWhenDone\": tr");
  PreferencesDomain domain(prefs.path());
  // No value has been set yet, so this call has nothing to write and must leave the corrupt file
  // where it is.
  domain.Synchronize();
  EXPECT_FALSE(Exists(prefs.path() + ".corrupt"));  // reading alone touches nothing
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(true));
  ASSERT_TRUE(domain.Synchronize());
  // The copy holds the damaged bytes exactly as they were, so whatever can be recovered from them
  // is still there after the write.
  EXPECT_EQ(ReadFile(prefs.path() + ".corrupt"), "{\"QuitWhenDone\": tr");
  EXPECT_EQ(domain.CopyValue(kQuitWhenDoneKey), QJsonValue(true));

  // A second corrupt file does not replace the first one kept aside.
  prefs.Write("garbage");
  // The domain is the same one that has just written a good file. To notice the garbage,
  // Synchronize must look at the file again and not rely on what it read earlier.
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(false));
  ASSERT_TRUE(domain.Synchronize());
  EXPECT_EQ(ReadFile(prefs.path() + ".corrupt"), "{\"QuitWhenDone\": tr");
  // The first copy has no number and later ones count from 2, so three corrupt files end as
  // .corrupt, .corrupt.2 and .corrupt.3.
  EXPECT_EQ(ReadFile(prefs.path() + ".corrupt.2"), "garbage");

  // An empty file is kept aside too: it is what a cut-short write leaves.
  prefs.Write("");
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(true));
  ASSERT_TRUE(domain.Synchronize());
  EXPECT_TRUE(Exists(prefs.path() + ".corrupt.3"));
  EXPECT_EQ(ReadFile(prefs.path() + ".corrupt.3"), "");
  EXPECT_EQ(ReadFile(prefs.path() + ".corrupt"), "{\"QuitWhenDone\": tr");
}

TEST(PreferencesDomainTest, WritesKeepUnknownKeysAndChangesMadeByOthers) {
  TempPreferences prefs;
  prefs.Write(R"({"WindowGeometry": [1, 2], "IgnoreExtensions": ".a"})");
  // The domain is made while the geometry is still [1, 2], so writing back everything it read then
  // would undo the change that follows.
  PreferencesDomain domain(prefs.path());
  // Another process changes the file after this one read it.
  prefs.Write(R"({"WindowGeometry": [3, 4], "IgnoreExtensions": ".a", "Other": "x"})");
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(true));
  // Setting no value removes the key from the file; it does not store a null.
  domain.SetValue(kIgnoreExtensionsKey, std::nullopt);
  ASSERT_TRUE(domain.Synchronize());
  QJsonObject stored = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(prefs.path()))).object();
  // The 3 comes from the other process. Synchronize must apply only the keys set here to the file
  // as it now stands.
  EXPECT_EQ(stored.value("WindowGeometry").toArray().at(0).toInt(), 3);
  EXPECT_EQ(stored.value("Other").toString(), QStringLiteral("x"));
  EXPECT_TRUE(stored.value("QuitWhenDone").toBool());
  EXPECT_FALSE(stored.contains("IgnoreExtensions"));
}

TEST(PreferencesDomainTest, ADirectoryInPlaceOfTheFileFailsTheWriteCleanly) {
  TempPreferences prefs;
  // With a directory at this path the file can be neither read nor replaced. The read gives no
  // value, and the write must return false and leave a text in lastError.
  mkdir(prefs.path().c_str(), 0755);
  PreferencesDomain domain(prefs.path());
  EXPECT_FALSE(domain.CopyValue(kQuitWhenDoneKey).has_value());
  domain.SetValue(kQuitWhenDoneKey, QJsonValue(true));
  EXPECT_FALSE(domain.Synchronize());
  EXPECT_FALSE(domain.lastError().isEmpty());
}

TEST(CheckIgnoreTextTest, TakesWhatIgnoresSomethingAndSaysWhyItRefusesTheRest) {
  struct Case {
    const char* name;
    QString text;
    // No value and an empty text mean different things: an empty text is accepted and stored as it
    // is, which leaves nothing to ignore.
    std::optional<QString> stored;  // nothing: refused
    QString problem;
  };
  // The length is measured after the missing dots are added: 127 + 1 + 127 is 255 as typed, but
  // two dots make it 257 and it is refused. The emoji takes two UTF-16 units in a QString, and the
  // message must show it whole, not half of the pair.
  const Case cases[] = {
      {"as typed", ".tif .tiff", ".tif .tiff", ""},
      {"spaces kept as typed", "  .tif   .tiff ", "  .tif   .tiff ", ""},
      {"a missing dot is added", "png jpg", ".png .jpg", ""},
      {"letter case kept", "JPG", ".JPG", ""},
      {"empty", "", "", ""},
      {"Mac OS Roman beyond ASCII", ".caf\u00e9", ".caf\u00e9", ""},
      {"exactly 255 bytes", "." + QString(254, 'x'), "." + QString(254, 'x'), ""},
      {"256 bytes", "." + QString(255, 'x'), std::nullopt, "The text is 256 characters long; at most 255 can be stored."},
      {"255 bytes until the dots are added", QString(127, 'x') + " " + QString(127, 'y'), std::nullopt,
       "The text is 257 characters long; at most 255 can be stored."},
      {"outside Mac OS Roman", ".png .\u0436pg", std::nullopt,
       "“\u0436” cannot be stored: an extension here may hold only the letters, digits and signs of Western "
       "European languages."},
      {"outside the basic plane", ".png\U0001F600", std::nullopt,
       "“\U0001F600” cannot be stored: an extension here may hold only the letters, digits and signs of Western "
       "European languages."},
      {"a comma", ".tif,.tiff", std::nullopt, "“.tif,.tiff” holds a comma: separate the extensions with spaces only."},
      {"a semicolon", ".tif;", std::nullopt, "“.tif;” holds a semicolon: separate the extensions with spaces only."},
      {"a dot alone", ". .png", std::nullopt, "A dot alone is no extension: write its letters too, as in .tif."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts empty for each case, so an accepted text must also leave it empty.
    QString problem;
    EXPECT_EQ(CheckIgnoreText(c.text, &problem), c.stored);
    EXPECT_EQ(problem.toStdString(), c.problem.toStdString());
  }
}

}  // namespace
}  // namespace namorex
