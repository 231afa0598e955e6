// The progress bar of the quest view on the same object. It costs nothing while hidden, and never allocates.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

class Quest;
class QuestUIManager;

namespace engine {
class Slider;
class Text;
}  // namespace engine

class QuestUIProgressManager : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> percentText;

    void SetQuestProgress();
    void ChangeTargetQuest();
    void SetSlider(float value) const;
    void SetPercentText(std::string_view text) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { following.Renew(); }

private:
    void Follow(engine::Ref<Quest> quest);

    engine::Ref<QuestUIManager> _questUIManager;
    engine::Ref<Quest> _currentQuest;
    engine::Lifespan following;
};
