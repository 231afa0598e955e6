/*
 * Asks the mediation for advertisements and passes its answers to the callers' handlers. Showing
 * takes two steps: a Has request, and then the Play method that its first handler runs. The same
 * Has request without handlers serves for loading ahead. `time_passed_after_inter` paces the
 * automatic interstitials.
 */
#include "offers/ads/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "offers/ads/BannerNoAdsButtonManager.h"
#include "sdk/core/Vortan.h"
#include "template/AnalyticsManager.h"
#include "template/audio/AudioManager.h"
#include "template/save/SaveManager.h"

using namespace engine;
using Zelo::Vortan::Runtime::Core::Vortan;

namespace {

// Read from the save at each call, so a change of the flag counts from the next request on.
bool HasNoAds() {
    return SaveManager::Instance()->gameSave.noads;
}

void Report(std::string_view event, std::string_view logLine) {
    AnalyticsManager::Instance()->Event(event);
    Log::Info("{}", logLine);
}

// The silence lasts only while the request is handed on; a device answers later.
template <class Request>
void RequestMuted(std::string_view event, const Request& request) {
    AudioManager& audio = *AudioManager::Instance();
    const bool wasMuted = audio.isMuted();
    audio.Mute(true);
    AnalyticsManager::Instance()->Event(event);
    request();
    // Puts back the earlier state instead of unmuting, so that a game that was already muted stays
    // muted.
    audio.Mute(wasMuted);
}

void ShowBannerPanel(bool show) {
    // The panel's manager may be absent, and then only the banner itself changes.
    if (const auto manager = BannerNoAdsButtonManager::Instance()) {
        manager->EnablePanel(show);
    }
}

}  // namespace

void AdManager::OnStart() {
    LoadInter();
    LoadRewarded();
    ShowBanner();
}

void AdManager::OnUpdate() {
    if (AutoInter && time_passed_after_inter > WaitForInter) {
        ShowInter();
    }
    time_passed_after_inter += Time::Delta();
}

void AdManager::ShowRewarded(const Handler<>& OnWatched, const Handler<>& OnFailed) {
    // This lambda may capture by reference because `RequestMuted` runs it before returning. The
    // handlers inside it copy `OnWatched` and `OnFailed`, since an answer can come after this
    // method has ended and its parameters are gone.
    RequestMuted("AdManager:Rewarded:Requested", [&] {
        Vortan::Instance()->MEDIATION_HasRewarded(
            {this, [this, OnWatched, OnFailed] { PlayRewarded(OnWatched, OnFailed); }},
            {this, [] { Report("AdManager:Rewarded:NotReady", "Rewarded yüklenemedi"); }});
    });
    // The reset follows the request, whether or not an advertisement is then shown.
    if (ResetInterTimeWithRewarded) {
        time_passed_after_inter = 0;
    }
}

void AdManager::PlayRewarded(const Handler<>& OnWatched, const Handler<>& OnFailed) {
    const auto shown = [OnWatched] {
        Report("AdManager:Rewarded:Shown", "Rewarded gösterildi");
        OnWatched();
    };
    const auto failed = [OnFailed] {
        Report("AdManager:Rewarded:Failed", "Rewarded gösterilemedi");
        OnFailed();
    };
    Vortan::Instance()->MEDIATION_ShowRewarded({this, shown}, {this, failed});
}

void AdManager::ShowInter(const Handler<>& OnWatched) {
    // The caller carries on as if the interstitial had been watched, so a flow that waits for
    // `OnWatched` doesn't stall.
    if (HasNoAds()) {
        OnWatched();
        return;
    }
    RequestMuted("AdManager:Inter:Requested", [&] {
        Vortan::Instance()->MEDIATION_HasInterstitial(
            {this, [this, OnWatched] { PlayInter(OnWatched); }},
            {this, [] { Report("AdManager:Inter:NotReady", "Inter yüklenemedi"); }});
    });
    // The wait counts from the request, not from the showing. If no interstitial was ready, the
    // next automatic try still comes only after the whole `WaitForInter`.
    time_passed_after_inter = 0;
}

void AdManager::PlayInter(const Handler<>& OnWatched) {
    const auto shown = [OnWatched] {
        Report("AdManager:Inter:Shown", "Inter gösterildi");
        OnWatched();
    };
    // A failure doesn't run `OnWatched`; it is reported, and another interstitial is requested for
    // later.
    const auto failed = [] {
        Report("AdManager:Inter:Failed", "Inter gösterilemedi");
        Vortan::Instance()->MEDIATION_HasInterstitial();
    };
    Vortan::Instance()->MEDIATION_ShowInterstitial({this, shown}, {this, failed});
}

void AdManager::LoadInter() {
    if (!HasNoAds()) {
        Vortan::Instance()->MEDIATION_HasInterstitial();
    }
}

void AdManager::LoadRewarded() {
    Vortan::Instance()->MEDIATION_HasRewarded();
}

void AdManager::ShowBanner() {
    if (!HasNoAds()) {
        Vortan::Instance()->MEDIATION_ShowBanner();
        ShowBannerPanel(true);
    }
}

// Doesn't look at the no-ads flag, so a banner that is still up can be removed after the flag has
// been set.
void AdManager::DestroyBanner() {
    Vortan::Instance()->MEDIATION_DestroyBanner();
    ShowBannerPanel(false);
}
