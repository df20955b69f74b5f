// PooledList and StringList: singly linked lists whose nodes come from a NodePool.
#pragma once

#include <cstdint>

#include "support/fixed_string.h"
#include "support/node_pool.h"

namespace namorex {

template <typename T>
struct ListNode {
  T item;
  ListNode* next = nullptr;
  ListNode* poolNext = nullptr;
};

// The list's cursor is its only iteration state: Append, Contains, First and
// Clear all move it, so an iteration lasts until the next of those calls.
template <typename T>
class PooledList {
 public:
  using Node = ListNode<T>;
  using Pool = NodePool<Node>;

  PooledList() = default;
  PooledList(const PooledList&) = delete;
  PooledList& operator=(const PooledList&) = delete;
  ~PooledList() { Clear(); }

  // The node is taken before any link is touched, so a failed take leaves the
  // list as it was.
  void Append(const T& item) {
    Node* node = Pool::Take();
    node->item = item;
    node->next = nullptr;
    if (tail) {
      tail->next = node;
    } else {
      head = node;
    }
    tail = node;
    ++count;
  }

  // The item of `head` (null when empty); leaves `cursor` on head's next.
  T* First() {
    cursor = head;
    return Next();
  }

  // The item of the cursor node (null at the end); moves the cursor on.
  T* Next() {
    if (!cursor) return nullptr;
    Node* node = cursor;
    cursor = node->next;
    return &node->item;
  }

  // Returns every node to the pool in list order, so the last node becomes
  // the pool's next one handed out.
  void Clear() {
    cursor = head;
    while (cursor) {
      Node* next = cursor->next;
      Pool::Release(cursor);
      cursor = next;
    }
    head = tail = nullptr;
    count = 0;
  }

  Node* head = nullptr;
  Node* tail = nullptr;
  Node* cursor = nullptr;
  int32_t count = 0;
};

class StringList : public PooledList<FixedString> {
 public:
  using PooledList<FixedString>::Append;
  // Appends a copy of at most 255 bytes of `text`; duplicates are kept.
  void Append(const char* text) { Append(FixedString(text)); }
  // True at the first item equal to `text` byte for byte; leaves the cursor
  // on the node after the match, or null.
  bool Contains(const char* text) {
    cursor = head;
    while (cursor) {
      Node* node = cursor;
      cursor = node->next;
      if (node->item == text) return true;
    }
    return false;
  }
};

}  // namespace namorex
