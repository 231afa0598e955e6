// What the offers' countdowns show. A ring or a text that is none is passed over.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CountDownFace {

// Full when nothing has passed, and empty at the end.
void ShowRing(const engine::Ref<engine::Image>& ring, float passed, float length);
// "00:25", and "00:105" for a longer time.
void ShowSeconds(const engine::Ref<engine::Text>& text, float secondsLeft);
// "02:05".
void ShowMinutes(const engine::Ref<engine::Text>& text, float secondsLeft);

}  // namespace CountDownFace
