// Gives an interface object a rectangle that is anchored to that of its nearest ancestor which has one.
// The pivot stands at the object's Transform, so moving either moves both, and scale and rotation apply as usual.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {

// Anchors and pivot are shares of a rectangle, from (0, 0) at the bottom left to (1, 1).
struct Placement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    // From the anchors to the pivot.
    Vector2 position{0};
    // Added to the size that the anchors span.
    Vector2 size{100};
    Vector2 pivot{0.5f};

    friend bool operator==(const Placement&, const Placement&) = default;
};

class RectTransform final : public Component {
public:
    // The object's rectangle, which is added when it has none.
    static RectTransform& Of(SceneObject& object);

    Placement GetPlacement() const;
    void SetPlacement(const Placement& placement);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    void SetAnchors(Vector2 min, Vector2 max);

    // From the lower left anchor to the lower left corner, and from the upper right anchor to that corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const { return size; }
    // Around the pivot, in the object's own units.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    // The upright bounds, in pixels.
    Rect ScreenRect() const;
    Vector2 ScreenToLocal(Vector2 pixel) const;

    void OnAttach() override;
    void OnParentChanged(Keep kept) override;

private:
    static void AnchorChildren(const SceneObject& parent, const Rect& frame);
    Rect ParentRect() const;
    void Anchor(const Rect& frame, Vector2 anchoredPosition);

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 sizeDelta{100};
    Vector2 size{100};
    // The local position at which the anchored position is zero.
    Vector2 origin{0};
};

}  // namespace engine
