// The SDK's main object, and the game's only road to advertisements and analytics.
// It starts the services in the order privacy, attribution, socials, mediation, analytics. One that fails, is absent or
// stays silent is logged and passed; only the player's answer about consent is waited for without a limit.
// In the editor no service is called: analytics calls do nothing, and advertisement requests succeed at once.
#pragma once

#include <string_view>

#include "sdk/core/EventParameters.h"
#include "sdk/core/VortanSingleton.h"

namespace Zelo::Vortan::Runtime::Core {

struct StartArguments;
struct VortanRegistry;

// Either may be empty. A failure comes with its reason.
using SuccessHandler = engine::Handler<>;
using FailureHandler = engine::Handler<const std::string&>;

class Vortan : public VortanSingleton<Vortan> {
public:
    static constexpr std::string_view kClassName = "Vortan";

    engine::Signal<> onSdkInitializationStart;
    engine::Signal<> onPrivacyInitializationStart;
    engine::Signal<> onPrivacyGdprPopupStart;
    engine::Signal<> onPrivacyGdprPopupEnd;
    // These two belong to a platform with a tracking-permission prompt, and are never raised here.
    engine::Signal<> onPrivacyAttPopupStart;
    engine::Signal<> onPrivacyAttPopupEnd;
    engine::Signal<> onPrivacyInitializationEnd;
    engine::Signal<> onAttributionInitializationStart;
    engine::Signal<> onAttributionInitializationEnd;
    engine::Signal<> onSocialsInitializationStart;
    engine::Signal<> onSocialsInitializationEnd;
    engine::Signal<> onMediationInitializationStart;
    engine::Signal<> onMediationInitializationEnd;
    engine::Signal<> onAnalyticsInitializationStart;
    engine::Signal<> onAnalyticsInitializationEnd;
    engine::Signal<> onSdkInitializationEnd;

    static VortanRegistry& Registry();

    void ANALYTICS_LevelStart(int level) const;
    void ANALYTICS_LevelComplete(int level) const;
    void ANALYTICS_LevelFail(int level) const;
    void ANALYTICS_CustomEvent(std::string_view key, float value) const;
    void ANALYTICS_CustomEvent(std::string_view key, const EventParameters& parameters) const;

    void MEDIATION_ShowBanner() const;
    void MEDIATION_DestroyBanner() const;
    // Succeeds when an advertisement is ready, now or after a load; with no handlers it is a preload.
    // Here and below, a newer request of the same kind replaces one that is still waiting, which is never answered.
    void MEDIATION_HasInterstitial(const SuccessHandler& onSuccess = {}, const FailureHandler& onFail = {}) const;
    void MEDIATION_HasRewarded(const SuccessHandler& onSuccess = {}, const FailureHandler& onFail = {}) const;
    // Succeeds when the advertisement has been closed.
    void MEDIATION_ShowInterstitial(const SuccessHandler& onSuccess = {}, const FailureHandler& onFail = {}) const;
    // Succeeds when the reward has been granted, and fails when the advertisement is closed before that.
    void MEDIATION_ShowRewarded(const SuccessHandler& onSuccess = {}, const FailureHandler& onFail = {}) const;

    void OnStart() override;

private:
    void AwakeImpl() override;

    engine::Routine Start();
    engine::Routine Step(std::string_view step, engine::Signal<>* begun, engine::Signal<>* ended, engine::Routine work);
    engine::Routine HandlePrivacyGdprPopup();
    engine::Routine HandleAttribution();
    engine::Routine HandleSocials();
    engine::Routine HandleMediation();
    engine::Routine HandleAnalytics();

    template <class Starter>
    engine::Routine Attempt(std::string_view service, Starter start);
    engine::Routine WaitForService(std::string_view service, engine::Routine attempt);
    StartArguments Arguments() const;

    template <class Action, class... Args>
    void Forward(std::string_view operation, std::string_view details, Action& action, const Args&... arguments) const;
    template <class Action>
    void Request(std::string_view operation, Action& action, const SuccessHandler& onSuccess,
                 const FailureHandler& onFail) const;
};

}  // namespace Zelo::Vortan::Runtime::Core
