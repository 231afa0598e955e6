// Shows the name of each new pattern. An animator on the same object plays its clip "PatternChanged" with it.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "playfield/patterns/PatternInfo.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class PatternNameManager : public engine::Component {
public:
    engine::Ref<engine::Text> patternNameText;

    void ChangePattern(const PatternInfo& info);
    void ChangePatternName(std::string_view name) const;
    void PlayChangeTextAnimation() const;

    void OnCreate() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> _animator;
    PatternType _patternType = PatternType::Shape5_Default;
};
