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

    Lifespan();
    ~Lifespan();
    Lifespan(const Lifespan&) = delete;
    Lifespan& operator=(const Lifespan&) = delete;

    Watch Current() const { return {slot, generations[slot]}; }
    // Ends the present span and begins the next.
    void Renew();

private:
    // These outlive every application, so that a watch from one can never match a span of the next. Main thread only.
    static constinit inline std::vector<std::uint32_t> generations;
    static constinit inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot;
};

}  // namespace engine
