// The scenes, by name and build index. One is loaded at a time, and a change happens only at the end of a frame: the
// old scene is destroyed, the new one is built and wired, and then its callbacks run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scenes {
public:
    // The progress of a load that is ready and only waits to be let in.
    static constexpr float kReady = 0.9f;

    // Build indexes count from 0, in the order of these calls.
    static void Add(std::string name, std::function<void()> build);
    static int Count();
    static std::optional<int> IndexOf(std::string_view name);
    // Empty for an index that no scene has.
    static std::string_view NameOf(int index);

    // -1 before the first scene.
    static int ActiveIndex();
    static std::string_view ActiveName() { return NameOf(ActiveIndex()); }

    // The last request of a frame holds. An unknown scene is an error in the log, and false.
    static bool Load(int index);
    static bool Load(std::string_view name);
    // Prepares the scene over the next frames, and holds it back until AllowActivation.
    static bool LoadHeldBack(int index);
    static void AllowActivation();
    // From 0 to kReady while a load is pending; 1 when none is.
    static float LoadProgress();

private:
    friend class World;

    struct Entry {
        std::string name;
        std::function<void()> build;
    };
    struct Request {
        int index;
        bool heldBack;
        float progress = 0;
    };

    static bool Ask(Request request);
    void ApplyRequest();

    std::vector<Entry> entries;
    int active = -1;
    std::optional<Request> pending;
};

}  // namespace engine
