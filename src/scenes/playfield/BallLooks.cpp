/*
 * Makes the catalogue of ball looks that Shared<BallLooks>() hands out. A classic look starts as a
 * function that says where on the ball its marking lies; Marked turns that into ink, which SkinOf
 * spreads over the ball and IconOf draws on a flat picture. The constructor puts the classic look
 * first at each level and then appends the packs, so its order of work fixes the number of each
 * set. BallModel supplies the shell and trail, and the special ball adds glitter to that.
 */
#include "scenes/playfield/BallLooks.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/Shared.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/TrailRenderer.h"
#include "playfield/balls/BallTrailManager.h"
#include "scenes/kit/Art.h"
#include "scenes/looks/BallPacks.h"
#include "scenes/playfield/PlayfieldContent.h"

using namespace engine;

namespace {

constexpr Color kGold = Color::Hex(0xFFCF40);

// A marking says how far inside it a direction lies: above 0 inside, below 0 outside.
using Marking = float (*)(Vector3);

float Bare(Vector3 /*direction*/) {
    return -1;
}

float Belt(Vector3 direction) {
    return 0.24f - std::abs(direction.y);
}

// Measures the angle to the nearest axis, which gives six spots of 0.38 radians. Rounding can push
// a component past 1, where acos has no answer, hence the min.
float Spots(Vector3 direction) {
    const Vector3 size = glm::abs(direction);
    return 0.38f - std::acos(std::min(std::max({size.x, size.y, size.z}), 1.0f));
}

// One on each pole.
float Stars(Vector3 direction) {
    constexpr float kPoint = 2 * kPi / 5;
    // Folds the angle into one half of a point, from 0 at the tip to 0.628 at the notch. The
    // straight edge between them lies 1.03 radians from the pole at the tip and 0.47 at the notch.
    const float angle = std::abs(std::remainder(std::atan2(direction.x, direction.z), kPoint));
    const float fromPole = std::acos(std::min(std::abs(direction.y), 1.0f));
    return 0.4f - fromPole * std::cos(angle - 1.17f);
}

// Three stripes from pole to pole. They narrow towards the poles, and the factor for the distance
// from the axis shrinks the value with them, so that the edges stay equally soft. The 3 undoes the
// steeper slope of the tripled angle.
float Segments(Vector3 direction) {
    return (std::sin(3 * std::atan2(direction.x, direction.z)) - 0.35f) * std::hypot(direction.x, direction.z) / 3;
}

// Two hoops, which cover heights from 0.30 to 0.54 on either side of the middle.
float Hoops(Vector3 direction) {
    return 0.12f - std::abs(std::abs(direction.y) - 0.42f);
}

// Two stripes. Adding the height to the angle makes them wind round the ball as they climb.
float Swirl(Vector3 direction) {
    return (std::sin(2 * std::atan2(direction.x, direction.z) + 5 * direction.y) - 0.5f) / 5;
}

// The smallest component is near 0 close to the three planes through the centre, so this draws
// three crossing rings.
float Cage(Vector3 direction) {
    const Vector3 size = glm::abs(direction);
    return 0.11f - std::min({size.x, size.y, size.z});
}

struct ClassicLook {
    const char* name;
    Marking marking;
    Color ink;
};

// Markings differ as well as colours, for players who cannot tell red from green.
constexpr std::array<ClassicLook, PlayfieldContent::kBallLevels> kClassic{{{"bare", Bare, kWhite},
                                                                           {"belt", Belt, kWhite},
                                                                           {"spots", Spots, Color::Hex(0xF2701D)},
                                                                           {"stars", Stars, kWhite},
                                                                           {"segments", Segments, kWhite},
                                                                           {"hoops", Hoops, Color::Hex(0xA8F0FF)},
                                                                           {"swirl", Swirl, Color::Hex(0xFFD9FA)},
                                                                           {"cage", Cage, kGold}}};

Color Marked(const ClassicLook& look, Vector3 direction) {
    // The edge fades over a width of 0.04: no ink at -0.02, half at 0, and full at 0.02.
    return look.ink.WithAlpha(Clamp01(look.marking(direction) * 25 + 0.5f));
}

Skin SkinOf(const ClassicLook& look) {
    return Shared<SkinSheet>().Get(std::string("classic ") + look.name,
                                   [&look](Vector3 direction) { return Marked(look, direction); });
}

Sprite IconOf(const ClassicLook& look, Color color) {
    const Sprite marking = Sprite::Picture(std::string("marking ") + look.name, 96, [&look](Vector2 point) {
        const float depth = std::sqrt(std::max(1 - SquaredLength(point), 0.0f));
        // The depth lifts the flat point onto the near half of the ball. Stars sit on the poles,
        // so they need a steeper tilt to face the viewer.
        const Color ink = Marked(look, FromEuler({look.marking == Stars ? 70 : 25, 15, 25}) * Vector3(point, -depth));
        // The ink fades towards the rim, full from a depth of 0.59 and gone below 0.14. This also
        // clears the corners, where the depth is 0 and the point lies off the ball.
        return ink.WithAlpha(ink.a * Clamp01(depth * 2.2f - 0.3f));
    });
    return Sprite::Layers({{Art::Ball(color)}, {.sprite = marking, .scale = 0.94f}});
}

ObjectTemplate SpecialModel(Color color) {
    const Skin skin = SkinOf(kClassic[3]);
    const ObjectTemplate plain = BallModel({.color = color, .gloss = 1, .metal = 0.4f, .skin = skin}, color);
    // The plain template is copied into the function, since it is built long after this call has
    // returned.
    return {plain.name, [plain](SceneObject& model) {
                plain.build(model);
                auto& glitter = model.AddChild("Glitter").AddComponent<ParticleSystem>();
                glitter.motif = Motif::Sparkle;
                glitter.palette = {kWhite, kGold};
                glitter.burstCount = 0;
                glitter.rate = 16;
                glitter.playOnEnable = true;
                glitter.speed = {1.5f, 2.5f};
                glitter.size = {0.4f, 0.7f};
            }};
}

}  // namespace

