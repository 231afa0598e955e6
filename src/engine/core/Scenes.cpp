/*
 * Keeps the list of scenes and at most one pending request in a shared instance. Loading only
 * records the request; ApplyRequest later carries it out by destroying the old scene and building
 * the new one.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/SceneGraph.h"

namespace engine {

void Scenes::Add(std::string name, std::function<void()> build) {
    Shared<Scenes>().entries.push_back({std::move(name), std::move(build)});
}

int Scenes::Count() {
    return static_cast<int>(Shared<Scenes>().entries.size());
}

std::optional<int> Scenes::IndexOf(std::string_view name) {
    const auto& entries = Shared<Scenes>().entries;
    // When two scenes share a name, the one added first is found.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

std::string_view Scenes::NameOf(int index) {
    return index >= 0 && index < Count() ? Shared<Scenes>().entries[index].name : std::string_view();
}

int Scenes::ActiveIndex() {
    return Shared<Scenes>().active;
}

bool Scenes::Load(int index) {
    return Ask({.index = index, .heldBack = false});
}

bool Scenes::Load(std::string_view name) {
    const std::optional<int> index = IndexOf(name);
    if (!index) {
        Log::Error("There is no scene named \"{}\"", name);
    }
    return index && Load(*index);
}

bool Scenes::LoadHeldBack(int index) {
    return Ask({.index = index, .heldBack = true});
}

bool Scenes::Ask(Request request) {
    if (request.index < 0 || request.index >= Count()) {
        Log::Error("There is no scene with build index {}", request.index);
        return false;
    }
    // Replaces an earlier request whole, with its progress and whether it was held back.
    Shared<Scenes>().pending = request;
    return true;
}

void Scenes::AllowActivation() {
    if (auto& pending = Shared<Scenes>().pending) {
        pending->heldBack = false;
    }
}

float Scenes::LoadProgress() {
    const auto& pending = Shared<Scenes>().pending;
    return pending ? pending->progress : 1.0f;
}

void Scenes::ApplyRequest() {
    if (!pending) {
        return;
    }
    if (pending->heldBack) {
        // Scenes are code and their data is read at start-up, so there is nothing left to fetch.
        pending->progress = kReady;
        return;
    }
    // Cleared before any callback or build code runs, so a load they ask for stays pending for the
    // next call.
    const int index = std::exchange(pending, std::nullopt)->index;
    auto& graph = Shared<SceneGraph>();
    graph.DoomScene();
    graph.DestroyDoomed();
    // Set between the two scenes: the old one's destroy callbacks still see the old index, and the
    // build sees the new.
    active = index;
    {
        const BuildScope scope;
        entries[index].build();
    }
    // The new scene's first callbacks ran as the scope closed and may already have destroyed
    // something.
    graph.DestroyDoomed();
}

}  // namespace engine
