/*
 * Turns a collider's geometry and pose into a Bullet shape, a transform and an upright bounding
 * box, and answers overlap and cast questions from these. Refresh must run first, since there is
 * no shape until then and the questions read only what it stored. Both questions try the cheap
 * bounding boxes before Bullet's exact test.
 */
#include "engine/physics/PlacedShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

// Objects are often scaled down to nothing, which no shape can be.
constexpr float kSmallestSize = 1e-3f;
// The square of how close a cast must come to count as a hit.
constexpr float kCastTolerance = 1e-6f;

// Bullet wants half sizes for a box, and for a capsule the height without its round ends. A
// capsule 1 wide and 2 high gets a radius of 0.5 and a middle part of 1.
std::shared_ptr<btConvexShape> MakeShape(const ColliderGeometry& geometry) {
    const Vector3 size = glm::max(geometry.size, kSmallestSize);
    if (geometry.form == ColliderGeometry::Form::Sphere) {
        return std::make_shared<btSphereShape>(size.x / 2);
    }
    if (geometry.form == ColliderGeometry::Form::Capsule) {
        return std::make_shared<btCapsuleShape>(size.x / 2, size.y - size.x);
    }
    return std::make_shared<btBoxShape>(ToBullet(size / 2.0f));
}

}  // namespace

void PlacedShape::Refresh() {
    // The old shape is kept while the size holds, because the simulation compares shapes by
    // pointer and rebuilds a body when one is new.
    if (const ColliderGeometry present = collider->Geometry(); !shape || present != geometry) {
        geometry = present;
        shape = MakeShape(geometry);
    }
    const Transform& transform = collider->GetTransform();
    // The centre goes through the whole transform, but the shape takes only the rotation, as its
    // size is already in world units.
    place = ToBullet(Pose{transform.TransformPoint(collider->center), transform.Rotation()});
    shape->getAabb(place, lowest, highest);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (!TestAabbAgainstAabb2(lowest, highest, other.lowest, other.highest)) {
        return false;
    }
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    // Measures how deep two shapes are sunk into each other, which then comes out as a negative
    // distance.
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = place;
    input.m_transformB = other.place;
    btPointCollector closest;
    btGjkPairDetector(shape.get(), other.shape.get(), &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // No answer comes when the two are sunk so evenly into each other that no way out is the shortest.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

std::optional<CastHit> PlacedShape::HitBy(const Sweep& sweep) const {
    const btVector3 start = ToBullet(sweep.origin);
    // An endless sweep has no end point to compute with, so it is cut where it must have passed
    // the shape. With the shape's centre 10 away and a box diagonal of 2, it ends at 12.
    const float length = std::min(sweep.length, start.distance(place.getOrigin()) + lowest.distance(highest));
    const btVector3 end = start + ToBullet(sweep.direction) * length;
    // With the box grown by the radius, the path of the sphere's centre can be tested as a plain
    // ray.
    const btVector3 reach = ToBullet(Vector3(sweep.radius));
    // Read as well as written by btRayAabb: 1 lets it look along the whole path.
    btScalar entry = 1;
    btVector3 side;
    if (length <= 0 || !btRayAabb(start, end, lowest - reach, highest + reach, entry, side)) {
        return std::nullopt;
    }

    const btSphereShape sphere(sweep.radius);
    const btMatrix3x3& upright = btMatrix3x3::getIdentity();
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    result.m_subSimplexCastEpsilon = kCastTolerance;
    btSubsimplexConvexCast cast(&sphere, shape.get(), &simplex);
    // The shape stands still, so its place is both start and end. A fraction of 0 means that the
    // sweep began in contact, which is no hit.
    if (!cast.calcTimeOfImpact(btTransform(upright, start), btTransform(upright, end), place, place, result) ||
        result.m_fraction <= 0 || result.m_fraction > 1) {
        return std::nullopt;
    }
    const float distance = result.m_fraction * length;
    const Vector3 normal = FromBullet(result.m_normal);
    // The sphere's centre stops one radius off the surface, so the point lies that far back along
    // the normal. A sphere of radius 0.5 that stops at height 0.5 over a floor touches it at
    // height 0.
    return CastHit{collider, sweep.origin + sweep.direction * distance - normal * sweep.radius, normal, distance};
}

}  // namespace engine
