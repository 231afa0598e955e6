/*
 * Replaces a riding item with a new stack at the same place on the line. The yield is piled up
 * first, then the pile gets a copy of the item's follower, and last the item leaves the line and
 * is despawned or destroyed.
 */
#include "stackkit/production/StackableConverter.h"

#include "engine/physics/Collider.h"
#include "engine/splines/SplineFollower.h"
#include "playfield/pool/PoolObject.h"
#include "stackkit/production/ConvertableObject.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/stacks/StackController.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;
using namespace Tolva::Packages;

void StackableConverter::ConvertStackable(ConvertableObject& item) const {
    const Ref<SplineFollower> follower = item.GetComponent<SplineFollower>();
    // A disabled follower counts as off the line, so an item already converted in this frame
    // yields nothing more on a second contact.
    if (!follower || !follower->IsEnabled()) {
        return;
    }
    // Must come before the item is released, as both its pose and the state of its ride are read
    // here.
    CopySplineFollower(*follower, StackUpYield(item).AddComponent<SplineFollower>());
    ProductionLineController::RemoveObjectFromLine(item.GetObject());
    if (const Ref<PoolObject> pooled = item.GetComponent<PoolObject>()) {
        pooled->Despawn();
    } else {
        Destroy(item.GetObject());
    }
}

void StackableConverter::CopySplineFollower(const SplineFollower& from, SplineFollower& to) {
    to.spline = from.spline;
    // Carries over the place on the path, so the stack rides on from there and not from the start.
    to.percent = from.percent;
    to.followSpeed = from.followSpeed;
    to.follow = from.follow;
    to.offset = from.offset;
    to.rotationOffset = from.rotationOffset;
    // Comes after the copies, so that it works from the new values.
    to.Rebuild();
}

void StackableConverter::OnTriggerEnter(Collider& other) {
    // An object has to be both convertible and stackable to be converted.
    if (const Ref<ConvertableObject> item = other.GetComponent<ConvertableObject>();
        item && other.GetComponent<Stackable>()) {
        ConvertStackable(*item);
    }
}

SceneObject& StackableConverter::StackUpYield(ConvertableObject& item) const {
    SceneObject& pile = SceneObject::Create("RidingStack");
    auto& stack = pile.AddComponent<Stack>();
    // Room for exactly the copies made below: a value of 4 gives a capacity of 4 and four items.
    stack.capacity = item.value;
    stack.spacing = ConvertedStackSpacing;
    stack.SetDimensionLimits(1, 3, 3);
    stack.Dimensions = {DimensionType::Width, DimensionType::Depth, DimensionType::Height};
    auto& controller = pile.AddComponent<StackController>();
    controller.SetStack(stack);

    // Either an item that names nothing or the converter's own flag is enough to choose money.
    if (!item.ConvertTo || convertToMoney) {
        item.ConvertTo = StackableMoney;
    }
    const Transform& pose = item.GetTransform();
    for (int made = 0; made < item.value; ++made) {
        const SceneObject& copy = Instantiate(item.ConvertTo, pose.Position(), pose.Rotation());
        // The template must carry a `Stackable`, since the lookup's result is used directly.
        controller.AddToStackImmediately(*copy.GetComponent<Stackable>());
    }
    return pile;
}
