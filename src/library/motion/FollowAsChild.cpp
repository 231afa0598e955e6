#include "library/motion/FollowAsChild.h"

using namespace engine;

namespace Tolva::Packages {

void FollowAsChild::Follow(Transform& newTarget, Vector3 posOffset, Vector3 rotOffset) {
    target = newTarget;
    if (GetTransform().Parent() != target) {
        GetObject().SetParent(newTarget.GetObject());
        GetTransform().SetLocalPosition(localPosition + posOffset);
        GetTransform().SetLocalEuler(localRotation + rotOffset);
    }
}

void FollowAsChild::UnFollow() {
    GetObject().SetParent(nullptr);
    target = nullptr;
}

}  // namespace Tolva::Packages
