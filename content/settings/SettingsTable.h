#pragma once
// One table of the settings file, as a subsystem describes it: each call names a key, the field it fills and the
// values it accepts. The loader runs the same description to read a file (checking every value) and to write the
// settings out, so a subsystem states each key once, in its own Describe.
//
//   void Describe(SettingsTable& table, ArenaSettings& s) {
//       table.Float("bridgeTiltMax", s.bridgeTiltMax, 0.0f, 45.0f);      // degrees
//       table.Int("boxesPerArena", s.boxesPerArena, 0, 8);
//       table.Bool("showGizmos", s.showGizmos);
//       table.String("theme", s.theme, {"DAY", "NIGHT"});                // one of these
//       table.Vector3("cameraOffset", s.cameraOffset, -20.0f, 20.0f);    // each component in range
//   }
//
// A key is the name of the field it fills (the component field it ends up in), so a setting has one name in the
// code, the file and the messages. Ranges are inclusive. A key the file leaves out keeps the field's default; the
// content tests check that the defaults are the shipped file's values.

#include "engine/core/Math.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace content {

class SettingsTable {
public:
    virtual ~SettingsTable() = default;

    /// A whole number in [min, max].
    virtual void Int(std::string_view key, int& field, int min, int max) = 0;
    /// A number in [min, max]; a whole number in the file reads as a float.
    virtual void Float(std::string_view key, float& field, float min, float max) = 0;
    /// true or false.
    virtual void Bool(std::string_view key, bool& field) = 0;
    /// Any text.
    void String(std::string_view key, std::string& field) { Text(key, field, {}); }
    /// Exactly one of `allowed` (case-sensitive).
    void String(std::string_view key, std::string& field, std::span<const std::string_view> allowed) {
        Text(key, field, allowed);
    }
    void String(std::string_view key, std::string& field, std::initializer_list<std::string_view> allowed) {
        Text(key, field, std::span(allowed.begin(), allowed.size()));
    }
    /// Two numbers, `[x, y]`, each in [min, max].
    virtual void Vector2(std::string_view key, engine::Vector2& field, float min, float max) = 0;
    /// Three numbers, `[x, y, z]`, each in [min, max].
    virtual void Vector3(std::string_view key, engine::Vector3& field, float min, float max) = 0;

protected:
    /// Text; when `allowed` is not empty, one of its entries.
    virtual void Text(std::string_view key, std::string& field, std::span<const std::string_view> allowed) = 0;
};

}  // namespace content
