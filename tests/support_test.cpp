// FixedString, four-character codes, the pooled lists and the string dictionary.
#include <gtest/gtest.h>

#include <string>

#include "support/fixed_string.h"
#include "support/four_char_code.h"
#include "support/pooled_list.h"
#include "support/string_dictionary.h"

namespace namorex {
namespace {

TEST(FixedStringTest, CutsAtTwoHundredFiftyFiveBytes) {
  std::string longText(300, 'x');
  FixedString s(longText.c_str());
  EXPECT_EQ(s.length(), 255u);

  // 250 bytes leave room for five more, so of the ten digits 01234 go in and the rest is dropped
  // without an error; a string already at 255 stays as it is.
  FixedString base(std::string(250, 'a').c_str());
  base.Append("0123456789");
  EXPECT_EQ(std::string(base.c_str()), std::string(250, 'a') + "01234");
  FixedString full(longText.c_str());
  full.Append("more");
  EXPECT_EQ(std::string(full.c_str()), std::string(255, 'x'));

  // Null means different things to the two calls: assigning it empties the string, appending it
  // changes nothing.
  FixedString fromNull("abc");
  fromNull = static_cast<const char*>(nullptr);
  EXPECT_TRUE(fromNull.empty());
  FixedString unchanged("abc");
  unchanged.Append(static_cast<const char*>(nullptr));
  EXPECT_EQ(unchanged, "abc");
}

// The code reads like a big-endian number: in "quit" the q (0x71) lands in bits 24 to 31 and the t
// (0x74) in bits 0 to 7. A text of any other length gives 0, not a partial code.
TEST(FourCharCodeTest, PacksTheFirstByteHighest) {
  struct Case {
    const char* what;
    // A std::string carries its own length, so the row with a NUL inside still counts as four
    // bytes; a plain C string would end at the NUL.
    std::string code;
    uint32_t packed;
  };
  const Case cases[] = {
      {"a command", "quit", 0x71756974u},
      {"blanks count", "ok  ", 0x6F6B2020u},
      {"a byte above 0x7F is not sign-extended", "\xFFxyz", 0xFF78797Au},
      {"a NUL inside", std::string("a\0bc", 4), 0x61006263u},
      {"three bytes are no code", "abc", 0},
      {"five bytes are no code", "abcde", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FourCharCode(c.code), c.packed);
  }
  static_assert(FourCharCode("JPEG") == 0x4A504547u, "usable in constant expressions");
}

TEST(FixedStringTest, LengthPrefixedTexts) {
  // The first byte is the length and no terminator follows the text, so a zero must end the
  // reading: this array has no second byte.
  unsigned char empty[1] = {0};
  FixedString s("not empty");
  s.AssignPascal(empty);
  EXPECT_TRUE(s.empty());

  unsigned char full[256];
  full[0] = 255;
  for (int i = 1; i < 256; ++i) full[i] = static_cast<unsigned char>('A' + i % 26);
  s.AssignPascal(full);
  EXPECT_EQ(s.length(), 255u);
  EXPECT_EQ(std::string(s.c_str()), std::string(reinterpret_cast<char*>(full + 1), 255));
}

TEST(FixedStringTest, ComparesBytesAsUnsigned) {
  EXPECT_NE(FixedString(".JPG"), FixedString(".jpg"));
  EXPECT_LT(FixedString("ab").Compare("abc"), 0);
  // As a signed char 0xC3 would be -61 and fall below 'z' (122); as unsigned it is 195.
  EXPECT_GT(FixedString("\xC3").Compare("z"), 0);  // 0xC3 orders after 'z'
  EXPECT_EQ(FixedString("same").Compare("same"), 0);
}

TEST(StringListTest, AppendContainsAndIteration) {
  StringList list;
  EXPECT_FALSE(list.Contains(".jpg"));
  EXPECT_EQ(list.First(), nullptr);

  list.Append(".jpg");
  FixedString* first = list.First();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(*first, ".jpg");
  // With one item in the list, First() has already moved the cursor past it, so Next() finds
  // nothing.
  EXPECT_EQ(list.cursor, nullptr);
  EXPECT_EQ(list.Next(), nullptr);

  list.Append(".jpg");
  EXPECT_EQ(list.count, 2);
  EXPECT_TRUE(list.Contains(".jpg"));
  EXPECT_FALSE(list.Contains(".jp"));
  EXPECT_FALSE(list.Contains(".JPG"));

  list.Append(std::string(300, 'e').c_str());
  EXPECT_TRUE(list.Contains(std::string(255, 'e').c_str()));
}

TEST(StringListTest, ClearGivesNodesBackForReuse) {
  StringList list;
  list.Append("a");
  list.Append("b");
  auto* last = list.tail;
  list.Clear();
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.First(), nullptr);
  // Nodes go back in list order, so the old tail is handed out first.
  list.Append("c");
  EXPECT_EQ(list.head, last);
}

TEST(NodePoolTest, HandsOutABlockFromItsEndAndReusesReleasedNodesFirst) {
  using Pool = NodePool<ListNode<long>>;
  // Each node type has its own pool, which lives on between tests. Nodes released by an earlier
  // use would be handed out before a new block is opened, and the positions checked below would
  // not hold.
  ASSERT_EQ(Pool::BlockCount(), 0u) << "this test needs a pool no other test uses";
  ListNode<long>* first = Pool::Take();
  ListNode<long>* second = Pool::Take();
  ListNode<long>* third = Pool::Take();
  // The node that opens a block is its first, index 0; the others then go out from the far end,
  // 255, 254 and so on.
  EXPECT_EQ(second, first + 255);
  EXPECT_EQ(third, first + 254);
  Pool::Release(second);
  Pool::Release(first);
  EXPECT_EQ(Pool::Take(), first);
  EXPECT_EQ(Pool::Take(), second);
  EXPECT_EQ(Pool::BlockCount(), 1u);
}

TEST(NodePoolTest, NoSecondBlockUntilTheTwoHundredFiftySeventhLiveNode) {
  using Pool = NodePool<ListNode<int>>;
  ASSERT_EQ(Pool::BlockCount(), 0u);
  PooledList<int> list;
  for (int i = 0; i < 256; ++i) list.Append(i);
  EXPECT_EQ(Pool::BlockCount(), 1u);
  list.Clear();
  // Each round needs all 256 nodes again; if Clear() failed to give back even one, a second block
  // would appear.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 256; ++i) list.Append(i);
    list.Clear();
  }
  EXPECT_EQ(Pool::BlockCount(), 1u);
  for (int i = 0; i < 257; ++i) list.Append(i);
  EXPECT_EQ(Pool::BlockCount(), 2u);
  EXPECT_EQ(list.count, 257);
}

