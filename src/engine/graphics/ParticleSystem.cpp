/*
 * Works out each particle afresh whenever it is drawn, from its emission, its number and its age.
 * Begin records a burst, or opens a stream by setting its start and end times; Draw derives from
 * the clock which particles may be alive. DrawParticle then rolls the same dice for a particle on
 * every frame, and adds a quad to the view's effects. Play, Stop and Clear pass Begin, End and
 * Forget down the hierarchy.
 */
#include "engine/graphics/ParticleSystem.h"

#include <bit>
#include <limits>

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/graphics/Picture.h"

namespace engine {
namespace {

// The share of a life after which a particle starts to fade.
constexpr float kFadeFrom = 0.6f;
// The share of a life in which it swells from nothing.
constexpr float kSwellUntil = 0.08f;

// The same seed always gives the same values.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state(seed) {}

    // From 0 up to, but never, 1.
    float Next() {
        state += 0x9E3779B9U;
        std::uint32_t bits = (state ^ (state >> 16U)) * 0x21F0AAADU;
        bits = (bits ^ (bits >> 15U)) * 0x735A2D97U;
        // A float holds 24 bits exactly, so the largest result is just under 1 and cannot round up
        // to it.
        return static_cast<float>(bits >> 8U) / (1U << 24U);
    }

    float Within(ParticleSystem::Range range) { return Lerp(range.min, range.max, Next()); }
    float Signed() { return Within({-1, 1}); }

    Vector3 InCone(Vector3 axis, float degrees) {
        // Drawing z evenly between the cone's cosine and 1 spreads directions evenly over that
        // part of the sphere; 180 degrees gives -1 to 1, the whole of it.
        const float z = Within({std::cos(glm::radians(degrees)), 1});
        const float angle = Signed() * kPi;
        const float radius = std::sqrt(1 - z * z);
        return LookRotation(axis) * Vector3(radius * std::cos(angle), radius * std::sin(angle), z);
    }

private:
    std::uint32_t state;
};

// Spelled out, since a search of the hierarchy would allocate on every bounce.
void ForEachSystem(const SceneObject& object, void (ParticleSystem::*operation)()) {
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) {
            (system->*operation)();
        }
    }
    for (const SceneObject* child : object.Children()) {
        ForEachSystem(*child, operation);
    }
}

// Systems in different places, and each play of one, scatter differently.
std::uint32_t Seed(std::uint32_t plays, Vector3 position) {
    // The unequal weights tell positions such as (1, 0, 0) and (0, 1, 0) apart: they sum to 1 and
    // 3.
    return plays * 0x632BE5ABU + std::bit_cast<std::uint32_t>(position.x + 3 * position.y + 7 * position.z);
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem(GetObject(), &ParticleSystem::Begin);
}

void ParticleSystem::Stop() {
    ForEachSystem(GetObject(), &ParticleSystem::End);
}

void ParticleSystem::Clear() {
    ForEachSystem(GetObject(), &ParticleSystem::Forget);
}

bool ParticleSystem::IsPlaying() const {
    // Nothing born before this can still be alive. A stream stopped at 10 seconds, with lives of
    // up to 0.7, counts as playing until 10.7.
    const double oldest = Time::Now() - lifetime.max;
    return (burstsKept > 0 && bursts.front().time > oldest) || (streamEnd > streamStart && streamEnd > oldest);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Forget();
}

void ParticleSystem::Draw(View& view) const {
    if (!IsPlaying()) {
        return;
    }
    for (const Emission& burst : std::span(bursts).first(burstsKept)) {
        const auto age = static_cast<float>(Time::Now() - burst.time);
        for (int number = 0; age < lifetime.max && number < burstCount; ++number) {
            DrawParticle(view, burst, number, age);
        }
    }
    if (rate > 0) {
        DrawStream(view);
    }
}

