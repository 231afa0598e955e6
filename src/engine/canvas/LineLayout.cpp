/*
 * Lines up the active children in two passes: the first measures the whole line, the second places
 * one child after the other. Children without a RectTransform are passed over.
 */
#include "engine/canvas/LineLayout.h"

namespace engine {
namespace {

template <class Visitor>
void ForEachActiveChild(const SceneObject& parent, Visitor visit) {
    for (const SceneObject* child : parent.Children()) {
        if (const Ref<RectTransform> rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr) {
            visit(*rect);
        }
    }
}

}  // namespace

void LineLayout::Arrange() {
    const int axis = direction == Direction::Row ? 0 : 1;
    const float forward = direction == Direction::Row ? 1 : -1;

    // Starts one gap short, as n children have n - 1 gaps: three of 50 with spacing 10 give 170.
    float length = -spacing;
    ForEachActiveChild(GetObject(), [&](const RectTransform& child) { length += child.Size()[axis] + spacing; });
    if (fitsContent) {
        Vector2 size = GetRect().SizeDelta();
        size[axis] = std::max(length, 0.0f) + 2 * padding;
        GetRect().SetSizeDelta(size);
    }

    // Read after the resize above, which can move the centre. A column of 170 around 0 starts at
    // 85 and runs down.
    float edge = GetRect().LocalRect().Center()[axis] - forward * length / 2;
    ForEachActiveChild(GetObject(), [&](RectTransform& child) {
        Vector3 position = child.GetTransform().LocalPosition();
        // Subtracting the child's own centre makes up for a pivot that is not in its middle.
        position[axis] = edge + forward * child.Size()[axis] / 2 - child.LocalRect().Center()[axis];
        if (position != child.GetTransform().LocalPosition()) {
            child.GetTransform().SetLocalPosition(position);
        }
        edge += forward * (child.Size()[axis] + spacing);
    });
}

}  // namespace engine
