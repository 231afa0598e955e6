/*
 * Adds decaying sines and sliding tones into one sample buffer, then scales it and hands it over
 * as a clip. Both kinds of sound supply a small generator, and the mixing step decides where its
 * samples land, cutting them at the end or wrapping them round. Finishing moves the buffer out, so
 * it comes last and only once.
 */
#include "scenes/common/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/math/Math.h"

using namespace engine;

namespace {

constexpr float kMiddleC = 261.626f;
constexpr float kAttackSeconds = 0.004f;
constexpr float kReleaseShare = 0.25f;
// After this many ring times a sine has lost 52 dB.
constexpr float kAudibleRings = 6;

}  // namespace

Synth::Synth(std::string name, float seconds, bool looping) : looping(looping) {
    clip.name = std::move(name);
    clip.samples.resize(SamplesIn(seconds));
}

int Synth::SamplesIn(float seconds) const {
    return SaturateToInt(seconds * static_cast<float>(clip.sampleRate));
}

void Synth::Mix(float startTime, float seconds, auto nextSample) {
    const int length = static_cast<int>(clip.samples.size());
    const int start = SamplesIn(startTime);
    // A one-shot clip drops what would run past its end, and a start beyond the end adds nothing.
    // A looping one keeps the full count and wraps through the remainder below.
    const int count = looping ? SamplesIn(seconds) : std::min(SamplesIn(seconds), length - start);
    const float attack = static_cast<float>(SamplesIn(kAttackSeconds));
    for (int i = 0; i < count; ++i) {
        clip.samples[(start + i) % length] += nextSample() * std::min(static_cast<float>(i) / attack, 1.0f);
    }
}

void Synth::Strike(std::span<const Overtone> timbre, float note, float startTime, float gain) {
    const float step = 1.0f / static_cast<float>(clip.sampleRate);
    const float hertz = kMiddleC * std::exp2(note / 12);
    for (const Overtone& overtone : timbre) {
        // A point that spirals in toward the origin draws a fading sine at the cost of one product a sample.
        const auto turn = std::polar(std::exp(-step / overtone.ring), 2 * kPi * hertz * overtone.ratio * step);
        // Starting on the real axis makes the first sample near zero. The point carries over
        // between calls, so samples must be drawn once each and in order.
        std::complex<float> point = gain * overtone.gain;
        Mix(startTime, overtone.ring * kAudibleRings, [&] { return (point *= turn).imag(); });
    }
}

void Synth::Thud(float fromHertz, float toHertz, float seconds, float startTime, float gain) {
    const float step = 1.0f / static_cast<float>(clip.sampleRate);
    float left = 1;
    float phase = 0;
    Mix(startTime, seconds, [&] {
        left -= step / seconds;
        // The phase is summed step by step, so the wave stays unbroken as the pitch slides.
        // Halfway through, `left * left` is 0.25: a slide from 180 to 620 Hz has reached 510.
        phase += 2 * kPi * Lerp(toHertz, fromHertz, left * left) * step;
        return gain * left * left * std::sin(phase);
    });
}

std::shared_ptr<const AudioClip> Synth::Finish(float peak) {
    // The search returns the sample itself, which may be negative, hence the outer `abs`. The clip
    // must hold some sound, as the scale divides by this.
    const float loudest = std::abs(std::ranges::max(clip.samples, {}, [](float sample) { return std::abs(sample); }));
    const float release = kReleaseShare * static_cast<float>(clip.samples.size());
    float samplesLeft = static_cast<float>(clip.samples.size());
    for (float& sample : clip.samples) {
        sample *= peak / loudest * (looping ? 1 : Clamp01(--samplesLeft / release));
    }
    return std::make_shared<const AudioClip>(std::move(clip));
}
