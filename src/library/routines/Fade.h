// Routines, for the caller to start, that ease an opacity to a new value. A colour's red, green and blue are taken at
// once. A fade ends quietly when its target is destroyed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routines/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Tolva::Helpers::Fade {

engine::Routine FadeImage(engine::Ref<engine::Image> target, float duration, engine::Color color);
engine::Routine FadeText(engine::Ref<engine::Text> target, float duration, engine::Color color);
engine::Routine FadeSprite(engine::Ref<engine::SpriteRenderer> target, float duration, engine::Color color);
// An unscaled fade goes on while game time is stopped.
engine::Routine FadeCanvasGroup(engine::Ref<engine::CanvasGroup> target, float duration, float targetAlpha,
                                bool unscaled = false);

}  // namespace Tolva::Helpers::Fade
