/*
 * Starts the mediation client, shows and removes the banner, and answers requests for interstitial
 * and rewarded advertisements. Has and Show keep the caller's two handlers in the format's Unit,
 * as load and show; the client's events come through OnAdEvent to Answer, which picks the stored
 * request to call. InitializeAsync has to run first, since it sets the ad unit ids that these
 * calls use. In the editor such requests succeed at once, without the client.
 */
#include "sdk/glue/VortanMediation.h"

#include "engine/system/System.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::_Mediation {
namespace {

using Kind = AdEvent::Kind;

std::string CodeText(const AdEvent& event) {
    // A code that has no name in the enum is written as its number, so a nameless -7 gives "-7".
    const std::string_view name = EnumName(event.errorCode);
    return name.empty() ? std::to_string(static_cast<int>(event.errorCode)) : std::string(name);
}

// What follows the event's name in the log.
std::string Details(const AdEvent& event) {
    if (event.kind == Kind::RevenuePaid) {
        return fmt::format(" adInfo:[network: {}, revenue: {}]", event.networkName, event.revenue);
    }
    if (event.kind == Kind::ReceivedReward) {
        return fmt::format(", amount = {} name = {}", event.rewardAmount, event.rewardLabel);
    }
    // Tested before the general failure branch, which would also match and use its other wording.
    // A banner failure matches neither branch and adds nothing.
    if (event.kind == Kind::DisplayFailed && event.format == AdFormat::Rewarded) {
        return fmt::format(", code :  {}, description : {}", CodeText(event), event.loadFailureInfo);
    }
    if ((event.kind == Kind::LoadFailed || event.kind == Kind::DisplayFailed) && event.format != AdFormat::Banner) {
        return fmt::format(", code: {}, description: {}", CodeText(event), event.loadFailureInfo);
    }
    return {};
}

}  // namespace

void VortanMediation::Request::Succeed() {
    // The stored request is emptied before its handler runs. The handler may therefore ask for
    // another advertisement at once without the new request being wiped, and a second event finds
    // nothing of the old one to answer.
    std::exchange(*this, {}).onSuccess();
}

void VortanMediation::Request::Fail(const std::string& reason) {
    std::exchange(*this, {}).onFail(reason);
}

void VortanMediation::OnCreate() {
    auto& registry = Core::Vortan::Registry();
    registry.ActionMediationInitAsync = Bind(&VortanMediation::InitializeAsync);
    registry.ActionMediationShowBanner = {this, &VortanMediation::ShowBanner};
    registry.ActionMediationDestroyBanner = {this, &VortanMediation::DestroyBanner};
    registry.ActionMediationHasInterstitial = {this, &VortanMediation::HasInterstitial};
    registry.ActionMediationShowInterstitial = {this, &VortanMediation::ShowInterstitial};
    registry.ActionMediationHasRewarded = {this, &VortanMediation::HasRewarded};
    registry.ActionMediationShowRewarded = {this, &VortanMediation::ShowRewarded};
}

void VortanMediation::OnEnable() {
    // InitializeAsync waits for the first of these events, so the subscription has to be in place
    // before the client is started.
    if (const Ref<MediationClient> client = MediationClient::Instance(); client && !System::IsEditor()) {
        Listen(client->SdkInitialized, &VortanMediation::OnSdkInitializedEvent);
        Listen(client->AdEventRaised, &VortanMediation::OnAdEvent);
    }
}

Routine VortanMediation::InitializeAsync(Core::StartArguments arguments) {
    if (System::IsEditor()) {
        co_return;
    }
    Note(".Initialize start");
    const Ref<MediationClient> client = MediationClient::Instance();
    _hasConsent = arguments.funcPrivacyGetConsentByDpsTemplateIdOrName(DpsTemplateIdOrName());
    if (_hasConsent) {
        client->SetUserId(arguments.funcPrivacyGetUserId());
    }
    // An opt-out under the CCPA is passed on separately here and leaves _hasConsent as it is,
    // unlike in the analytics glues. Both go to the client before InitializeSdk.
    client->SetHasUserConsent(_hasConsent);
    client->SetDoNotSell(arguments.funcPrivacyGetCcpaFlag());

    const auto& config = Core::Vortan::Registry().VortanConfigObject;
    _sdkKey = config.mediation_sdkKey;
    _adUnitIdBanner = config.mediation_adUnitAndroidBanner;
    interstitial.id = config.mediation_adUnitAndroidInterstitial;
    rewarded.id = config.mediation_adUnitAndroidRewarded;
    client->SetSdkKey(_sdkKey);
    client->InitializeSdk();

    // OnSdkInitializedEvent ends this wait, which has no time limit of its own.
    co_await WaitUntil([this] { return _initialized; });
    Note(".Initialize end");
}

