// Starts the mediation client, and turns its events into the answers that the game's requests wait for.
// A request gets at most one answer. Of each format, one load and one show can wait; a newer one takes its place.
#pragma once

#include "sdk/clients/MediationClient.h"
#include "sdk/glue/Glue.h"

namespace Zelo::Vortan::Runtime::_Mediation {

class VortanMediation : public Glue, public Core::IVortanThirdPartySdkAsyncInitialization {
public:
    std::string_view DpsTemplateIdOrName() const override { return "tKicIHtY9"; }
    engine::Routine InitializeAsync(Core::StartArguments arguments) override;

    void ShowBanner();
    void DestroyBanner();
    void HasInterstitial(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail);
    void ShowInterstitial(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail);
    void HasRewarded(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail);
    void ShowRewarded(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail);

    void OnCreate() override;
    void OnEnable() override;

private:
    struct Request {
        Core::SuccessHandler onSuccess;
        Core::FailureHandler onFail;

        // Each clears the request before the call: the listener may ask for the next advertisement.
        void Succeed();
        void Fail(const std::string& reason);
    };

    // An advertisement that fills the screen.
    struct Unit {
        AdFormat format;
        std::string id;
        Request load;
        Request show;
    };

    void Has(Unit& unit, const Request& request);
    void Show(Unit& unit, Request request);
    void OnSdkInitializedEvent();
    void OnAdEvent(const AdEvent& event);
    static void Answer(Unit& unit, const AdEvent& event);

    bool _hasConsent = false;
    bool _initialized = false;
    std::string _sdkKey;
    std::string _adUnitIdBanner;
    Unit interstitial{AdFormat::Interstitial};
    Unit rewarded{AdFormat::Rewarded};
};

}  // namespace Zelo::Vortan::Runtime::_Mediation
