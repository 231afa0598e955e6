// Serves placeholders in place of advertisements: a banner strip, and a full screen with a countdown that can be closed
// at any time. A rewarded one pays when it is closed after its countdown. It runs on real time, as another app would.
#pragma once

#include <set>

#include "sdk/clients/MediationClient.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LocalMediation final : public Zelo::Vortan::Runtime::MediationClient {
public:
    using AdFormat = Zelo::Vortan::Runtime::AdFormat;
    using AdEvent = Zelo::Vortan::Runtime::AdEvent;

    static constexpr float kLength = 3;

    // For trying out what the game does when the service lets it down.
    bool failLoads = false;
    bool failShows = false;

    engine::Ref<engine::Image> banner;
    // The full screen; its close control calls Close.
    engine::Ref<engine::SceneObject> screen;
    engine::Ref<engine::Text> kindText;
    engine::Ref<engine::Text> statusText;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Image> countdownRing;
    // The ring closes the advertisement too, once it reads OK.
    engine::Ref<engine::Button> doneButton;

    // Placeholders are the same for everyone, so who is watching does not matter here.
    void SetUserId(const std::string& /*userId*/) override {}
    void SetHasUserConsent(bool /*consent*/) override {}
    void SetDoNotSell(bool /*doNotSell*/) override {}
    void SetSdkKey(const std::string& /*key*/) override {}
    void InitializeSdk() override;

    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Load(AdFormat format, const std::string& unit) override;
    void Show(AdFormat format, const std::string& unit) override;

    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color) override;
    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;

    void Close() { closed = true; }

private:
    engine::Routine ReportInitialized();
    engine::Routine Fetch(AdFormat format);
    engine::Routine Play(AdFormat format);
    void ShowCountdown(AdFormat format, float remaining) const;
    void Raise(AdFormat format, AdEvent::Kind kind);
    void RaiseFailure(AdFormat format, AdEvent::Kind kind, Zelo::Vortan::Runtime::AdErrorCode code);

    std::set<AdFormat> loaded;
    engine::RoutineHandle bannerLoad;
    bool closed = false;
};
