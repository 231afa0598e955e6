// Where the glue components leave their operations, so that the SDK's core needs to know no service.
// It outlives scenes. A single slot belongs to its last writer; a list is called in the order of registration.
#pragma once

#include <vector>

#include "sdk/config/VortanConfigObject.h"
#include "sdk/core/IVortanThirdPartySdk.h"
#include "sdk/core/Vortan.h"

namespace Zelo::Vortan::Runtime::Core {

struct VortanRegistry {
    using Popup = std::function<engine::Routine(engine::Ref<engine::Transform>)>;
    using Start = engine::Handler<const StartArguments&>;
    using AsyncStart = std::function<engine::Routine(StartArguments)>;
    // The network, the revenue and its currency.
    using AdRevenue = engine::Handler<const std::string&, double, const std::string&>;
    using AdRequest = engine::Handler<const SuccessHandler&, const FailureHandler&>;

    Core::VortanConfigObject VortanConfigObject;

    Popup FuncPrivacyGdprPopup;
    Popup FuncPrivacyAttPopup;
    std::function<bool(std::optional<std::string_view>)> FuncPrivacyGetConsentByDpsTemplateIdOrName = [](auto) {
        return false;
    };
    std::function<std::string()> FuncPrivacyGetUserId = [] { return std::string(); };
    std::function<bool()> FuncPrivacyGetCcpaFlag = [] { return false; };
    std::function<bool()> FuncPrivacyGetCoppaFlag = [] { return false; };
    std::function<bool()> FuncPrivacyGetAttFlag = [] { return false; };

    Start ActionAttributionInit;
    AdRevenue ActionAttributionAdRevenueEventMediation2;
    AdRevenue ActionAttributionAdRevenueEventMediation;

    std::vector<Start> ActionsSocialsInit;

    // Preferred to the asynchronous start when both are set.
    Start ActionMediationInit;
    AsyncStart ActionMediationInitAsync;
    engine::Handler<> ActionMediationShowBanner;
    engine::Handler<> ActionMediationDestroyBanner;
    AdRequest ActionMediationHasInterstitial;
    AdRequest ActionMediationShowInterstitial;
    AdRequest ActionMediationHasRewarded;
    AdRequest ActionMediationShowRewarded;

    std::vector<Start> ActionsAnalyticsInit;
    std::vector<AsyncStart> ActionsAnalyticsInitAsync;
    engine::Signal<int> ActionsAnalyticsLevelStart;
    engine::Signal<int> ActionsAnalyticsLevelComplete;
    engine::Signal<int> ActionsAnalyticsLevelFail;
    engine::Signal<std::string_view, float> ActionsAnalyticsCustomEvent;
    engine::Signal<std::string_view, const EventParameters&> ActionsAnalyticsCustomEventDictionary;
};

}  // namespace Zelo::Vortan::Runtime::Core
