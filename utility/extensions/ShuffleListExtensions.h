#pragma once
// ShuffleListExtensions: shuffle, pick and remove at random, and log, for lists and arrays.
//
// A list is a std::vector<T> (it can grow and shrink); an array is a fixed-length sequence: a std::array<T, N>, or
// any contiguous storage viewed as a std::span<T> (a vector used as an array: `Shuffle(std::span(items))`).
// Operations that make "a new array" return a std::vector<T>. The two shuffles differ on purpose (a list is
// shuffled from the end, an array from the front) and draw from a new ClockRandom each; RandomItem and
// RemoveRandom draw from the engine's generator.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "utility/core/ClockRandom.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ShuffleListExtensions {

namespace detail {

inline constexpr const char* kEmptySelect = "Cannot select a random item from an empty list";
inline constexpr const char* kEmptyRemove = "Cannot remove a random item from an empty list";

inline int RandomIndex(size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

}  // namespace detail

/// Shuffles in place (Fisher-Yates from the end, one new ClockRandom).
template <class T>
void Shuffle(std::vector<T>& list) {
    PlovanLibrary::Core::ClockRandom rng = PlovanLibrary::Core::ClockRandom::Create();
    int n = static_cast<int>(list.size());
    while (n > 1) {
        const int k = rng.Next(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}

/// Shuffles in place (Fisher-Yates from the front with real draws, one new ClockRandom).
template <class T>
void Shuffle(std::span<T> arr) {
    PlovanLibrary::Core::ClockRandom rng = PlovanLibrary::Core::ClockRandom::Create();
    const size_t length = arr.size();
    for (size_t i = 0; i < length; ++i) {
        size_t r = i + static_cast<size_t>(rng.NextDouble() * static_cast<double>(length - i));
        if (r >= length) r = length - 1;  // a draw of [0, 1) never gets here; the guard keeps rounding honest
        std::swap(arr[r], arr[i]);
    }
}
template <class T, size_t N>
void Shuffle(std::array<T, N>& arr) {
    Shuffle(std::span<T>(arr));
}

/// A copy of the element at a uniform random index. Throws std::out_of_range when the list is empty.
template <class T>
T RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range(detail::kEmptySelect);
    return list[static_cast<size_t>(detail::RandomIndex(list.size()))];
}
template <class T>
std::remove_cv_t<T> RandomItem(std::span<T> arr) {
    if (arr.empty()) throw std::out_of_range(detail::kEmptySelect);
    return arr[static_cast<size_t>(detail::RandomIndex(arr.size()))];
}
template <class T, size_t N>
T RandomItem(const std::array<T, N>& arr) {
    return RandomItem(std::span<const T>(arr));
}

/// Removes the element at a uniform random index and returns it. Throws std::out_of_range when the list is empty.
template <class T>
T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range(detail::kEmptyRemove);
    const auto index = static_cast<ptrdiff_t>(detail::RandomIndex(list.size()));
    T removed = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return removed;
}

/// A new array without the element at `index`, the others in their order. Throws std::out_of_range for an index
/// outside the array.
template <class T>
std::vector<std::remove_cv_t<T>> RemoveAt(std::span<T> source, int index) {
    // Not a check the callers rely on: a bad index fails as such, not as undefined behaviour.
    if (index < 0 || static_cast<size_t>(index) >= source.size())
        throw std::out_of_range(fmt::format("RemoveAt: index {} out of range ({} elements)", index, source.size()));
    std::vector<std::remove_cv_t<T>> rest;
    rest.reserve(source.size() - 1);
    for (size_t i = 0; i < source.size(); ++i)
        if (i != static_cast<size_t>(index)) rest.push_back(source[i]);
    return rest;
}
template <class T, size_t N>
std::vector<T> RemoveAt(const std::array<T, N>& source, int index) {
    return RemoveAt(std::span<const T>(source), index);
}

/// The other elements as a new array, and the one removed at a uniform random index. Throws std::out_of_range
/// when the array is empty.
template <class T>
std::pair<std::vector<std::remove_cv_t<T>>, std::remove_cv_t<T>> RemoveRandom(std::span<T> arr) {
    if (arr.empty()) throw std::out_of_range(detail::kEmptyRemove);
    const int index = detail::RandomIndex(arr.size());
    return {RemoveAt(arr, index), arr[static_cast<size_t>(index)]};
}
template <class T, size_t N>
std::pair<std::vector<T>, T> RemoveRandom(const std::array<T, N>& arr) {
    return RemoveRandom(std::span<const T>(arr));
}

/// Logs (info) "[a, b, c]": the elements formatted as text, joined by ", ". Works for lists and arrays.
template <std::ranges::input_range R>
void Print(const R& items) {
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
        if (!first) joined += ", ";
        joined += fmt::format("{}", item);
        first = false;
    }
    engine::Log::Info("[{0}]", joined);
}

}  // namespace ShuffleListExtensions
