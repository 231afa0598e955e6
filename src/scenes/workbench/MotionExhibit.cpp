/*
 * Shows the library's movers and followers at work on a table, along with touch input and a
 * physics body. A leader circles the rim under touch control and three followers trail it, three
 * boxes cross their lanes for ever, and a ball drops through a hoop that flashes. The builders
 * attach components and hand out references, and the small components here start and restart the
 * motions. Everything hangs under one root, the touch screen included, so switching that root off
 * hides the whole exhibit.
 */
#include "scenes/workbench/MotionExhibit.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/ContactListener.h"
#include "library/motion/DirectLerp.h"
#include "library/motion/DirectTweening.h"
#include "library/motion/FollowAsChild.h"
#include "library/motion/LerpFollow.h"
#include "library/motion/TweenFollow.h"
#include "library/motion/TwoPointLerp.h"
#include "library/objects/RigidbodyExtentions.h"
#include "library/routines/Fade.h"
#include "library/touch/TouchInputReader.h"
#include "scenes/kit/Kit.h"

using namespace engine;
using namespace Tolva::Packages;
using TouchInputMode = TouchInputReader::TouchInputMode;

namespace {

constexpr float kTableRadius = 4.3f;
constexpr float kRestHeight = 0.35f;
constexpr float kLaneEnd = 1.9f;
// The ball starts here and returns here, and the hoop takes its x and z from it, so moving this
// point moves the whole drop.
constexpr Vector3 kDropPoint{0, 2.6f, -2.3f};

// Circles the table with its followers behind it. A drag pushes it round; a tap sends it to that side.
class Leader final : public Component {
public:
    std::vector<Ref<FollowBehaviour>> followers;

    // Following begins here rather than in the builder, because the leader is created before its
    // followers are.
    void OnStart() override {
        for (const Ref<FollowBehaviour>& follower : followers) {
            follower->Follow(GetTransform(), Vector3(0), Vector3(0));
        }
    }

