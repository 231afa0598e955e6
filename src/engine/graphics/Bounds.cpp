#include "engine/graphics/Bounds.h"

namespace engine {
namespace {

// The corner of the box that lies farthest along the direction's x, y and z.
Vector3 Farthest(const Bounds& box, Vector4 direction) {
    return glm::mix(box.min, box.max, glm::greaterThan(Vector3(direction), Vector3(0)));
}

// How far above the plane the point lies, in units of the plane's normal.
float Height(Vector4 plane, Vector3 point) {
    return glm::dot(Vector3(plane), point) + plane.w;
}

}  // namespace

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector3 center(matrix * Vector4(Center(), 1));
    const Vector3 half = Size() * 0.5f;
    const Vector3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
}

Frustum::Frustum(const Matrix4& worldToClip, const Rect& part) {
    const Matrix4 rows = glm::transpose(worldToClip);
    planes = {rows[0] - part.min.x * rows[3],
              part.max.x * rows[3] - rows[0],
              rows[1] - part.min.y * rows[3],
              part.max.y * rows[3] - rows[1],
              rows[3] + rows[2],
              rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vector4 plane) { return Height(plane, Farthest(box, plane)) >= 0; });
}

bool Frustum::Contains(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vector4 plane) { return Height(plane, Farthest(box, -plane)) >= 0; });
}

}  // namespace engine
