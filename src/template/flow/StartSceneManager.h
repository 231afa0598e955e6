// The scene controller of the loading scene. It loads the scene with the next build index behind a progress bar, and
// lets it in once the bar is nearly full; without a bar, as soon as it is ready.
#pragma once

#include "template/flow/SceneController.h"

namespace engine {
class Slider;
}

class StartSceneManager : public SceneController {
public:
    engine::Ref<engine::Slider> progressSlider;

    void OnStart() override;

private:
    engine::Routine LoadFollowingScene();
};
