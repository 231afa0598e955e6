// Operations on interface rectangles and scroll views.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"

namespace Tolva::Extensions {
namespace ScrollRectExtentions {

inline void ScrollToTop(engine::ScrollView& scrollRect) {
    scrollRect.SetNormalizedPosition({0, 1});
}

inline void ScrollToBottom(engine::ScrollView& scrollRect) {
    scrollRect.SetNormalizedPosition({0, 0});
}

}  // namespace ScrollRectExtentions

// Each moves one edge to a distance inward from its anchor.
namespace RectTransformExtensions {

inline void SetLeft(engine::RectTransform& rt, float left) {
    rt.SetOffsets({left, rt.OffsetMin().y}, rt.OffsetMax());
}

inline void SetBottom(engine::RectTransform& rt, float bottom) {
    rt.SetOffsets({rt.OffsetMin().x, bottom}, rt.OffsetMax());
}

inline void SetRight(engine::RectTransform& rt, float right) {
    rt.SetOffsets(rt.OffsetMin(), {-right, rt.OffsetMax().y});
}

inline void SetTop(engine::RectTransform& rt, float top) {
    rt.SetOffsets(rt.OffsetMin(), {rt.OffsetMax().x, -top});
}

}  // namespace RectTransformExtensions
}  // namespace Tolva::Extensions
