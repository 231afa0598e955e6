/*
 * Works out an object's size and local position from its anchors and the frame, the rectangle of
 * its nearest ancestor that has one. Changes of size, anchors and offsets pass through
 * SetPlacement, which calls Anchor for this object and then AnchorChildren for those below. Origin
 * and size are cached results and must be worked out again when the frame changes. The anchored
 * position is not stored but read from the Transform.
 */
#include "engine/canvas/RectTransform.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

Placement RectTransform::GetPlacement() const {
    return {anchorMin, anchorMax, AnchoredPosition(), sizeDelta, pivot};
}

void RectTransform::SetPlacement(const Placement& placement) {
    anchorMin = placement.anchorMin;
    anchorMax = placement.anchorMax;
    sizeDelta = placement.size;
    pivot = placement.pivot;
    Anchor(ParentRect(), placement.position);
    AnchorChildren(GetObject(), LocalRect());
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(GetTransform().LocalPosition()) - origin;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector3 local(origin + position, GetTransform().LocalPosition().z);
    if (local != GetTransform().LocalPosition()) {
        GetTransform().SetLocalPosition(local);
    }
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    if (delta != sizeDelta) {
        SetPlacement({anchorMin, anchorMax, AnchoredPosition(), delta, pivot});
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min != anchorMin || max != anchorMax) {
        SetPlacement({min, max, AnchoredPosition(), sizeDelta, pivot});
    }
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - sizeDelta * pivot;
}

Vector2 RectTransform::OffsetMax() const {
    return OffsetMin() + sizeDelta;
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // With a pivot of 0.5, offsets of 10 and -10 give a position of 0 and a size of -20, an inset
    // of 10 at both ends.
    SetPlacement({anchorMin, anchorMax, min + (max - min) * pivot, max - min, pivot});
}

Rect RectTransform::ScreenRect() const {
    const Matrix4& world = GetTransform().WorldMatrix();
    const Vector2 center(world * Vector4(LocalRect().Center(), 0, 1));
    // Each side adds its extent along the screen axes: turned by 90 degrees, 100 by 40 gets bounds
    // of 40 by 100.
    const Vector2 half = (glm::abs(Vector2(world[0])) * size.x + glm::abs(Vector2(world[1])) * size.y) / 2.0f;
    return {center - half, center + half};
}

Vector2 RectTransform::ScreenToLocal(Vector2 pixel) const {
    return GetTransform().InverseTransformPoint({pixel, GetTransform().Position().z});
}

void RectTransform::OnAttach() {
    SetPlacement(GetPlacement());
}

void RectTransform::OnParentChanged(Keep kept) {
    const Vector3 local = GetTransform().LocalPosition();
    // GetPlacement reads the anchored position against the old origin before Anchor sets the new
    // one, so that position survives and the local one shifts. To keep the world pose, the local
    // position is put back afterwards.
    SetPlacement(GetPlacement());
    if (kept == Keep::WorldPose) {
        GetTransform().SetLocalPosition(local);
    }
}

void RectTransform::AnchorChildren(const SceneObject& parent, const Rect& frame) {
    for (const SceneObject* child : parent.Children()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
            const Vector2 before = rect->size;
            rect->Anchor(frame, rect->AnchoredPosition());
            // What lies below depends on this size and not on the position, so an unchanged size
            // ends the walk.
            if (rect->size != before) {
                AnchorChildren(*child, rect->LocalRect());
            }
        } else {
            // An object without a rectangle passes the frame on, in line with ParentRect, which
            // looks past it.
            AnchorChildren(*child, frame);
        }
    }
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = GetObject().Parent();
    const Ref<RectTransform> above = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return above ? above->LocalRect() : Rect();
}

void RectTransform::Anchor(const Rect& frame, Vector2 anchoredPosition) {
    // For a frame from 0 to 200, anchors 0 and 1, pivot 0.5 and a size delta of -20, the origin is
    // 100 and the size 180.
    origin = frame.min + frame.Size() * glm::mix(anchorMin, anchorMax, pivot);
    size = frame.Size() * (anchorMax - anchorMin) + sizeDelta;
    SetAnchoredPosition(anchoredPosition);
}

}  // namespace engine
