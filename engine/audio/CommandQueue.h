#pragma once
// A lock-free queue of fixed capacity for one producer thread and one consumer thread: Push never blocks (it
// refuses when full) and neither side allocates. The mixer's commands travel in one.

#include "engine/core/Assert.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

template <typename T, size_t Capacity>
class CommandQueue {
    static_assert((Capacity & (Capacity - 1)) == 0, "the capacity of a CommandQueue is a power of two");

public:
    /// Producer side. False (and nothing queued) when the queue is full.
    bool Push(const T& item) {
        const size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_head.load(std::memory_order_acquire) >= Capacity) return false;
        m_items[tail & (Capacity - 1)] = item;
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    /// Consumer side. False when empty.
    bool Pop(T& item) {
        const size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire)) return false;
        item = m_items[head & (Capacity - 1)];
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<T, Capacity> m_items{};
    // Counters that only grow; their difference is the fill. On their own cache lines, as each side writes one.
    alignas(64) std::atomic<size_t> m_head{0};
    alignas(64) std::atomic<size_t> m_tail{0};
};

}  // namespace engine
