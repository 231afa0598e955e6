// A stretch of time that others can watch without owning anything: an object's life, a component's time enabled.
// A watch is a slot and a generation. It stays safe to ask for ever, and never reads as alive again once it has ended.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Lifespan {
public:
    class Watch {
    public:
        Watch() = default;

        bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
        friend bool operator==(Watch, Watch) = default;

    private:
        friend Lifespan;
        Watch(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
    };

    Lifespan() = default;
    ~Lifespan();
    Lifespan(const Lifespan&) = delete;
    Lifespan& operator=(const Lifespan&) = delete;

    Watch Current() const {
        if (slot == kNoSlot) {
            TakeSlot();
        }
        return {slot, generations[slot]};
    }
    // Ends the present span and begins the next.
    void Renew() {
        if (slot != kNoSlot) {
            EndInTable();
        }
    }

private:
    // A span takes its place in the table only once somebody watches it. Most are never watched, so the table stays
    // small, and a frame's checks touch fewer of its cache lines.
    static constexpr std::uint32_t kNoSlot = UINT32_MAX;

    void TakeSlot() const;
    void EndInTable();

    // These outlive every application, so that a watch from one can never match a span of the next. Main thread only.
    static constinit inline std::vector<std::uint32_t> generations;
    static constinit inline std::vector<std::uint32_t> freeSlots;

    mutable std::uint32_t slot = kNoSlot;
};

}  // namespace engine
