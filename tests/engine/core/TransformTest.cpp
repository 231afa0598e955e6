#include "engine/core/SceneObject.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class TransformTest : public WorldTest {};

// A turn about a world axis gives what setting the turned world rotation would, under a turned and scaled parent.
TEST_F(TransformTest, TurnsAboutAnAxisOfTheWorld) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.GetTransform().SetLocalEuler({20, -35, 70});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    Transform& child = parent.AddChild("child").GetTransform();
    child.SetLocalEuler({-10, 50, 5});

    const Vector3 axis(0.3f, -2, 0.5f);
    const Quaternion expected = AngleAxis(40, axis) * child.Rotation();
    child.Turn(glm::radians(40.0f), axis);
    EXPECT_TRUE(Near(child.Rotation(), expected));

    Transform& root = SceneObject::Create("root").GetTransform();
    root.Turn(glm::radians(90.0f), kUp);
    EXPECT_TRUE(Near(root.Rotation() * kForward, kRight));
}

}  // namespace