BallLooks::BallLooks() : special(SpecialModel(Shared<PlayfieldContent>().specialBallColor)) {
    for (std::size_t level = 0; level < kClassic.size(); ++level) {
        const ClassicLook& look = kClassic[level];
        const Color color = Shared<PlayfieldContent>().ballLevels[level].color;
        // Gold ink doubles as the sign for a gold trail, so any classic look inked with kGold gets
        // one.
        const Color trail = look.ink == kGold ? kGold : color;
        const BallVisual classic{BallModel({.color = color, .gloss = 1, .skin = SkinOf(look)}, trail),
                                 IconOf(look, color)};
        byLevel.push_back(std::make_shared<BallVisualSet>(BallVisualSet{{classic}}));
    }
    // Saves and bundles know a set by its place in this order.
    for (const PackLooks& pack : {SportLooks(), ElementalLooks(), MonsterLooks(), HypnoticLooks(), ShinyLooks()}) {
        for (std::size_t level = 0; level < pack.size(); ++level) {
            std::vector<BallVisual>& looks = byLevel[level]->ballVisuals;
            // The size is read before the look is added, so the first pack becomes set 1 and the
            // classic look stays set 0. A pack must not have more levels than the classic table.
            looks.push_back(MakeVisual(fmt::format("set {} level {}", looks.size(), level), pack[level]));
        }
    }
}

ObjectTemplate BallModel(const Material& material, Color trailColor) {
    return {"Model", [material, trailColor](SceneObject& model) {
                AddModel(model, "Shell", Shapes::Ball(), material).GetObject().AddComponent<BallShadowSettings>();
                auto& manager = model.AddComponent<BallTrailManager>();
                manager.trailParent = model.AddChild("Trail");
                auto& trail = manager.trailParent->AddChild("Ribbon").AddComponent<TrailRenderer>();
                // The model must already hang from its parent when it is built, because the trail
                // follows that parent.
                trail.source = model.GetTransform().Parent();
                trail.time = 0.17f;
                trail.startWidth = 1.25f;
                trail.endWidth = 0.4f;
                trail.color = trailColor.WithAlpha(0.55f);
                manager.trailRenderer = trail;
            }};
}
