#pragma once
// ArrayHelper: shuffle, pick at random and log for arrays (std::array, std::vector, or any std::span), each
// drawing from a new ClockRandom. A component class by heritage; only its static operations are used.

#include "engine/core/Component.h"
#include "utility/core/ClockRandom.h"
#include "utility/extensions/ShuffleListExtensions.h"

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace PlovanLibrary::Helpers {

class ArrayHelper : public engine::Component {
public:
    /// Shuffles in place (Fisher-Yates from the end, one new ClockRandom) and returns the same array.
    template <class T>
    static std::span<T> Shuffle(std::span<T> array) {
        PlovanLibrary::Core::ClockRandom rng = PlovanLibrary::Core::ClockRandom::Create();
        for (size_t i = array.size(); i-- > 1;) {
            const auto k = static_cast<size_t>(rng.Next(static_cast<int>(i + 1)));
            std::swap(array[i], array[k]);
        }
        return array;
    }
    template <class T, size_t N>
    static std::array<T, N>& Shuffle(std::array<T, N>& array) {
        Shuffle(std::span<T>(array));
        return array;
    }
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& array) {
        Shuffle(std::span<T>(array));
        return array;
    }

    /// A copy of the element at a random index drawn from a new ClockRandom. Throws std::out_of_range when empty.
    template <class T>
    static std::remove_cv_t<T> GetRandom(std::span<T> array) {
        // Not a check the callers rely on: an index into an empty array fails as such, not as undefined behaviour.
        if (array.empty()) throw std::out_of_range("ArrayHelper::GetRandom: the array is empty");
        PlovanLibrary::Core::ClockRandom rng = PlovanLibrary::Core::ClockRandom::Create();
        return array[static_cast<size_t>(rng.Next(static_cast<int>(array.size())))];
    }
    template <class T, size_t N>
    static T GetRandom(const std::array<T, N>& array) {
        return GetRandom(std::span<const T>(array));
    }
    template <class T>
    static T GetRandom(const std::vector<T>& array) {
        return GetRandom(std::span<const T>(array));
    }

    /// Logs (info) "[a, b, c]", as ShuffleListExtensions::Print.
    template <std::ranges::input_range R>
    static void Print(const R& array) {
        ShuffleListExtensions::Print(array);
    }
};

}  // namespace PlovanLibrary::Helpers
