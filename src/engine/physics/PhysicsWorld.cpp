/*
 * Runs each physics step in a fixed order: bodies take in the moves asked of them, shapes are
 * placed, the simulation moves the bodies and lists what touches, trigger overlaps are sought at
 * the new poses, and listeners are told last. Contacts are kept as sorted pairs of ids, so
 * comparing this step's list with the one before shows what began and what ended.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Asking only the trigger's mask is enough, since SetMeeting keeps the masks of two layers in
// agreement.
bool Senses(const PlacedShape& trigger, const PlacedShape& other) {
    // The bodies are equal too when both are scenery.
    return trigger.body != other.body && trigger.Overlaps(other) &&
           Includes(Layers::MetBy(trigger.Layer()), other.Layer());
}

template <class Call>
void TellListeners(SceneObject& object, Call call) {
    // By index, because a listener may add components.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        if (auto* listener = dynamic_cast<ContactListener*>(&component); listener && component.IsRunning()) {
            Guard(&component, "contact", [&] { call(*listener); });
        }
    }
}

// Calls the listeners on the collider's own object, then those on its body's object. When both are
// one object the second round is left out, or each listener would hear twice.
template <class Callback>
void Tell(Collider& collider, Callback callback, Collider& other) {
    const auto call = [&](ContactListener& listener) { (listener.*callback)(other); };
    const Ref<Rigidbody> body = collider.AttachedBody();
    TellListeners(collider.GetObject(), call);
    if (body && &body->GetObject() != &collider.GetObject()) {
        TellListeners(body->GetObject(), call);
    }
}

}  // namespace

void PhysicsWorld::Contacts::BeginStep() {
    // The old list is reused as the new one, which keeps its memory from step to step.
    now.swap(before);
    now.clear();
}

// Puts the pairs in the order that the binary searches in ReportContacts need. Repeats must go
// too: two triggers that overlap each find the other, and the pair would be reported twice.
void PhysicsWorld::Contacts::Sort() {
    std::ranges::sort(now);
    now.erase(std::unique(now.begin(), now.end()), now.end());
}

PhysicsId PhysicsWorld::Add(Collider& collider) {
    return shapes.emplace(++lastId, collider).first->first;
}

PhysicsId PhysicsWorld::Add(Rigidbody& body) {
    return bodies.emplace(++lastId, body).first->first;
}

// Colliders and bodies draw their ids from one counter, so an id is in at most one of the maps and
// the other call does nothing.
void PhysicsWorld::Remove(PhysicsId id) {
    shapes.erase(id);
    bodies.erase(id);
}

void PhysicsWorld::Step() {
    collisions.BeginStep();
    overlaps.BeginStep();
    // The lists have moved on by now, so pairs from before a time without bodies are not taken for
    // old acquaintances later.
    if (bodies.empty()) {
        simulation.reset();
        return;
    }
    if (!simulation) {
        simulation.emplace();
    }
    for (const auto& [id, body] : bodies) {
        body->BeginStep();
    }
    RefreshShapes();
    simulation->Step(bodies, shapes, collisions.now);
    collisions.Sort();
    FindOverlaps();
    ReportContacts();
}

void PhysicsWorld::RefreshShapes() {
    for (auto& [id, shape] : shapes) {
        // Looked up again in each step, because the object may have a new parent or another body
        // since the last one.
        shape.body = shape.GetCollider().AttachedBody();
        shape.Refresh();
    }
}

void PhysicsWorld::FindOverlaps() {
    for (auto& [id, shape] : shapes) {
        // The step moves nothing but bodies, so scenery is still where RefreshShapes put it.
        if (shape.body) {
            shape.Refresh();
        }
    }
    for (const auto& [triggerId, trigger] : shapes) {
        if (!trigger.GetCollider().isTrigger) {
            continue;
        }
        for (const auto& [otherId, other] : shapes) {
            if (Senses(trigger, other)) {
                // The smaller id goes first, so that 7 with 3 and 3 with 7 make the same pair.
                overlaps.now.emplace_back(std::minmax(triggerId, otherId));
            }
        }
    }
    overlaps.Sort();
}

void PhysicsWorld::ReportContacts() {
    for (const Simulation::Pair& pair : collisions.now) {
        if (!std::ranges::binary_search(collisions.before, pair)) {
            Report(pair, &ContactListener::OnCollisionEnter);
        }
    }
    // Exits come first, so that whoever steps from one zone into the next is never in both.
    for (const Simulation::Pair& pair : overlaps.before) {
        if (!std::ranges::binary_search(overlaps.now, pair)) {
            Report(pair, &ContactListener::OnTriggerExit);
        }
    }
    for (const Simulation::Pair& pair : overlaps.now) {
        const bool known = std::ranges::binary_search(overlaps.before, pair);
        Report(pair, known ? &ContactListener::OnTriggerStay : &ContactListener::OnTriggerEnter);
    }
}

// A collider that an earlier listener has disabled is out of play, so that a coin cannot be collected twice.
void PhysicsWorld::Report(Simulation::Pair pair, Callback callback) {
    // Pairs hold ids and not pointers, so a collider removed since the list was made is simply not
    // found.
    const auto first = shapes.find(pair.first);
    const auto second = shapes.find(pair.second);
    if (first != shapes.end() && second != shapes.end()) {
        Collider& a = first->second.GetCollider();
        Collider& b = second->second.GetCollider();
        Tell(a, callback, b);
        Tell(b, callback, a);
    }
}

}  // namespace engine
