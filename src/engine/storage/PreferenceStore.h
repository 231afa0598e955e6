// Texts and whole numbers by key, kept as one flat JSON object in `preferences.json`.
// However a flush ends, even by a power cut, the folder holds the old values or the new ones and never a mixture.
// A file that cannot be read is set aside, never overwritten, and the previous good file takes its place.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    enum class FlushStep { Create, Write, Sync, KeepPrevious, Replace, SyncFolder };

    // Runs before each step of a flush, so that a test can fail the step by throwing std::system_error.
    std::function<void(FlushStep)> beforeFlushStep;

    // Until it is opened, a store lives in memory only.
    PreferenceStore();
    ~PreferenceStore();

    // Creates the folder if need be, locks it for the life of the store, and reads it. Throws std::runtime_error,
    // with a line fit for the player, when the folder cannot be used or another game holds it.
    void Open(const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const;
    // None when the key is absent or holds another kind of value.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Whether the values are now on disk. A failure is logged, and the next flush tries again.
    bool Flush();

private:
    struct State;

    void ReplaceFile();

    std::unique_ptr<State> state;
};

}  // namespace engine
