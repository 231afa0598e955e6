/*
 * Forwards static calls to the shared PreferenceStore, and turns its empty results into the
 * caller's fallback.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Shared.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

bool Preferences::HasKey(std::string_view key) {
    return Shared<PreferenceStore>().HasKey(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // The fallback also covers a value of another kind: a key holding the text "5" gives the
    // fallback here, not 5.
    return Shared<PreferenceStore>().FindInt(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback is copied into a string, so the result does not depend on the caller's view.
    return Shared<PreferenceStore>().FindString(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Shared<PreferenceStore>().SetInt(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Shared<PreferenceStore>().SetString(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    Shared<PreferenceStore>().DeleteKey(key);
}

bool Preferences::Flush() {
    return Shared<PreferenceStore>().Flush();
}

}  // namespace engine