void VortanMediation::OnSdkInitializedEvent() {
    _initialized = true;
    Note(".OnSdkInitializedEvent");
}

void VortanMediation::ShowBanner() {
    if (!System::IsEditor()) {
        Note(".ShowBanner");
        const Ref<MediationClient> client = MediationClient::Instance();
        client->SetBannerExtraParameter(_adUnitIdBanner, "adaptive_banner", "false");
        client->SetBannerBackgroundColor(_adUnitIdBanner, kWhite);
        // The banner is put on show later, when its Loaded event reaches OnAdEvent.
        client->CreateBanner(_adUnitIdBanner, MediationClient::BannerPosition::BottomCenter);
    }
}

void VortanMediation::DestroyBanner() {
    if (!System::IsEditor()) {
        Note(".DestroyBanner");
        MediationClient::Instance()->DestroyBanner(_adUnitIdBanner);
    }
}

void VortanMediation::HasInterstitial(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail) {
    Has(interstitial, {onSuccess, onFail});
}

void VortanMediation::ShowInterstitial(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail) {
    Show(interstitial, {onSuccess, onFail});
}

void VortanMediation::HasRewarded(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail) {
    Has(rewarded, {onSuccess, onFail});
}

void VortanMediation::ShowRewarded(const Core::SuccessHandler& onSuccess, const Core::FailureHandler& onFail) {
    Show(rewarded, {onSuccess, onFail});
}

void VortanMediation::Has(Unit& unit, const Request& request) {
    if (System::IsEditor()) {
        request.onSuccess();
        return;
    }
    const std::string_view format = EnumName(unit.format);
    Note("Has{} start", format);
    // Stored before the client is asked, so that an event raised during Load finds it. A second
    // Has before the answer replaces the first request, whose handlers are then not called.
    unit.load = request;
    if (MediationClient::Instance()->IsReady(unit.format, unit.id)) {
        Note("Has{} end was ready", format);
        unit.load.Succeed();
    } else {
        Note("Has{} end loading", format);
        MediationClient::Instance()->Load(unit.format, unit.id);
    }
}

void VortanMediation::Show(Unit& unit, Request request) {
    if (System::IsEditor()) {
        request.Succeed();
        return;
    }
    const std::string_view format = EnumName(unit.format);
    Note(".Show{} start", format);
    unit.show = std::move(request);
    // Show does not load anything: with no advertisement ready it fails at once, and the caller is
    // told to invoke the matching Has first.
    if (MediationClient::Instance()->IsReady(unit.format, unit.id)) {
        MediationClient::Instance()->Show(unit.format, unit.id);
        Note(".Show{} end showing", format);
    } else {
        const std::string reason =
            fmt::format("{0}.Show{1} end error: you must invoke Has{1} first!", GetObject().name, format);
        Log::Error("{}", reason);
        unit.show.Fail(reason);
    }
}

void VortanMediation::OnAdEvent(const AdEvent& event) {
    Note(".OnAd{}Event{}{}", EnumName(event.kind), EnumName(event.format), Details(event));
    if (event.kind == Kind::RevenuePaid) {
        // Handled before the format is looked at, so banner revenue is reported too. The currency
        // is fixed as USD.
        Core::Vortan::Registry().ActionAttributionAdRevenueEventMediation(event.networkName, event.revenue, "USD");
    } else if (event.format != AdFormat::Banner) {
        Answer(event.format == AdFormat::Rewarded ? rewarded : interstitial, event);
    } else if (event.kind == Kind::Loaded) {
        MediationClient::Instance()->ShowBanner(_adUnitIdBanner);
    }
}

void VortanMediation::Answer(Unit& unit, const AdEvent& event) {
    // For an interstitial, Hidden means success. For a rewarded advertisement ReceivedReward does:
    // it answers and empties show, so the Hidden that follows reaches Fail with the caller's
    // handlers already gone. If Hidden comes first, the caller gets the failure, and a later
    // reward finds no request.
    const bool isRewarded = unit.format == AdFormat::Rewarded;
    if (event.kind == Kind::Loaded) {
        unit.load.Succeed();
    } else if (event.kind == Kind::LoadFailed || event.kind == Kind::DisplayFailed) {
        (event.kind == Kind::LoadFailed ? unit.load : unit.show).Fail(CodeText(event) + " : " + event.loadFailureInfo);
    } else if (event.kind == (isRewarded ? Kind::ReceivedReward : Kind::Hidden)) {
        unit.show.Succeed();
    } else if (event.kind == Kind::Hidden) {
        unit.show.Fail(
            "Manually failing as a failsafe, as we received ad hidden event before others, which is an unexpected "
            "behaviour; but can happen sometimes");
    }
}

}  // namespace Zelo::Vortan::Runtime::_Mediation
