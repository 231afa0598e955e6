// Bursts and streams of motifs. A particle's whole life follows from when it was born, so nothing is stored or
// simulated: a system costs nothing until it is drawn, and never touches the game's random numbers.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/graphics/Motif.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// Lengths are in the object's own units, so scaling the object scales the effect.
class ParticleSystem : public Renderer {
public:
    // Each particle takes its own value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    Motif motif = Motif::Dot;
    Color startColor = kWhite;
    // When not empty, each particle takes one of these, multiplied by `startColor`.
    std::vector<Color> palette;
    // Born at once on each Play; they stay behind when the object moves on.
    int burstCount = 12;
    // Born each second from Play until Stop; they move with the object.
    float rate = 0;
    bool playOnEnable = false;

    Range lifetime{0.4f, 0.7f};
    Range speed{2, 4};
    Range size{0.15f, 0.3f};
    // The size at the end of a life, as a share of that at its start.
    float endSize = 0.3f;
    // Particles leave within `spread` degrees of `direction`; 180 is every way.
    Vector3 direction = kUp;
    float spread = 180;
    // They are born anywhere in a box of this size.
    Vector3 area{0};
    // Acceleration toward the world's down.
    float gravity = 0;
    // How quickly they lose speed, per second.
    float drag = 2;
    // The fastest turn, in degrees a second. With none they stay upright.
    float spin = 0;
    // They also flip over as they spin, like paper or coins.
    bool tumbles = false;

    // These three also reach the systems on the object's descendants.
    void Play();
    // Particles already born live on.
    void Stop();
    // Stops, and removes every particle.
    void Clear();

    // True while a particle may be alive or yet to be born.
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(View& view) const override;

private:
    struct Emission {
        Matrix4 toWorld{1};
        Color color;
        double time = 0;
        std::uint32_t seed = 0;
    };

    void Begin();
    void End();
    void Forget();
    void DrawStream(View& view) const;
    void DrawParticle(View& view, const Emission& emission, std::uint32_t number, float age) const;

    // The latest few, newest first.
    std::array<Emission, 4> bursts;
    std::size_t burstsKept = 0;
    std::uint32_t plays = 0;
    double streamStart = 0;
    double streamEnd = 0;
};

}  // namespace engine
