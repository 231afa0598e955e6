/*
 * Plays the part of an advertising service with routines that raise the events a real one would.
 * Load fetches after a short delay and marks the format as loaded; Show uses up that mark and
 * plays the screen until it is closed. Both return before their events come, so callers must wait
 * for the events. The units are ignored: readiness is kept by format alone.
 */
#include "services/LocalMediation.h"

#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

using namespace engine;
using Zelo::Vortan::Runtime::AdErrorCode;
using Kind = LocalMediation::AdEvent::Kind;

void LocalMediation::InitializeSdk() {
    StartRoutine(ReportInitialized());
}

Routine LocalMediation::ReportInitialized() {
    co_await NextFrame();
    SdkInitialized();
}

bool LocalMediation::IsReady(AdFormat format, const std::string& /*unit*/) const {
    return loaded.contains(format);
}

void LocalMediation::Load(AdFormat format, const std::string& /*unit*/) {
    StartRoutine(Fetch(format));
}

Routine LocalMediation::Fetch(AdFormat format) {
    co_await WaitForSecondsRealtime(0.05f);
    if (failLoads) {
        RaiseFailure(format, Kind::LoadFailed, AdErrorCode::NoFill);
    } else {
        // Marked before the event is raised, so a listener that asks IsReady at once gets true.
        loaded.insert(format);
        Raise(format, Kind::Loaded);
    }
}

void LocalMediation::Show(AdFormat format, const std::string& /*unit*/) {
    // The mark goes even if the show then fails, so another Load is needed before the next one.
    loaded.erase(format);
    StartRoutine(Play(format));
}

Routine LocalMediation::Play(AdFormat format) {
    co_await NextFrame();
    // A screen that is still up belongs to another Play, which carries on undisturbed while this
    // one reports failure.
    if (failShows || screen->IsActiveSelf()) {
        RaiseFailure(format, Kind::DisplayFailed, failShows ? AdErrorCode::NotReady : AdErrorCode::AlreadyShowing);
        co_return;
    }
    // Clears a Close left over from before, which would end this showing at once.
    closed = false;
    screen->SetActive(true);
    kindText->SetText(format == AdFormat::Rewarded ? "Rewarded advertisement" : "Interstitial advertisement");
    Raise(format, Kind::Displayed);
    Raise(format, Kind::RevenuePaid);

    float remaining = kLength;
    while (!closed) {
        ShowCountdown(format, remaining);
        co_await NextFrame();
        // This runs on below zero until the player closes the screen. Closed after 2 seconds,
        // about 1 remains and no reward is paid.
        remaining -= Time::UnscaledDelta();
    }
    screen->SetActive(false);
    if (format == AdFormat::Rewarded && remaining <= 0) {
        // The reward is raised before Hidden, so a listener knows of it by the time the
        // advertisement ends.
        Raise(format, Kind::ReceivedReward);
    }
    Raise(format, Kind::Hidden);
}

void LocalMediation::ShowCountdown(AdFormat format, float remaining) const {
    const bool over = remaining <= 0;
    doneButton->interactable = over;
    // With 1.5 of 3 seconds left the ring is half full and the text reads 2; at zero the ring is
    // full again.
    countdownRing->fillAmount = over ? 1 : remaining / kLength;
    countdownText->SetText(over ? "OK" : std::to_string(SaturateToInt(std::ceil(remaining))));
    if (format == AdFormat::Rewarded) {
        statusText->SetText(over ? "Close it to collect your reward" : "Watch to the end for your reward");
    } else {
        statusText->SetText(over ? "Close it to play on" : "Back to the game in a moment");
    }
}

void LocalMediation::SetBannerBackgroundColor(const std::string& /*unit*/, Color color) {
    banner->color = color;
}

void LocalMediation::CreateBanner(const std::string& /*unit*/, BannerPosition /*position*/) {
    // Drops a fetch still under way, so that creating the banner twice in a row does not report it
    // loaded twice.
    bannerLoad.Stop();
    bannerLoad = StartRoutine(Fetch(AdFormat::Banner));
}

void LocalMediation::ShowBanner(const std::string& unit) {
    // Revenue is raised only when the strip goes from hidden to visible, so repeated calls do not
    // pay again.
    if (IsReady(AdFormat::Banner, unit) && !banner->GetObject().IsActiveSelf()) {
        banner->GetObject().SetActive(true);
        Raise(AdFormat::Banner, Kind::RevenuePaid);
    }
}

void LocalMediation::DestroyBanner(const std::string& /*unit*/) {
    // Otherwise a pending fetch would mark the banner as loaded after it was destroyed.
    bannerLoad.Stop();
    loaded.erase(AdFormat::Banner);
    banner->GetObject().SetActive(false);
}

void LocalMediation::Raise(AdFormat format, Kind kind) {
    AdEventRaised(
        {.format = format, .kind = kind, .networkName = "Placeholder", .rewardAmount = 1, .rewardLabel = "Reward"});
}

void LocalMediation::RaiseFailure(AdFormat format, Kind kind, AdErrorCode code) {
    AdEventRaised({.format = format, .kind = kind, .errorCode = code, .loadFailureInfo = "no placeholder to show"});
}
