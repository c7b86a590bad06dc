#pragma once
// Counts the C++ allocations a test program makes while `test::g_counting` is set, by replacing the global
// allocation operators for the whole program: include it in exactly one source file of a test program. The
// address sanitizer replaces these operators itself, so under it nothing is counted and the tests that count skip
// (check `test::kCountingAllocations`).
//
//     test::g_allocations = 0;
//     test::g_counting = true;
//     mixer.Render(block, 512);
//     test::g_counting = false;
//     EXPECT_EQ(test::g_allocations.load(), 0);

#include <atomic>
#include <cstdlib>
#include <new>

namespace test {
inline std::atomic<bool> g_counting{false};
inline std::atomic<int> g_allocations{0};
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCountingAllocations = false;
#else
inline constexpr bool kCountingAllocations = true;
#endif
}  // namespace test

#if !defined(__SANITIZE_ADDRESS__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (test::g_counting) ++test::g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#endif
