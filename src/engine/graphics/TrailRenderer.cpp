/*
 * Keeps a short history of positions and draws it as one strip turned toward the eye. Each late
 * update first drops the points that have outlived the trail and then, while emitting, moves or
 * adds the head. Draw changes nothing: it works out width and fade from each point's age.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/graphics/Motif.h"
#include "engine/graphics/Picture.h"

namespace engine {

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    if (time <= 0) {
        Clear();
        return;
    }
    Age(Time::Delta());
    if (emitting) {
        Follow((source ? *source : GetTransform()).Position());
    }
}

Bounds TrailRenderer::GetBounds() const {
    Bounds bounds = Renderer::GetBounds();
    for (const Point& point : std::span(points).first(count)) {
        bounds = bounds.Including(point.position);
    }
    return bounds;
}

void TrailRenderer::Draw(View& view) const {
    // A strip needs at least two points, and `time` is a divisor below.
    if (count < 2 || time <= 0) {
        return;
    }
    std::array<FlatVertex, 2 * kMaxPoints> ribbon;
    std::size_t used = 0;
    Vector3 side(0);
    for (int i = 0; i < count; ++i) {
        const Vector3 position = points[i].position;
        const float age = AgeOf(points[i]);
        // Runs from the older neighbour to the newer one. At either end the point stands in for
        // the neighbour it lacks, so no index leaves the trail.
        const Vector3 course = points[std::max(i - 1, 0)].position - points[std::min(i + 1, count - 1)].position;
        const Vector3 next = Normalized(glm::cross(course, view.TowardEye(position)));
        // Where the path doubles back the ribbon folds over; it must not twist.
        side = glm::dot(next, side) < 0 ? -next : next;
        const float life = Clamp01(1 - age / time);
        const Vector3 reach = side * Lerp(endWidth, startWidth, life) * 0.5f;
        const Pixel tint = Pixel::From(color.WithAlpha(color.a * life));
        ribbon[used++] = {position - reach, MotifSheet::Uv(Motif::Shadow, {-0.9f, 0}), tint};
        ribbon[used++] = {position + reach, MotifSheet::Uv(Motif::Shadow, {0.9f, 0}), tint};
    }
    view.effects.SetTexture(&Shared<MotifSheet>().GetTexture());
    view.effects.AddStrip(std::span(ribbon).first(used));
}

void TrailRenderer::Age(float seconds) {
    constexpr float kLongestClock = 1024;
    clock += seconds;
    if (clock > kLongestClock) {
        for (Point& point : std::span(points).first(count)) {
            // Ages survive the reset: at clock 1025 a point born at 1024.5 becomes -0.5, and is
            // still half a second old.
            point.born -= clock;
        }
        clock = 0;
    }
    // One spent point is kept, for the tail to fade toward.
    while (count > 0 && AgeOf(points[std::max(count - 2, 0)]) >= time) {
        // When one point is left it is tested itself, so a trail that is no longer fed empties in
        // the end.
        --count;
    }
}

// The head moves with the object, and leaves a point behind just often enough for the points to span the whole time.
void TrailRenderer::Follow(Vector3 position) {
    // A settled gap lasts at least a ninth of `time`, about 0.028 s at 0.25. The ten settled gaps
    // behind the head thus outlast `time` even when the array is full.
    if (count < 2 || points[0].born - points[1].born >= time / (kMaxPoints - 3)) {
        count = std::min(count + 1, kMaxPoints);
        // In a full trail this drops the oldest point. Slot 0 is written just below.
        std::shift_right(points.begin(), points.begin() + count, 1);
    }
    points[0] = {position, clock};
}

}  // namespace engine
