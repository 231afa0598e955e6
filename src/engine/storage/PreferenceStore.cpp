/*
 * Holds the values as a JSON object in memory and writes them out whole when a flush finds them
 * changed. Open prepares a separate state, takes the lock and loads the current file or else the
 * previous one, and only then swaps the state in. A flush writes a new file beside the current
 * one, keeps the current one as the previous, and renames the new one into place. The order of
 * those steps is what lets a broken flush leave a complete file behind.
 */
#include "engine/storage/PreferenceStore.h"

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kCurrentFile = "preferences.json";
constexpr const char* kPreviousFile = "preferences.json.previous";
constexpr const char* kNewFile = "preferences.json.new";
// Locked in place of the preferences file, because a flush replaces that one and a lock would stay
// with the old file.
constexpr const char* kLockFile = "preferences.lock";

// An open file or folder. Every failure is thrown, with the path in its message.
class Descriptor {
public:
    Descriptor(fs::path where, int flags)
        : path(std::move(where)), number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        // When this throws, the destructor does not run, so a failed open closes nothing.
        Check(number >= 0);
    }
    ~Descriptor() { close(number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            // A write may take only part: of 100 bytes, 60 may go and 40 remain for the next
            // round. An interrupted call returns -1, removes nothing and is tried again.
            Check(written >= 0 || errno == EINTR);
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
    }

    // Some file systems have no notion of syncing a folder.
    void Sync() const { Check(fsync(number) == 0 || errno == EINVAL); }

    // The system lifts the lock when the process ends, however it ends.
    bool TryLock() const {
        const bool locked = flock(number, LOCK_EX | LOCK_NB) == 0;
        // Being held elsewhere is an ordinary answer, false; other failures throw.
        Check(locked || errno == EWOULDBLOCK);
        return locked;
    }

private:
    void Check(bool succeeded) const {
        if (!succeeded) {
            // The error number is read first, since later calls may change it.
            const std::error_code error(errno, std::generic_category());
            throw std::system_error(error, path.string());
        }
    }

    // Must stay declared before `number`, whose initializer opens this path.
    fs::path path;
    int number;
};

// Takes the first free number, so with `.damaged-1` present the file becomes `.damaged-2` and the
// earlier one is kept.
fs::path SetAside(const fs::path& file) {
    for (int count = 1;; ++count) {
        fs::path aside = fmt::format("{}.damaged-{}", file.string(), count);
        if (!fs::exists(aside)) {
            fs::rename(file, aside);
            return aside;
        }
    }
}

// None when the file is absent or damaged. A file that may be sound but cannot be opened stops the start instead.
std::optional<Json> ReadValues(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    std::ifstream stream(file);
    if (!stream) {
        throw std::system_error(errno, std::generic_category(), file.string());
    }
    // With exceptions off, bad JSON yields a discarded value, which is not an object and so counts
    // as damaged below. A nested array or object counts as damaged too.
    Json values = Json::parse(stream, nullptr, false);
    if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) {
        return values;
    }
    Log::Error("{} is damaged; it is kept as {}.", file.string(), SetAside(file).filename().string());
    return std::nullopt;
}

// The current file keeps its own name throughout.
void KeepAsPrevious(const fs::path& current, const fs::path& previous) {
    if (!fs::exists(current)) {
        return;
    }
    // A hard link cannot be made over an existing name.
    fs::remove(previous);
    std::error_code noLinksHere;
    // Both names now share one file. The later rename gives the current name to the new file and
    // leaves the old contents under the previous name.
    fs::create_hard_link(current, previous, noLinksHere);
    if (noLinksHere) {
        fs::copy_file(current, previous);
    }
}

}  // namespace

struct PreferenceStore::State {
    fs::path folder;
    std::optional<Descriptor> lock;
    Json values = Json::object();
    bool changed = false;

    void Set(std::string_view key, Json value) {
        // A new key starts as null, which differs from any number or text, so it counts as a
        // change. Storing an equal value again does not.
        Json& stored = values[key];
        changed = changed || stored != value;
        stored = std::move(value);
    }

    void Load() {
        if (std::optional<Json> current = ReadValues(folder / kCurrentFile)) {
            values = std::move(*current);
        } else if (std::optional<Json> previous = ReadValues(folder / kPreviousFile)) {
            Log::Warning("The preferences are taken from {}.", (folder / kPreviousFile).string());
            values = std::move(*previous);
            // Makes the next flush write a current file again, even if the game sets nothing.
            changed = true;
        }
    }
};

PreferenceStore::PreferenceStore() : state(std::make_unique<State>()) {}

PreferenceStore::~PreferenceStore() = default;

// If anything throws, the store keeps the state it had. On success the new state replaces it,
// along with values set before.
void PreferenceStore::Open(const fs::path& folder) {
    auto opened = std::make_unique<State>();
    opened->folder = folder;
    try {
        fs::create_directories(folder);
        // The exception for a held lock is a plain runtime_error, so the handler for system_error
        // below lets it pass with its own message.
        if (!opened->lock.emplace(folder / kLockFile, O_RDWR | O_CREAT).TryLock()) {
            throw std::runtime_error(fmt::format("Another game is already using the data folder {}.", folder.string()));
        }
        opened->Load();
    } catch (const std::system_error& failure) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be used: {}.", folder.string(), failure.code().message()));
    }
    state = std::move(opened);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return state->values.contains(key);
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    const auto value = state->values.find(key);
    if (value == state->values.end() || !value->is_number_integer()) {
        return std::nullopt;
    }
    return value->get<int>();
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    const auto value = state->values.find(key);
    if (value == state->values.end() || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    state->Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    state->Set(key, value);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // Deleting an absent key erases nothing and so causes no write.
    if (state->values.erase(key) != 0) {
        state->changed = true;
    }
}

bool PreferenceStore::Flush() {
    // Without a lock no folder has been opened, so there is nothing to write to.
    if (!state->changed || !state->lock) {
        return true;
    }
    try {
        ReplaceFile();
        // Reached only when all steps succeeded; after a failure the mark stays and the next flush
        // writes everything again.
        state->changed = false;
    } catch (const std::system_error& failure) {
        Log::Error("The preferences could not be stored: {}", failure.what());
    }
    return !state->changed;
}

void PreferenceStore::ReplaceFile() {
    const fs::path& folder = state->folder;
    const auto begin = [this](FlushStep step) {
        if (beforeFlushStep) {
            beforeFlushStep(step);
        }
    };

    begin(FlushStep::Create);
    // Clears whatever an interrupted flush left under this name.
    const Descriptor file(folder / kNewFile, O_WRONLY | O_CREAT | O_TRUNC);
    begin(FlushStep::Write);
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw an
    // exception that Flush does not catch.
    file.Write(state->values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    begin(FlushStep::Sync);
    // The contents must be on disk before the rename, or a power cut could leave the current name
    // on an incomplete file.
    file.Sync();
    begin(FlushStep::KeepPrevious);
    KeepAsPrevious(folder / kCurrentFile, folder / kPreviousFile);
    begin(FlushStep::Replace);
    fs::rename(folder / kNewFile, folder / kCurrentFile);
    begin(FlushStep::SyncFolder);
    // Makes the rename itself last through a power cut. If this fails, Flush returns false
    // although the new file is already in place.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace engine
