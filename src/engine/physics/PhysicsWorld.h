// Knows every enabled collider and body, runs the step, and tells listeners which contacts began, last and ended.
// The first of them to be enabled makes it. All goes in the order of enabling, so a replay gives the same result.
#pragma once

#include <map>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Simulation.h"

namespace engine {

class PhysicsWorld {
public:
    PhysicsId Add(Collider& collider);
    PhysicsId Add(Rigidbody& body);
    void Remove(PhysicsId id);

    std::map<PhysicsId, PlacedShape>& Shapes() { return shapes; }
    void Step();

private:
    using Callback = void (ContactListener::*)(Collider&);

    // The pairs of this step and of the one before, both sorted.
    struct Contacts {
        std::vector<Simulation::Pair> now;
        std::vector<Simulation::Pair> before;

        void BeginStep();
        void Sort();
    };

    void RefreshShapes();
    void FindOverlaps();
    void ReportContacts();
    void Report(Simulation::Pair pair, Callback callback);

    PhysicsId lastId = 0;
    std::map<PhysicsId, PlacedShape> shapes;
    std::map<PhysicsId, Ref<Rigidbody>> bodies;
    // Only while there is something to simulate.
    std::optional<Simulation> simulation;
    Contacts collisions;
    Contacts overlaps;
};

}  // namespace engine
