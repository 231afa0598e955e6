// The visual root of an offer card. It remembers where it rests, since a rejection flies it away.
#pragma once

#include "engine/core/Component.h"

class RewardedCard : public engine::Component {
public:
    // Shown and hidden with the card, but stays behind when that flies. May be none.
    engine::Ref<engine::SceneObject> backdrop;

    void ResetPosition() { GetTransform().SetLocalPosition(_initPos); }
    void ResetScale() { GetTransform().SetLocalScale(_initScale); }
    void EnableCard(bool enable) {
        GetObject().SetActive(enable);
        if (backdrop) {
            backdrop->SetActive(enable);
        }
    }

    void OnCreate() override {
        _initPos = GetTransform().LocalPosition();
        _initScale = GetTransform().LocalScale();
    }

private:
    engine::Vector3 _initPos{0};
    engine::Vector3 _initScale{1};
};
