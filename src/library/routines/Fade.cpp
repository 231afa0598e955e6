#include "library/routines/Fade.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/graphics/SpriteRenderer.h"

using namespace engine;

namespace Tolva::Helpers::Fade {
namespace {

// The frame whose length carries a fade from one value to the next.
enum class Step { FrameBeforeWait, FrameAfterWait };

// `alpha` lies inside `owner`, and is not touched once that is gone.
Routine FadeAlpha(Ref<const Object> owner, float& alpha, float targetAlpha, float duration, bool unscaled, Step step) {
    const auto frameTime = unscaled ? Time::UnscaledDelta : Time::Delta;
    const float startAlpha = alpha;
    for (float elapsed = 0; elapsed < duration;) {
        alpha = Lerp(startAlpha, targetAlpha, glm::smoothstep(0.0f, duration, elapsed));
        const float before = frameTime();
        co_await NextFrame();
        if (!owner) {
            co_return;
        }
        elapsed += step == Step::FrameBeforeWait ? before : frameTime();
    }
    alpha = targetAlpha;
}

Color& ColorOf(Graphic& graphic) {
    return graphic.color;
}

Color& ColorOf(SpriteRenderer& sprite) {
    return sprite.GetMaterial().color;
}

template <class T>
Routine FadeColor(Ref<T> target, float duration, Color color, Step step) {
    if (target) {
        Color& shown = ColorOf(*target);
        shown = color.WithAlpha(shown.a);
        co_await FadeAlpha(target, shown.a, color.a, duration, false, step);
    }
}

}  // namespace

Routine FadeImage(Ref<Image> target, float duration, Color color) {
    return FadeColor(target, duration, color, Step::FrameAfterWait);
}

Routine FadeText(Ref<Text> target, float duration, Color color) {
    return FadeColor(target, duration, color, Step::FrameAfterWait);
}

Routine FadeSprite(Ref<SpriteRenderer> target, float duration, Color color) {
    return FadeColor(target, duration, color, Step::FrameBeforeWait);
}

Routine FadeCanvasGroup(Ref<CanvasGroup> target, float duration, float targetAlpha, bool unscaled) {
    if (target) {
        co_await FadeAlpha(target, target->alpha, targetAlpha, duration, unscaled, Step::FrameBeforeWait);
    }
}

}  // namespace Tolva::Helpers::Fade
