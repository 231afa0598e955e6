#include "engine/graphics/Bounds.h"

namespace engine {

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
    return std::ranges::all_of(planes, [&](Vector4 plane) {
        const Vector3 inward(plane);
        const Vector3 innermostCorner = glm::mix(box.min, box.max, glm::greaterThan(inward, Vector3(0)));
        return glm::dot(inward, innermostCorner) + plane.w >= 0;
    });
}

bool Frustum::Contains(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](Vector4 plane) {
        const Vector3 inward(plane);
        const Vector3 outermostCorner = glm::mix(box.max, box.min, glm::greaterThan(inward, Vector3(0)));
        return glm::dot(inward, outermostCorner) + plane.w >= 0;
    });
}

}  // namespace engine
