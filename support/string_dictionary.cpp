// StringDictionary: lookup, insert-if-absent and clearing over pooled nodes.
#include "support/string_dictionary.h"

namespace namorex {

namespace {
// Two process-wide empty texts from which every dictionary copies its defaults.
const FixedString& EmptyValue() {
  static const FixedString empty;
  return empty;
}
const FixedString& EmptyKey() {
  static const FixedString empty;
  return empty;
}
}  // namespace

StringDictionary::StringDictionary() : defaultValue(EmptyValue()), defaultKey(EmptyKey()) {}

DictionaryNode* StringDictionary::Find(const FixedString& key) const {
  DictionaryNode* node = root;
  while (node) {
    int c = key.Compare(node->key);
    if (c == 0) return node;
    node = c < 0 ? node->left : node->right;
  }
  return nullptr;
}

DictionaryNode* StringDictionary::Insert(const FixedString& key, const FixedString& value) {
  if (DictionaryNode* existing = Find(key)) return existing;
  DictionaryNode* node = NodePoolType::Take();
  // A node from the pool may still hold its last user's texts and links, as Release resets none of
  // them, so every field is set here.
  node->key = key;
  node->value = value;
  node->left = node->right = nullptr;
  ++count;
  // `slot` is the link to fill, so an empty tree needs no case of its own. Find has ruled out an
  // equal key, so the left turn means "smaller", as in Find.
  DictionaryNode** slot = &root;
  while (*slot) slot = key.Compare((*slot)->key) > 0 ? &(*slot)->right : &(*slot)->left;
  *slot = node;
  nodeList.Append(node);
  return node;
}

void StringDictionary::Clear() {
  // The nodes go back first: only the cells, which nodeList.Clear() releases, lead to them here.
  for (auto* cell = nodeList.head; cell; cell = cell->next) NodePoolType::Release(cell->item);
  nodeList.Clear();
  root = nullptr;
  count = 0;
}

}  // namespace namorex