    void OnUpdate() override {
        constexpr float kDegreesPerSecond = 70;
        const Ref<TouchInputReader> reader = TouchInputReader::Instance();
        const float push = reader->input.HorizontalInput;
        if (reader->Mode() == TouchInputMode::Drag) {
            // In drag mode the push is a part of a full turn: 0.25 moves the leader on by 90
            // degrees.
            degrees += push * 360;
        } else if (push != 0) {
            // In the other modes a push sets the direction and pace, which stay in force after the
            // finger lifts. A push of zero must be left out, or the leader would stop as soon as
            // the input ended.
            way = push;
        }
        // It stands still under a dragging finger, and otherwise goes round in a little over five
        // seconds at full pace.
        degrees += reader->input.isDragging ? 0 : way * kDegreesPerSecond * Time::Delta();
        // The circle starts on the near side. With the minus sign a positive push leads towards
        // positive x: 90 degrees gives x = 3.6 and z = 0.
        GetTransform().SetPosition(AngleAxis(-degrees, kUp) * Vector3(0, kRestHeight, -3.6f));
    }

private:
    float degrees = 0;
    float way = 1;
};

// Sends the mover on its object from one end of its lane to the other, and back.
class Ferry final : public Component {
public:
    void OnStart() override { Cross(); }

private:
    void Cross() {
        const Vector3 here = GetTransform().Position();
        // The sign of x tells which end the box is at, so a lane has to lie evenly about x = 0.
        // From -1.9 the target is 1.9, and the other way round; height and z stay the same.
        const Vector3 farEnd(here.x < 0 ? kLaneEnd : -kLaneEnd, kRestHeight, here.z);
        // Cross is also the handler for the arrival, which keeps the box going back and forth. The
        // lookup is by base class, so the same Ferry drives each kind of mover.
        GetComponent<MovementBehaviour>()->MoveTo(farEnd, {0, farEnd.x < 0 ? 0 : 90, 0}, nullptr, nullptr,
                                                  {this, &Ferry::Cross});
    }
};

// Drops its body again whenever that has come to rest.
class Dropper final : public Component {
public:
    void OnFixedUpdate() override {
        Rigidbody& body = *GetComponent<Rigidbody>();
        // Speed alone would not do, because the ball is also still at the moment it is dropped, at
        // height 2.6. The limit is on the squared speed, so it means less than 0.01 units a
        // second.
        if (body.Position().y < 1 && SquaredLength(body.velocity) < 1e-4f) {
            Tolva::Extensions::RigidbodyExtentions::TeleportAndResetForcesImmediate(body, kDropPoint, kNoRotation);
        }
    }
};

// Flashes the sprite on its object when something enters the trigger.
class Beacon final : public Component, public ContactListener {
public:
    void OnTriggerEnter(Collider& /*other*/) override {
        const Ref<SpriteRenderer> glow = GetComponent<SpriteRenderer>();
        glow->GetMaterial().color = Theme::kGold;
        // The ball enters on its way down and again when it bounces up. An earlier fade still
        // running would pull the new flash back down.
        StopAllRoutines();
        StartRoutine(Tolva::Helpers::Fade::FadeSprite(glow, 0.6f, Theme::kGold.WithAlpha(0)));
    }
};

SceneObject& AddPiece(SceneObject& root, std::string name, MeshPtr mesh, Color color, Vector3 position,
                      float size = 1) {
    // The mesh may be shared between pieces, since size and position are set on the object and not
    // on the mesh.
    SceneObject& piece = AddModel(root, std::move(name), std::move(mesh), {.color = color, .gloss = 0.9f}).GetObject();
    piece.GetTransform().SetLocalPosition(position);
    piece.GetTransform().SetLocalScale(Vector3(size));
    return piece;
}

void AddTable(SceneObject& root) {
    const Mesh top = Shapes::Cylinder(kTableRadius, 0.6f, 96, 0.14f).Move({0, -0.3f, 0});
    MeshRenderer& table = AddModel(root, "Table", top.Share(), {.color = Color::Hex(0xFFF6E8)});
    table.isGround = true;
    auto& floor = table.GetObject().AddComponent<BoxCollider>();
    floor.size = {2 * kTableRadius, 1, 2 * kTableRadius};
    // The collider is 1 high and centred at -0.5, so its top is level with the table's. It is a
    // square box, so its corners reach out past the round rim.
    floor.center = {0, -0.5f, 0};
}

void AddFollowers(SceneObject& root) {
    constexpr Vector3 kStart{0, kRestHeight, -3.6f};
    auto& leader = AddPiece(root, "Leader", Shapes::Ball(), Theme::kCoral, kStart, 0.8f).AddComponent<Leader>();
    auto& hat =
        AddPiece(root, "Hat", Shapes::Cone(0.3f, 0.6f).Share(), Theme::kGold, kStart).AddComponent<FollowAsChild>();
    // High enough to clear the leader's ball, which has a radius of 0.4.
    hat.localPosition = {0, 0.7f, 0};
    auto& lerp = AddPiece(root, "LerpFollower", Shapes::Ball(), Theme::kLime, kStart, 0.6f).AddComponent<LerpFollow>();
    lerp.speed = 5;
    auto& tween =
        AddPiece(root, "TweenFollower", Shapes::Ball(), Theme::kBlue, kStart, 0.6f).AddComponent<TweenFollow>();
    tween.speed = 0.8f;
    // The leader holds them by their common base, so it can start them all with the same call.
    leader.followers = {&hat, &lerp, &tween};
}

// Mover must be a MovementBehaviour, because Ferry looks for one on the box. It is returned so
// that the caller can set what is particular to it, such as lerpTime or ease.
template <class Mover>
Mover& AddLane(SceneObject& root, const char* name, float z, Color color) {
    const MeshPtr pad = Shapes::Cylinder(0.42f, 0.06f).Share();
    for (const float x : {-kLaneEnd, kLaneEnd}) {
        AddPiece(root, "Pad", pad, Lerp(color, kWhite, 0.6f), {x, 0.03f, z});
    }
    SceneObject& box =
        AddPiece(root, name, Shapes::RoundedBox(Vector3(0.55f), 0.12f).Share(), color, {-kLaneEnd, kRestHeight, z});
    // Ferry may be added before the mover it needs, because it first looks for it in OnStart.
    box.AddComponent<Ferry>();
    auto& mover = box.AddComponent<Mover>();
    mover.reachDistance = 0.01f;
    return mover;
}

void AddMovers(SceneObject& root) {
    AddLane<DirectLerp>(root, "StraightMover", -0.5f, Color::Hex(0xFF9F2E)).lerpTime = 8;
    AddLane<DirectTweening>(root, "TweenMover", 0.7f, Color::Hex(0x2EC4E8)).ease = Ease::InOutSine;
    AddLane<TwoPointLerp>(root, "ArcMover", 1.9f, Color::Hex(0xA862FA)).lerpTime = 4;
}

void AddBouncer(SceneObject& root) {
    SceneObject& ball = AddPiece(root, "Bouncer", Shapes::Ball(), Theme::kGold, kDropPoint, 0.7f);
    ball.AddComponent<SphereCollider>().material = PhysicsMaterial{.bounciness = 0.75f};
    // Physics moves the ball in fixed steps; interpolation smooths the frames in between.
    ball.AddComponent<Rigidbody>().interpolate = true;
    ball.AddComponent<Dropper>();

    // At size 2 the ring's opening is about 0.53 in radius, which leaves room for the ball's 0.35.
    SceneObject& hoop = AddPiece(root, "Hoop", Shapes::Torus(0.3f, 0.035f).Share(), Theme::kCoral,
                                 {kDropPoint.x, 1.2f, kDropPoint.z}, 2);
    auto& zone = hoop.AddComponent<BoxCollider>();
    // As a trigger the zone reports the ball without stopping it.
    zone.isTrigger = true;
    zone.size = {0.4f, 0.05f, 0.4f};
    hoop.AddComponent<SpriteRenderer>().facesEye = true;
    // Invisible until the first flash; Beacon fades it back to an alpha of 0 after each one.
    hoop.GetComponent<SpriteRenderer>()->GetMaterial().color = kTransparent;
    hoop.AddComponent<Beacon>();
}

void AddTouchModes(SceneObject& root) {
    auto& reader = root.AddChild("Touch").AddComponent<TouchInputReader>();
    reader.ReadOnUpdate = true;
    SceneObject& screen = Kit::Screen("TouchModes", -1);
    // The screen is moved under the root so that it comes and goes with the exhibit.
    screen.SetParent(root);
    Image& card = Kit::Card(screen, "Modes", Place::Bottom(0, 394, 1016, 240));
    Kit::Label(card, "Steer the red ball by touch", Place::TopBand(20, 56));
    // In the same order as the tab labels below, since a tab finds its mode by index.
    constexpr std::array kModes{TouchInputMode::Drag, TouchInputMode::Hold, TouchInputMode::Tap};
    const auto tabs = Kit::Tabs(card, {"Drag", "Hold", "Tap"}, Place::BottomBand(24, 128, 24));
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        // The mode is copied into the handler, because the list and the index are gone when a tab
        // is clicked.
        tabs[index].button.Clicked.Add({reader, [&reader, mode = kModes.at(index)] {
                                            reader.SetMode(mode);
                                            // Clears what the last mode left behind. A push of 1
                                            // that was held before would otherwise be read in drag
                                            // mode as a full turn.
                                            reader.input = {};
                                        }});
    }
}

}  // namespace

SceneObject& BuildMotionExhibit() {
    SceneObject& root = SceneObject::Create("Motion");
    AddTable(root);
    AddTouchModes(root);
    AddFollowers(root);
    AddMovers(root);
    AddBouncer(root);
    return root;
}
