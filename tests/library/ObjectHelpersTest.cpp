/*
 * Checks the helpers for scene objects: walking and searching the hierarchy, moving, destroying
 * and copying, and the extensions for layers, cameras, bodies, colliders, renderers and
 * rectangles. Most tests work on a small tree built by the fixture, in which A holds B and D, and
 * B holds C. Some effects are immediate and others wait for a frame or a physics step, so several
 * tests look at the same state before and after time passes.
 */
#include "engine/core/Scenes.h"
#include "library/objects/CameraExtensions.h"
#include "library/objects/ColliderExtentions.h"
#include "library/objects/LayoutExtensions.h"
#include "library/objects/RendererExtentions.h"
#include "library/objects/RigidbodyExtentions.h"
#include "library/objects/SceneObjectExtentions.h"
#include "library/objects/TransformExtentions.h"
#include "library/routines/CoroutineHelper.h"
#include "support/EngineTest.h"
#include "support/Near.h"

using namespace engine;
using namespace Tolva::Extensions;
using namespace Tolva::Extensions::TransformExtentions;

namespace {

// Gives the copy test one member of each kind: a plain field, a pair of accessors over a private
// field and a setter that fails.
class Lamp : public Component {
public:
    int watts = 0;
    // Left out of the description below, so a copy does not receive it; it can only come from the
    // copy's own OnCreate.
    int wattsWhenCreated = 0;

    void OnCreate() override { wattsWhenCreated = watts; }
    int Fuse() const { return 0; }
    // Copying has to get past this exception and still carry over the other members.
    void SetFuse(int /*amperes*/) { throw std::runtime_error("The fuse is fixed"); }
    int Hours() const { return minutes / 60; }
    void SetHours(int hours) { minutes = hours * 60; }

private:
    // Not described either: a copy gets it through Hours and SetHours, so 3 hours travel as 3 and
    // are stored as 180 minutes.
    int minutes = 0;

