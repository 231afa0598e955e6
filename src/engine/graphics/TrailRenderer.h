// A ribbon that follows its object, narrowing and fading toward its tail. It starts afresh whenever it is enabled.
#pragma once

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/math/Color.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    // What leaves the trail; its own object when none. Naming an ancestor saves the climb to it in every frame.
    Ref<Transform> source;
    // How long a point lasts, in seconds. At 0 or below the trail drops its points.
    float time = 0.25f;
    bool emitting = true;
    // In world units.
    float startWidth = 0.5f;
    float endWidth = 0.1f;
    // At the head; the tail fades out.
    Color color = kWhite.WithAlpha(0.6f);

    void Clear() { count = 0; }
    int PointCount() const { return count; }

    void OnEnable() override;
    void OnLateUpdate() override;
    Bounds GetBounds() const override;
    void Draw(View& view) const override;

private:
    // A point keeps the time it was left, so that a frame touches only the two ends of the trail.
    struct Point {
        Vector3 position{0};
        float born = 0;
    };

    static constexpr int kMaxPoints = 12;

    float AgeOf(const Point& point) const { return clock - point.born; }
    void Age(float seconds);
    void Follow(Vector3 position);

    // Before the points, in the line of the newest.
    int count = 0;
    // The trail's own seconds, brought back to 0 now and then, long before a float would blur them.
    float clock = 0;
    // Newest first.
    std::array<Point, kMaxPoints> points;
};

}  // namespace engine
