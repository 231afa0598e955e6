// The game's one way to advertisements. The no-ads flag takes away the banner and the interstitials; rewarded
// advertisements stay. An answer that comes after the scene has changed is dropped.
#pragma once

#include "engine/core/SceneSingleton.h"

class AdManager : public engine::SceneSingleton<AdManager> {
public:
    bool AutoInter = false;
    bool ResetInterTimeWithRewarded = false;
    float WaitForInter = 0;
    float time_passed_after_inter = 0;

    // `OnFailed` runs when an advertisement fails to show or is closed early. Neither runs when none can be loaded.
    void ShowRewarded(const engine::Handler<>& OnWatched = {}, const engine::Handler<>& OnFailed = {});
    // With the no-ads flag, `OnWatched` runs at once.
    void ShowInter(const engine::Handler<>& OnWatched = {});
    void LoadInter();
    void LoadRewarded();
    void ShowBanner();
    void DestroyBanner();

    void OnStart() override;
    void OnUpdate() override;

private:
    void PlayInter(const engine::Handler<>& OnWatched);
    void PlayRewarded(const engine::Handler<>& OnWatched, const engine::Handler<>& OnFailed);
};
