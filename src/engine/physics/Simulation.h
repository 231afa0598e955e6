// The solid side of physics. In each step the world says what exists, and the simulation keeps Bullet's bodies in
// line with that: one is made again only when its shapes, mass, layer or kind have changed.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/PlacedShape.h"

namespace engine {

class Simulation {
public:
    // Two colliders, the lower id first.
    using Pair = std::pair<PhysicsId, PhysicsId>;

    Simulation();
    ~Simulation();

    // Adds the pairs of solid colliders that touch afterwards to `touching`, some more than once.
    void Step(const std::map<PhysicsId, Ref<Rigidbody>>& bodies, const std::map<PhysicsId, PlacedShape>& shapes,
              std::vector<Pair>& touching);

private:
    struct Machinery;
    class Solid;

    void Describe(const std::map<PhysicsId, Ref<Rigidbody>>& bodies, const std::map<PhysicsId, PlacedShape>& shapes);
    Solid& SolidOf(PhysicsId id);
    void ListContacts(std::vector<Pair>& touching) const;

    std::unique_ptr<Machinery> machinery;
    // By the id of the body, or of the collider for scenery.
    std::map<PhysicsId, std::unique_ptr<Solid>> solids;
};

}  // namespace engine
