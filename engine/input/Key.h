#pragma once
// The keyboard keys the game and its debug keys read, and their names as recordings write them.

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Up, Down, Left, Right,
    Space, Return, Escape, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count  // not a key: the number of values above
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// The key's name as written in recordings, the same as its enumerator ("A", "Digit1", "Up", "Space").
std::string_view KeyName(Key key);
/// The key named `name` (exact, case-sensitive); nullopt for an unknown name and for "None".
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
