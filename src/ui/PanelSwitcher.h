// The ball panel's three tabs. It goes back to the shop whenever it is enabled, and tells the analytics so, which is
// why it must begin inactive.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
}

class PanelSwitcher : public engine::Component {
public:
    // Both in the order shop, balls, patterns. Only the chosen tab's image is enabled.
    std::vector<engine::Ref<engine::Image>> buttonImages;
    std::vector<engine::Ref<engine::SceneObject>> panels;

    void SwitchShopPanel() const { SwitchTo(0, "Shop"); }
    void SwitchBallSetPanel() const { SwitchTo(1, "Balls"); }
    void SwitchPatternPanel() const { SwitchTo(2, "Patterns"); }
    // A stranger hides every panel and lights the first tab.
    void OpenPanel(engine::Ref<engine::SceneObject> panel) const;

    void OnEnable() override { SwitchShopPanel(); }

private:
    void SwitchTo(std::size_t index, std::string_view tab) const;
};
