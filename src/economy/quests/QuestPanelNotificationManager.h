// The badge that tells that a reward is waiting. Enable it before loading ends: it is what makes hidden views listen.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class QuestUIManager;

class QuestPanelNotificationManager : public engine::Component {
public:
    std::vector<engine::Ref<QuestUIManager>> questUIManagers;
    engine::Ref<engine::SceneObject> notificationIcon;

    void CheckClaim() const;
    void EnableNotificationPanel(bool enable) const { notificationIcon->SetActive(enable); }
    void Subscribe();
    void Unsubscribe() { subscribed.Renew(); }

    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    engine::Lifespan subscribed;
};
