/*
 * Forwards the static calls to whichever store is installed, looked up anew on each call, so a
 * switch through Use takes effect at the next one. No data is cached here.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Assert.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

KeyValueStore& Prefs::Store() {
    HERO_ASSERT(s_store != nullptr,
                "Prefs used with no store installed: call engine::Prefs::Use(store) first (the app installs the "
                "file store from KeyValueStore::Open, tests one from KeyValueStore::OpenInMemory)");
    return *s_store;
}

int Prefs::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
// True for either type, so GetInt may still return its default for a key found here.
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Prefs::DeleteAll() { Store().DeleteAll(); }
// Also false when earlier writes were rolled back, even if this commit succeeds.
bool Prefs::Save() { return Store().Save(); }

}  // namespace engine
