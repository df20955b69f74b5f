// StringDictionary: an unbalanced binary search tree of FixedString keys and values.
#pragma once

#include <cstdint>

#include "support/fixed_string.h"
#include "support/node_pool.h"
#include "support/pooled_list.h"

namespace namorex {

struct DictionaryNode {
  FixedString key;
  FixedString value;  // callers read and write it through Find and Insert
  DictionaryNode* left = nullptr;
  DictionaryNode* right = nullptr;
  DictionaryNode* poolNext = nullptr;
};

// Entries are never removed or replaced one by one; the tree's shape follows
// the order of insertion. Tree nodes and the cells of `nodeList` come from two
// process-wide pools.
class StringDictionary {
 public:
  using NodePoolType = NodePool<DictionaryNode>;

  StringDictionary();
  StringDictionary(const StringDictionary&) = delete;
  StringDictionary& operator=(const StringDictionary&) = delete;
  ~StringDictionary() { Clear(); }

  // The node whose key equals `key` byte for byte, or null.
  DictionaryNode* Find(const FixedString& key) const;
  // The existing node for `key` unchanged, or a new node holding copies of
  // both texts. Throws std::bad_alloc when a pool cannot grow.
  DictionaryNode* Insert(const FixedString& key, const FixedString& value);
  // Gives every node and cell back to its pool, in insertion order.
  void Clear();

  DictionaryNode* root = nullptr;
  FixedString defaultValue;
  FixedString defaultKey;
  PooledList<DictionaryNode*> nodeList;
  int32_t count = 0;
};

}  // namespace namorex
