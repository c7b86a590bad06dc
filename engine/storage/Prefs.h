#pragma once
// The facade the game reads and writes its saved state through: Prefs::GetInt("PLAYER_LEVEL", 1),
// Prefs::SetString("OUTFIT", "Knight"), Prefs::Save(). Every call goes to the store installed with Use: the app
// installs the file store, tests an in-memory one. Calling it with no store installed is a programmer error.

#include <string>
#include <string_view>

namespace engine {

class KeyValueStore;

class Prefs {
public:
    /// Sends every call to `store` from now on; nullptr uninstalls. Not owned: a store uninstalls itself when
    /// it is destroyed.
    static void Use(KeyValueStore* store) { s_store = store; }
    /// The store installed with Use; nullptr when there is none.
    static KeyValueStore* installed() { return s_store; }

    /// The integer under `key`; `defaultValue` when absent or of the other type.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    /// The string under `key`; `defaultValue` when absent or of the other type.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Makes every write so far durable; false (with an error line) when the file could not be written.
    static bool Save();

private:
    static KeyValueStore& Store();
    static inline KeyValueStore* s_store = nullptr;
};

}  // namespace engine
