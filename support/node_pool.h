// NodePool: a process-wide free list per node type, grown by blocks of 256 nodes.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace namorex {

// Node must have a `Node* poolNext` member. Blocks are never given back: the pool
// holds the peak number of live nodes of its type, rounded up to whole blocks.
template <typename Node>
class NodePool {
 public:
  static constexpr size_t kBlockSize = 256;

  // Hands out the most recently released node, or carves a new block first.
  // Throws std::bad_alloc when a block cannot be had; nothing is changed then.
  static Node* Take() {
    State& s = state();
    if (s.freeHead) {
      Node* node = s.freeHead;
      s.freeHead = node->poolNext;
      node->poolNext = nullptr;
      return node;
    }
    Node* block = static_cast<Node*>(::operator new(sizeof(Node) * kBlockSize));
    for (size_t i = 0; i < kBlockSize; ++i) new (&block[i]) Node();
    ++s.blocks;
    // The first node goes out at once; the rest are handed out from the
    // block's end backwards.
    block[1].poolNext = nullptr;
    for (size_t i = 2; i < kBlockSize; ++i) block[i].poolNext = &block[i - 1];
    s.freeHead = &block[kBlockSize - 1];
    block[0].poolNext = nullptr;
    return &block[0];
  }

  static void Release(Node* node) {
    State& s = state();
    node->poolNext = s.freeHead;
    s.freeHead = node;
  }

  // How many blocks the pool has carved so far.
  static size_t BlockCount() { return state().blocks; }

 private:
  static_assert(std::is_trivially_destructible_v<Node>,
                "pooled nodes are dropped without a destructor call");
  struct State {
    Node* freeHead = nullptr;
    size_t blocks = 0;
  };
  // A function-local static, so the pool exists before any static list uses it.
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace namorex
