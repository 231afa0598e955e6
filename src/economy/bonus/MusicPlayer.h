// Keeps a bonus stage's music going for as long as its scene lasts.
#pragma once

#include "engine/core/Component.h"

class MusicPlayer : public engine::Component {
public:
    // It runs on unheard while the game is muted, so that it is there when the sound comes back.
    static void PlayBonusStageMusic();
    static void StopBonusStageMusic();

    void OnStart() override { PlayBonusStageMusic(); }
    void OnDisable() override { StopBonusStageMusic(); }
};