    BOOST_DESCRIBE_CLASS(Lamp, (), (watts, Fuse, SetFuse, Hours, SetHours), (), ())
};

class ObjectHelpers : public EngineTest {
protected:
    // Each member is built from an earlier one, so the order of declaration matters. It also makes
    // B the first child of A and D the second.
    Transform& a = SceneObject::Create("A").GetTransform();
    Transform& b = a.GetObject().AddChild("B").GetTransform();
    Transform& c = b.GetObject().AddChild("C").GetTransform();
    Transform& d = a.GetObject().AddChild("D").GetTransform();
};

TEST_F(ObjectHelpers, WalksGoUpNearestFirstAndDownDepthFirst) {
    EXPECT_EQ(GetAllAncestors(c), (Transforms{&b, &a}));
    // The list of descendants begins with the starting transform itself, whereas IsDescendentOf
    // below denies that C descends from itself.
    EXPECT_EQ(GetAllDescendents(a), (Transforms{&a, &b, &c, &d}));
    EXPECT_EQ(GetSiblings(d), Transforms{&b});
    EXPECT_THROW(GetSiblings(a), EmptyRef);
    // Without a count GetParent climbs to the topmost ancestor. With one it climbs that many steps
    // and gives null once it runs past the top.
    EXPECT_EQ((Transforms{GetParent(c), GetParent(c, 1), GetParent(c, 2), GetParent(c, 3), GetParent(c, 9)}),
              (Transforms{&a, &b, &a, nullptr, nullptr}));
    EXPECT_TRUE(IsDescendentOf(c, a) && !IsDescendentOf(c, c) && !IsDescendentOf(c, d));
    EXPECT_EQ(HierarchyPath(c, false), "A/B/C");
    EXPECT_EQ(HierarchyPath(nullptr), "Transform was null");

    Scenes::Add("S", [] { SceneObject::Create("A").AddChild("B").AddChild("C").AddComponent<Lamp>(); });
    Scenes::Load("S");
    Frame();
    // The scene's name leads the path, and with 1 as the last argument A is missing from it.
    EXPECT_EQ(HierarchyPath(FindFirst<Lamp>()->GetTransform(), true, 1), "S/B/C");
}

TEST_F(ObjectHelpers, TheSearchIsBreadthFirstAndSkipsOnlyInactiveChildren) {
    const std::vector<Ref<Lamp>> lamps{&c.GetObject().AddComponent<Lamp>(), &d.GetObject().AddComponent<Lamp>()};
    // D wins because it is one level below A, while C is two levels down.
    EXPECT_EQ(FindInChildren<Lamp>(a), lamps[1]);
    EXPECT_EQ(FindInChildren<Lamp>(a, "C"), lamps[0]);
    d.GetObject().SetActive(false);
    c.GetObject().SetActive(false);
    // Both lamps are now on inactive objects. D, a direct child of A, is passed over, but the
    // deeper C is still found.
    EXPECT_EQ(FindInChildren<Lamp>(a), lamps[0]);
    EXPECT_FALSE(FindInChildren(a, "D"));
    EXPECT_EQ(FindAllInChildren(a, "D"), Transforms{&d});
    // The list variant appends, so B, put in beforehand, must survive.
    Transforms found{&b};
    FindAllInChildrenList(a, "D", found);
    EXPECT_EQ(found, (Transforms{&b, &d}));

    // Everything still stands at the origin, and the first lamp in the list wins the tie. After
    // the moves C is 3 away and D is 2 away.
    EXPECT_EQ(Nearest(a, lamps), lamps[0]);
    SetPositionY(c, 3);
    SetLocalPositionZ(d, -2);
    float distance = 0;
    EXPECT_EQ(Nearest(a, lamps, distance), lamps[1]);
    EXPECT_EQ(distance, 2);
}

TEST_F(ObjectHelpers, MovingOnlyTheParentLeavesItsChildrenInPlace) {
    SetEulerAnglesY(a, 90);
    SetLocalScaleX(a, 4);
    SetPositionX(b, 2);
    // A is turned by 90 degrees, so its own forward is the world's right and it moves to (1, 0,
    // 0).
    TranslateSelf(a, kForward, Tolva::Space::Self);
    EXPECT_TRUE(Near(a.Position(), kRight));
    EXPECT_TRUE(Near(c.Position(), {2, 0, 0}));
    // The local corner (-0.5, -0.5, -0.5) is stretched to (-2, -0.5, -0.5), turned to (-0.5, -0.5,
    // 2) and shifted by 1 along x.
    EXPECT_TRUE(Near(GetVertices(a)[2], {0.5f, -0.5f, 2}));
    EXPECT_FALSE(IsDefault(a));
    ResetTransform(a);
    EXPECT_TRUE(IsDefault(a));
}

TEST_F(ObjectHelpers, ChildrenAreDestroyedAtTheFramesEndOrLeaveAtOnce) {
    const Ref<Transform> grandchild = c;
    b.GetObject().SetActive(false);
    // With false, the inactive B is spared. D is still listed until the frame ends, hence the
    // count of 2.
    DestroyAllChildren(a, false);
    EXPECT_EQ(GetChildren(a).size(), 2);
    Frame();
    EXPECT_EQ(GetChildren(a), Transforms{&b});
    DestroyAllChildrenImmediate(a);
    EXPECT_TRUE(GetChildren(a).empty());
    Frame();
    EXPECT_FALSE(grandchild);
}

TEST_F(ObjectHelpers, ACopyHoldsItsValuesBeforeItsCallbacksRun) {
    auto& original = Add<Lamp>();
    original.watts = 40;
    original.SetHours(3);
    const Ref<Lamp> copy = SceneObjectExtentions::AddComponent(a.GetObject(), original);
    EXPECT_EQ(copy->wattsWhenCreated, 40);
    EXPECT_EQ(copy->Hours(), 3);
    // A plain Component is no Lamp, so there is nothing to copy into and the result is empty.
    EXPECT_FALSE(ComponentExtension::GetCopyOf(Add<Component>(), original));

    // Handed over as a base, the copy still takes the members of the components' own type.
    ComponentExtension::RegisterCopy<Lamp>();
    auto& other = Add<Lamp>();
    const Component& asBase = original;
    // The returned reference is the component that was filled, not a new one.
    EXPECT_EQ(ComponentExtension::GetCopyOf<Component>(other, asBase).Get(), &other);
    EXPECT_EQ(other.watts, 40);
    EXPECT_EQ(other.Hours(), 3);
    EXPECT_EQ(SceneObjectExtentions::GetComponentNoAlloc(a.GetObject(), typeid(Lamp)).Get(), copy.Get());
}

TEST_F(ObjectHelpers, TheHighestLayerCountsLikeAnyOther) {
    using namespace CameraExtensions;
    // Layer 31 is the top bit of a 32-bit mask, where a signed comparison would go wrong.
    Layers::SetName(31, "Top");
    ChangeLayersRecursively(a, "Top");
    EXPECT_TRUE(SceneObjectExtentions::IsInLayerMask(c.GetObject(), MaskOf(31)));
    EXPECT_FALSE(SceneObjectExtentions::IsInLayerMask(c.GetObject(), ~MaskOf(31)));

    auto& camera = Add<Camera>();
    EXPECT_TRUE(LayerCullingIncludes(camera, "Top"));
    LayerCullingToggle(camera, "Top", false);
    // Layer 0 is still shown when both layers are asked for, and the mask stays as it was, with
    // layer 31 hidden.
    LayerCullingToggle(camera, MaskOf(31) | MaskOf(0), true);
    EXPECT_EQ(camera.cullingMask, ~MaskOf(31));
    EXPECT_THROW(LayerCullingShow(camera, "Nowhere"), std::invalid_argument);
}

TEST_F(ObjectHelpers, ABodyTurnsAroundAPointInTheNextStep) {
    using namespace RigidbodyExtentions;
    auto& body = Add<Rigidbody>();
    // Gravity or a velocity left over from before the teleport would shift the positions compared
    // below.
    body.useGravity = false;
    body.isKinematic = true;
    body.velocity = kUp;
    TeleportAndResetForcesImmediate(body, kRight, kNoRotation);
    EXPECT_FALSE(body.isKinematic);
    RotateAround(body, Vector3(0), kUp, 90);
    EXPECT_TRUE(Near(body.GetTransform().Position(), kRight));
    Wait(0.1f);
    EXPECT_TRUE(Near(body.GetTransform().Position(), -kForward));
    EXPECT_TRUE(Near(GetForward(body), kRight));

    SetBack(body, kUp);
    // Already goes by the turn that SetBack asked for: forward now points down, so (0, 0, -1)
    // becomes (0, -2, -1).
    Translate(body, 0, 0, 2);
    Wait(0.1f);
    EXPECT_TRUE(Near(body.Position(), {0, -2, -1}));
}

TEST_F(ObjectHelpers, TheClosestPointIsOnTheAskedColliderOrAtItsCentre) {
    auto& sphere = Add<SphereCollider>();
    sphere.radius = 1;
    // The box is nearer to the point at x = 5 than the sphere is, but must not be the one that
    // answers.
    Add<BoxCollider>().GetTransform().SetPosition({3, 0, 0});
    EXPECT_TRUE(Near(ColliderExtentions::GetClosestPoint(sphere, {5, 0, 0}), kRight, 0.002f));
    EXPECT_TRUE(Near(ColliderExtentions::GetClosestPoint(sphere, {0.5f, 0, 0}), Vector3(0)));
}

TEST_F(ObjectHelpers, RenderersAreSeenClearedAndStripped) {
    Add<Tolva::Helpers::CoroutineHelper>();
    auto& trail = Add<TrailRenderer>();
    trail.time = 2;
    TrailRendererExtentions::Clear(trail);
    // While a clear is pending the time reads -1. The second call just warns; if it remembered -1
    // as the time to restore, the trail would not return to 2.
    TrailRendererExtentions::Clear(trail);
    EXPECT_EQ(trail.time, -1);
    Frame();
    EXPECT_EQ(trail.time, 2);
    EXPECT_THAT(log.warnings, testing::ElementsAre("Attempted to clear TrailRenderer twice."));

    auto& mesh = Add<MeshRenderer>();
    const std::array paints{std::make_shared<Material>(), std::make_shared<Material>()};
    mesh.sharedMaterials = {paints[0], paints[1], paints[0]};
    // Of the two equal entries the last one goes, which leaves the order of paints.
    EXPECT_TRUE(MeshRendererExtentions::RemoveFromSharedMaterials(mesh, paints[0]));
    EXPECT_THAT(mesh.sharedMaterials, testing::ElementsAreArray(paints));

    const auto& camera = Add<Camera>();
    for (const float z : {5.0f, -5.0f}) {
        mesh.GetTransform().SetPosition({0, 0, z});
        EXPECT_EQ(RendererExtentions::IsVisibleFrom(mesh, camera), z > 0);
    }
}

TEST_F(ObjectHelpers, EdgesAreSetInwardFromTheirAnchors) {
    using namespace RectTransformExtensions;
    RectTransform::Of(a.GetObject());
    RectTransform& rect = RectTransform::Of(b.GetObject());
    rect.SetAnchors(Vector2(0), Vector2(1));
    SetLeft(rect, 1);
    SetBottom(rect, 2);
    // Right and top are measured inward from the far anchors, so positive distances turn into
    // negative offsets.
    SetRight(rect, 10);
    SetTop(rect, 20);
    EXPECT_EQ(rect.OffsetMin(), Vector2(1, 2));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-10, -20));
}

}  // namespace
