/*
 * Shows one panel, hides the others and enables the button image at the same index, so both lists
 * must keep the same order. The tab methods report to the analytics first; `OpenPanel` alone
 * reports nothing.
 */
#include "ui/PanelSwitcher.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "template/AnalyticsManager.h"

using namespace engine;

void PanelSwitcher::OpenPanel(Ref<SceneObject> panel) const {
    std::size_t selected = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        panels[i]->SetActive(panels[i] == panel);
        if (panels[i] == panel) {
            selected = i;
        }
    }
    for (std::size_t i = 0; i < buttonImages.size(); ++i) {
        buttonImages[i]->SetEnabled(i == selected);
    }
}

// An index without a panel throws at `at`, after both events have been sent.
void PanelSwitcher::SwitchTo(std::size_t index, std::string_view tab) const {
    AnalyticsManager::Instance()->Event(fmt::format("UI:Balls:{}:Clicked", tab));
    AnalyticsManager::Instance()->Event(fmt::format("UI:Balls:{}:Shown", tab));
    OpenPanel(panels.at(index));
}