TEST(StringDictionaryTest, FindInsertAndTreeShape) {
  StringDictionary d;
  EXPECT_EQ(d.Find(FixedString("kiwi")), nullptr);
  EXPECT_EQ(d.count, 0);

  // The tree is ordered by key and these inserts do not rebalance it: kiwi stays the root, apple
  // goes left and pear right, and cherry, below kiwi but above apple, becomes apple's right child.
  DictionaryNode* kiwi = d.Insert(FixedString("kiwi"), FixedString("green"));
  d.Insert(FixedString("apple"), d.defaultValue);
  d.Insert(FixedString("pear"), d.defaultValue);
  d.Insert(FixedString("cherry"), d.defaultValue);
  ASSERT_EQ(d.root, kiwi);
  ASSERT_NE(kiwi->left, nullptr);
  ASSERT_NE(kiwi->right, nullptr);
  EXPECT_EQ(kiwi->left->key, "apple");
  EXPECT_EQ(kiwi->right->key, "pear");
  ASSERT_NE(kiwi->left->right, nullptr);
  EXPECT_EQ(kiwi->left->right->key, "cherry");
  EXPECT_EQ(d.count, 4);
  EXPECT_EQ(d.nodeList.count, 4);

  // An existing key keeps its value and takes no node.
  DictionaryNode* again = d.Insert(FixedString("kiwi"), FixedString("brown"));
  EXPECT_EQ(again, kiwi);
  EXPECT_EQ(again->value, "green");
  EXPECT_EQ(d.count, 4);

  EXPECT_NE(d.Insert(FixedString("KIWI"), d.defaultValue), kiwi);
  EXPECT_EQ(d.count, 5);

  StringDictionary prefixes;
  DictionaryNode* ab = prefixes.Insert(FixedString("ab"), prefixes.defaultValue);
  prefixes.Insert(FixedString("abc"), prefixes.defaultValue);
  ASSERT_NE(ab->right, nullptr);
  EXPECT_EQ(ab->right->key, "abc");
  EXPECT_EQ(ab->left, nullptr);
}

TEST(StringDictionaryTest, ClearEmptiesAndReusesNodes) {
  StringDictionary d;
  d.Insert(FixedString("image/png"), FixedString(".png"));
  DictionaryNode* newest = d.Insert(FixedString("image/gif"), FixedString(".gif"));
  d.Clear();
  EXPECT_EQ(d.count, 0);
  EXPECT_EQ(d.nodeList.count, 0);
  EXPECT_EQ(d.Find(FixedString("image/png")), nullptr);
  EXPECT_TRUE(d.defaultValue.empty());
  // The most recently inserted node is the pool's next one.
  EXPECT_EQ(d.Insert(FixedString("image/jpeg"), d.defaultValue), newest);
}

}  // namespace
}  // namespace namorex
