/*
 * Maps keys to names and back through one table indexed by enumerator value. A compile-time check
 * proves that entry i holds the key of value i, so KeyName can index directly, while KeyFromName
 * scans the same entries and cannot disagree with it.
 */
#include "engine/input/Key.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using NamedKey = std::pair<Key, std::string_view>;

// clang-format off
// In enumerator order; the check below keeps the table and the enum in step.
constexpr std::array<NamedKey, kKeyCount> kKeyNames{{
    {Key::None, "None"},
    {Key::A, "A"}, {Key::B, "B"}, {Key::C, "C"}, {Key::D, "D"}, {Key::E, "E"}, {Key::F, "F"}, {Key::G, "G"},
    {Key::H, "H"}, {Key::I, "I"}, {Key::J, "J"}, {Key::K, "K"}, {Key::L, "L"}, {Key::M, "M"}, {Key::N, "N"},
    {Key::O, "O"}, {Key::P, "P"}, {Key::Q, "Q"}, {Key::R, "R"}, {Key::S, "S"}, {Key::T, "T"}, {Key::U, "U"},
    {Key::V, "V"}, {Key::W, "W"}, {Key::X, "X"}, {Key::Y, "Y"}, {Key::Z, "Z"},
    {Key::Digit0, "Digit0"}, {Key::Digit1, "Digit1"}, {Key::Digit2, "Digit2"}, {Key::Digit3, "Digit3"},
    {Key::Digit4, "Digit4"}, {Key::Digit5, "Digit5"}, {Key::Digit6, "Digit6"}, {Key::Digit7, "Digit7"},
    {Key::Digit8, "Digit8"}, {Key::Digit9, "Digit9"},
    {Key::Keypad0, "Keypad0"}, {Key::Keypad1, "Keypad1"}, {Key::Keypad2, "Keypad2"}, {Key::Keypad3, "Keypad3"},
    {Key::Keypad4, "Keypad4"}, {Key::Keypad5, "Keypad5"}, {Key::Keypad6, "Keypad6"}, {Key::Keypad7, "Keypad7"},
    {Key::Keypad8, "Keypad8"}, {Key::Keypad9, "Keypad9"},
    {Key::Up, "Up"}, {Key::Down, "Down"}, {Key::Left, "Left"}, {Key::Right, "Right"},
    {Key::Space, "Space"}, {Key::Return, "Return"}, {Key::Escape, "Escape"}, {Key::Tab, "Tab"},
    {Key::Backspace, "Backspace"}, {Key::Delete, "Delete"},
    {Key::LeftShift, "LeftShift"}, {Key::RightShift, "RightShift"}, {Key::LeftControl, "LeftControl"},
    {Key::RightControl, "RightControl"}, {Key::LeftAlt, "LeftAlt"}, {Key::RightAlt, "RightAlt"},
    {Key::F1, "F1"}, {Key::F2, "F2"}, {Key::F3, "F3"}, {Key::F4, "F4"}, {Key::F5, "F5"}, {Key::F6, "F6"},
    {Key::F7, "F7"}, {Key::F8, "F8"}, {Key::F9, "F9"}, {Key::F10, "F10"}, {Key::F11, "F11"}, {Key::F12, "F12"},
}};
// clang-format on

constexpr bool TableFollowsTheEnum() {
    for (int i = 0; i < kKeyCount; ++i) {
        // The array size is fixed, so a forgotten row shifts the later ones and leaves an empty
        // name at the end. Without the row for B, for example, C (value 3) lands at index 2 and
        // the build stops.
        if (static_cast<int>(kKeyNames[i].first) != i || kKeyNames[i].second.empty()) return false;
    }
    return true;
}
static_assert(TableFollowsTheEnum(), "kKeyNames must list every Key once, in enumerator order");

}  // namespace

// The view refers to a string literal in the table, so it stays valid for the whole run.
std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    // A cast can put any int into a Key; Key::Count and values outside the table give an empty
    // view instead of an out-of-range read.
    if (index < 0 || index >= kKeyCount) return {};
    return kKeyNames[index].second;
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 1; i < kKeyCount; ++i) {  // from 1: "None" names no key
        // An empty `name` finds nothing, because the check above rules out empty names in the
        // table.
        if (kKeyNames[i].second == name) return kKeyNames[i].first;
    }
    return std::nullopt;
}

}  // namespace engine
