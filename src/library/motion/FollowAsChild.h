// Follows by becoming the target's child, and stops by becoming a root.
#pragma once

#include "library/motion/FollowBehaviour.h"

namespace Tolva::Packages {

class FollowAsChild final : public FollowBehaviour {
public:
    // The pose under the new parent, before the offsets are added.
    engine::Vector3 localPosition{0};
    engine::Vector3 localRotation{0};

    // An object that is already the target's child stays as it is, whatever the offsets.
    void Follow(engine::Transform& newTarget, engine::Vector3 posOffset, engine::Vector3 rotOffset) override;
    void UnFollow() override;
};

}  // namespace Tolva::Packages