void ParticleSystem::Begin() {
    if (burstCount > 0) {
        // Makes room at the front. With four bursts kept, a fifth pushes out the oldest, along
        // with any particles it still had.
        std::shift_right(bursts.begin(), bursts.end(), 1);
        // Copying the matrix and colour now is what leaves a burst behind when the object moves or
        // is recoloured.
        bursts.front() = {GetTransform().WorldMatrix(), startColor, Time::Now(),
                          Seed(++plays, GetTransform().Position())};
        burstsKept = std::min(burstsKept + 1, bursts.size());
    }
    // A stream that is still running carries on undisturbed. The far-off end stands until End
    // brings it forward.
    if (rate > 0 && streamEnd <= Time::Now()) {
        streamStart = Time::Now();
        streamEnd = std::numeric_limits<double>::max();
    }
}

void ParticleSystem::End() {
    // The minimum keeps the first stop: a second one does not prolong the stream, and one that
    // never ran stays at 0.
    streamEnd = std::min(streamEnd, Time::Now());
}

void ParticleSystem::Forget() {
    burstsKept = 0;
    streamStart = 0;
    streamEnd = 0;
}

void ParticleSystem::DrawStream(View& view) const {
    // Takes the matrix as it is at this moment, so particles already born follow the object.
    const Emission stream{GetTransform().WorldMatrix(), startColor, streamStart, plays};
    const double elapsed = Time::Now() - streamStart;
    // Particle n is born n / rate seconds after the start. At a rate of 10, with lives of up to
    // 0.5 and 3 seconds gone, only 25 to 29 are visited, however long the stream has run.
    const int first = SaturateToInt(std::max(elapsed - lifetime.max, 0.0) * rate);
    const int end = SaturateToInt(std::ceil((std::min(Time::Now(), streamEnd) - streamStart) * rate));
    for (int number = first; number < end; ++number) {
        DrawParticle(view, stream, number, static_cast<float>(elapsed - number / double{rate}));
    }
}

void ParticleSystem::DrawParticle(View& view, const Emission& emission, std::uint32_t number, float age) const {
    // The rolls below must keep their order and number from frame to frame, or a particle would
    // jump. A new roll placed among them changes every value after it.
    Dice dice(emission.seed + number * 0x85157AF5U);
    const float life = age / dice.Within(lifetime);
    // Written this way round to turn away NaN too, which a lifetime and age of 0 would give.
    if (!(life < 1)) {
        return;
    }
    // How far a speed of 1, and an acceleration of 1, have carried it against the drag.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // Under drag the fall settles at a steady speed of gravity / drag; without drag it is the
    // usual half of age squared.
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    // The braces make the three rolls run from left to right; parentheses would leave their order
    // open.
    const Vector3 birthplace = area * 0.5f * Vector3{dice.Signed(), dice.Signed(), dice.Signed()};
    const Vector3 heading = dice.InCone(direction, spread);
    const Vector3 local = birthplace + heading * dice.Within(speed) * coasted;
    const float scale = glm::length(emission.toWorld[0]);
    // Gravity is applied after the matrix, so it pulls toward the world's down even when the
    // object is tilted. The scale keeps it in the object's units.
    const Vector3 center = Vector3(emission.toWorld * Vector4(local, 1)) - kUp * gravity * fallen * scale;

    const float radius = dice.Within(size) * 0.5f * scale * Lerp(1.0f, endSize, life) * Clamp01(life / kSwellUntil);
    // The extra second gives particles different angles already at birth, and the sign lets them
    // turn either way.
    const float turn = spin > 0 ? glm::radians(spin) * dice.Signed() * (age + 1) : 0;
    const Vector3 across = view.right * std::cos(turn) + view.up * std::sin(turn);
    // The cosine narrows the quad to nothing and then mirrors it, which looks like flipping over.
    const Vector3 along = (view.up * std::cos(turn) - view.right * std::sin(turn)) * (tumbles ? std::cos(2 * turn) : 1);

    // Colours go round by number rather than by dice, so the palette is used evenly.
    Color color = palette.empty() ? emission.color : emission.color * palette[number % palette.size()];
    // At 0.8 of its life a particle has half its alpha, and at the end none.
    color.a *= InverseLerp(1, kFadeFrom, life);
    Shared<MotifSheet>().AddQuad(view.effects, motif, center, across * radius, along * radius, color);
}

}  // namespace engine
