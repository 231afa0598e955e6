#pragma once

#include "scenes/common/TemplateManagers.h"
#include "support/EngineTest.h"
#include "template/GameManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

// An application whose scene holds the template's managers and whatever a test adds.
class TemplateTest : public EngineTest {
protected:
    static constexpr float kInitialMoney = 25;

    // The save is read in the next frame.
    static TemplateManagers Build(int stage = 0) {
        return BuildTemplateManagers(engine::SceneObject::Create("Managers"),
                                     {.levelIndex = stage, .initialMoney = kInitialMoney});
    }

    SaveManager& Load(int stage = 0) {
        Build(stage);
        Frame();
        return *SaveManager::Instance();
    }

    // Notes `name` in `heard` each time the event is raised.
    template <class Event>
    void Hear(const char* name) {
        On<Event>().AddListener({ear, [this, name] { heard.emplace_back(name); }});
    }

    engine::Object ear;
    std::vector<std::string> heard;
};
