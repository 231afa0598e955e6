// A text that floats from one place to another and fades.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Text;
}

class TextManager : public engine::Component {
public:
    engine::Ref<engine::Text> text;

    void FadeColorAnimation(float animTime, const engine::Handler<>& completeAction, float delay) const;
    // Between two world positions. A movement that is still under way is completed first.
    void MoveAnimation(engine::Vector3 start, engine::Vector3 target, float animTime, float delay) const;
    void SetText(std::string_view newText) const;
    // Back to the colour that the text was created with.
    void ResetColor() const;

    void OnCreate() override;

private:
    engine::Color _initColor;
};
