/*
 * Runs the physics step in Bullet, with one Solid for each Rigidbody and one for each solid
 * collider that is scenery. Every step describes anew what should exist, drops the solids that
 * were not described, and rebuilds those whose build has changed. After Bullet's step the dynamic
 * bodies take back their velocities and poses, and the touching pairs are read from Bullet's
 * contact manifolds. Solids live on between steps, so Bullet can carry its contacts over.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// Bullet takes a mass of zero for a body that cannot move, so a dynamic one must stay above it.
constexpr float kSmallestMass = 1e-4f;

// One solid collider, placed relative to its body.
struct Part {
    PhysicsId id = 0;
    std::shared_ptr<btConvexShape> shape;
    Pose offset;

    // The offset is worked out from world poses, so it wavers in its last digits.
    bool operator==(const Part& other) const {
        // Exact comparison would rebuild the body again and again. The dot product is taken
        // without its sign because a quaternion and its negative are the same rotation.
        return id == other.id && shape == other.shape &&
               glm::distance(offset.position, other.offset.position) < 1e-3f &&
               std::abs(glm::dot(offset.rotation, other.offset.rotation)) > 0.99999f;
    }
};

// What cannot be changed on one of Bullet's bodies while it is in the world.
struct Build {
    enum class Kind { Scenery, Kinematic, Dynamic };

    Kind kind = Kind::Scenery;
    float mass = 0;
    int layer = 0;
    LayerMask meets = 0;
    std::vector<Part> parts;

    bool operator==(const Build&) const = default;
};

// Two things that nothing can push have nothing to work out.
struct PairFilter final : btOverlapFilterCallback {
    // Stands in for Bullet's own group test. One direction is enough, because two layers always
    // agree on whether they meet.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto fixed = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && !(fixed(a) && fixed(b));
    }
};

float DampingOf(float drag) {
    // Bullet keeps the share (1 - damping)^t of the speed after t seconds, which makes this
    // e^(-drag * t). A drag of 1 gives a damping of about 0.632 and leaves 0.368 of the speed
    // after one second.
    return 1 - std::exp(-drag);
}

}  // namespace

// The world points to the members before it, so it must stay last: it is then built after them and
// destroyed before them.
struct Simulation::Machinery {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// One Bullet body, with what it should be in `wanted` and what it was made as in `built`. In each
// step Describe comes first, as it empties the list of parts, then AddPart for each collider,
// BeginStep, and EndStep after Bullet has run. It cannot be copied, because the Bullet body points
// back to it.
class Simulation::Solid {
public:
    explicit Solid(btDiscreteDynamicsWorld& world) : world(world) {}
    ~Solid() { Leave(); }
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    bool IsDescribed() const { return described; }
    PhysicsId PartAt(int index) const {
        // The clamp turns an index that names no part into a valid one: with three parts, -1
        // becomes 0 and 5 becomes 2. There must be at least one part, which holds for whatever has
        // touched something.
        return built.parts[std::clamp(index, 0, std::max(compound->getNumChildShapes() - 1, 0))].id;
    }

    void Describe(Ref<Rigidbody> owner, const btTransform& at) {
        described = true;
        body = owner;
        place = at;
        wanted.kind = !body ? Build::Kind::Scenery : body->isKinematic ? Build::Kind::Kinematic : Build::Kind::Dynamic;
        // Bullet expects no mass for anything it is not to move.
        wanted.mass = wanted.kind == Build::Kind::Dynamic ? std::max(body->mass, kSmallestMass) : 0;
        wanted.parts.clear();
    }

    void AddPart(PhysicsId id, const PlacedShape& shape) {
        // Bullet has one friction and one filter for a whole body, so the collider enabled first
        // decides the layer as well as the material.
        if (wanted.parts.empty()) {
            material = shape.GetCollider().material.value_or(PhysicsMaterial());
            wanted.layer = shape.Layer();
            wanted.meets = Layers::MetBy(wanted.layer);
        }
        // The collider's pose as seen from the body. With the body at x = 3 and the collider at x
        // = 5, neither turned, the offset is 2.
        wanted.parts.push_back({id, shape.Shape(), FromBullet(place.inverseTimes(shape.Place()))});
    }

    void BeginStep() {
        if (!rigid || wanted != built) {
            Rebuild();
        }
        // This writes the interpolation transform too, so a kinematic body must get its own
        // afterwards.
        rigid->setCenterOfMassTransform(place);
        rigid->setFriction(material.friction);
        rigid->setRestitution(material.bounciness);
        if (built.kind == Build::Kind::Kinematic) {
            // From this Bullet takes the speed with which the body pushes.
            rigid->setInterpolationWorldTransform(ToBullet(body->previous));
        } else if (built.kind == Build::Kind::Dynamic) {
            // Adding a body to the world gives it the world's gravity, so this has to come after
            // Rebuild.
            rigid->setGravity(ToBullet(body->useGravity ? Physics::kGravity : Vector3(0)));
            rigid->setDamping(DampingOf(body->drag), DampingOf(body->angularDrag));
            rigid->setAngularFactor(body->freezeRotation ? 0 : 1);
            rigid->setLinearVelocity(ToBullet(body->velocity));
            // The angular factor only stops new turning; speed that is already there would go on
            // turning the body.
            rigid->setAngularVelocity(ToBullet(body->freezeRotation ? Vector3(0) : body->angularVelocity));
        }
    }

    void EndStep() {
        // Unless the next step describes this solid again, it will be erased.
        described = false;
        if (built.kind == Build::Kind::Dynamic) {
            body->velocity = FromBullet(rigid->getLinearVelocity());
            body->angularVelocity = FromBullet(rigid->getAngularVelocity());
            body->EndStep(FromBullet(rigid->getWorldTransform()));
        }
    }

private:
    void Rebuild() {
        // The world holds a plain pointer to the old body, which must therefore leave before it is
        // replaced.
        Leave();
        built = wanted;
        compound = std::make_unique<btCompoundShape>(false);
        // The compound does not own its children. The shared pointers in `built` keep them alive,
        // even after a PlacedShape has moved on to a new shape.
        for (const Part& part : built.parts) {
            compound->addChildShape(ToBullet(part.offset), part.shape.get());
        }
        btVector3 inertia(0, 0, 0);
        compound->calculateLocalInertia(built.mass, inertia);
        rigid = std::make_unique<btRigidBody>(built.mass, nullptr, compound.get(), inertia);
        rigid->setUserPointer(this);
        rigid->setWorldTransform(place);
        if (built.kind == Build::Kind::Kinematic) {
            // Replaces the static flag that Bullet gives to a body without mass. It has to be set
            // before the body is added, when Bullet sorts it by kind.
            rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        if (body) {
            // A sleeping body would hang in the air once what it lay on is picked up.
            rigid->setActivationState(DISABLE_DEACTIVATION);
        }
        // Without parts both masks are empty, so the body still falls and moves but touches
        // nothing.
        world.addRigidBody(rigid.get(), built.parts.empty() ? 0 : MaskOf(built.layer),
                           built.parts.empty() ? 0 : built.meets);
    }

    void Leave() {
        if (rigid) {
            world.removeRigidBody(rigid.get());
        }
    }

    btDiscreteDynamicsWorld& world;
    bool described = false;
    Ref<Rigidbody> body;
    btTransform place = btTransform::getIdentity();
    PhysicsMaterial material;
    Build wanted;
    Build built;
    // Declared before `rigid`, which points to it and so is destroyed first.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
};

// Sets up the rules for contacts. The two callbacks are globals of Bullet, so they hold for every
// world in the process and can capture nothing.
Simulation::Simulation() : machinery(std::make_unique<Machinery>()) {
    // Bullet would multiply the two values, so that nothing could bounce on a dull floor.
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return std::max(a->getRestitution(), b->getRestitution());
    };
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) / 2;
    };
    machinery->world.getPairCache()->setOverlapFilterCallback(&machinery->filter);

    // A body that is walked into a wall is pushed out again quickly, and gains no speed from that.
    btContactSolverInfo& tuning = machinery->world.getSolverInfo();
    tuning.m_erp2 = 0.8f;
    // Bullet counts depth as a negative distance, so a limit of 0 sends every penetration through
    // the split impulse, which shifts a body without adding to its speed.
    tuning.m_splitImpulsePenetrationThreshold = 0;
    // This much depth is left alone, so a resting body keeps its contact and does not flicker in
    // and out of it.
    tuning.m_linearSlop = 0.002f;
    // Slower impacts do not bounce, which lets a bouncy body come to rest.
    tuning.m_restitutionVelocityThreshold = 1;
}

Simulation::~Simulation() = default;

void Simulation::Step(const std::map<PhysicsId, Ref<Rigidbody>>& bodies, const std::map<PhysicsId, PlacedShape>& shapes,
                      std::vector<Pair>& touching) {
    Describe(bodies, shapes);
    // Must come before the loops below, since a leftover solid could refer to a body that is gone.
    std::erase_if(solids, [](const auto& entry) { return !entry.second->IsDescribed(); });
    for (const auto& [id, solid] : solids) {
        solid->BeginStep();
    }
    // With no substeps allowed, Bullet takes the given time as a single step and does not divide
    // it by a clock of its own.
    machinery->world.stepSimulation(Time::kFixedDelta, 0);
    for (const auto& [id, solid] : solids) {
        solid->EndStep();
    }
    ListContacts(touching);
}

void Simulation::Describe(const std::map<PhysicsId, Ref<Rigidbody>>& bodies,
                          const std::map<PhysicsId, PlacedShape>& shapes) {
    // Bodies go first, because describing one clears its parts and sets the place from which
    // AddPart measures their offsets.
    for (const auto& [id, body] : bodies) {
        SolidOf(id).Describe(body, ToBullet(Pose{body->Position(), body->Rotation()}));
    }
    for (const auto& [id, shape] : shapes) {
        if (shape.GetCollider().isTrigger) {
            continue;
        }
        // Scenery goes under its collider's own id. That cannot clash with a body's, as
        // PhysicsWorld numbers both from one counter.
        Solid& solid = SolidOf(shape.body ? shape.body->id : id);
        if (!shape.body) {
            // The solid stands exactly where its one collider does, so the offset is nothing and
            // moving scenery needs no rebuild.
            solid.Describe(nullptr, shape.Place());
        }
        solid.AddPart(id, shape);
    }
}

Simulation::Solid& Simulation::SolidOf(PhysicsId id) {
    std::unique_ptr<Solid>& solid = solids[id];
    if (!solid) {
        solid = std::make_unique<Solid>(machinery->world);
    }
    return *solid;
}

void Simulation::ListContacts(std::vector<Pair>& touching) const {
    const auto partOf = [](const btCollisionObject* object, int index) {
        return static_cast<const Solid*>(object->getUserPointer())->PartAt(index);
    };
    for (int index = 0; index < machinery->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *machinery->dispatcher.getManifoldByIndexInternal(index);
        // Bullet keeps a manifold for things that are merely near each other; only one with points
        // is a contact.
        if (manifold.getNumContacts() > 0) {
            const btManifoldPoint& point = manifold.getContactPoint(0);
            const PhysicsId a = partOf(manifold.getBody0(), point.m_index0);
            const PhysicsId b = partOf(manifold.getBody1(), point.m_index1);
            // The same pair may be listed more than once and in no set order; PhysicsWorld sorts
            // the list afterwards and drops repeats.
            touching.emplace_back(std::minmax(a, b));
        }
    }
}

}  // namespace engine
