/*
 * Runs start-up as a chain of coroutines and afterwards relays the game's calls to the registry.
 * Start wraps each stage in Step, which raises the stage's signals, and the stage's Handle method
 * takes its starters from the registry. Attempt runs a single starter, and WaitForService limits
 * how long an asynchronous one can hold up the chain. A starter has to be in the registry before
 * its stage is reached, or that stage passes it by. Later calls go through Forward, advertisement
 * requests by way of Request.
 */
#include "sdk/core/Vortan.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/System.h"
#include "sdk/core/VortanRegistry.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::Core {

VortanRegistry& Vortan::Registry() {
    return Shared<VortanRegistry>();
}

void Vortan::AwakeImpl() {
    Log::Info("{}.AwakeImpl Initializing Vortan SDK", GetObject().name);
}

void Vortan::OnStart() {
    StartRoutine(Start());
}

Routine Vortan::Start() {
    Log::Info("{}.Start start", GetObject().name);
    onSdkInitializationStart();
    // The consent popup is the whole work of the privacy step, so attribution does not begin until
    // the popup's routine has ended.
    co_await Step(
        "HandlePrivacy", &onPrivacyInitializationStart, &onPrivacyInitializationEnd,
        Step("HandlePrivacyGdprPopup", &onPrivacyGdprPopupStart, &onPrivacyGdprPopupEnd, HandlePrivacyGdprPopup()));
    co_await Step("HandleAttribution", &onAttributionInitializationStart, &onAttributionInitializationEnd,
                  HandleAttribution());
    co_await Step("HandleSocials", &onSocialsInitializationStart, &onSocialsInitializationEnd, HandleSocials());
    co_await Step("HandleMediation", &onMediationInitializationStart, &onMediationInitializationEnd, HandleMediation());
    co_await Step("HandleAnalytics", &onAnalyticsInitializationStart, &onAnalyticsInitializationEnd, HandleAnalytics());
    onSdkInitializationEnd();
    Log::Info("{}.Start end", GetObject().name);
}

// The coroutine holds a view and two pointers while the work is suspended, so what they refer to
// must outlive it; the literals and member signals passed by Start do.
Routine Vortan::Step(std::string_view step, Signal<>* begun, Signal<>* ended, Routine work) {
    Log::Info("{}.{} start", GetObject().name, step);
    (*begun)();
    co_await work;
    (*ended)();
    Log::Info("{}.{} end", GetObject().name, step);
}

// Starts one service, unless in the editor, and keeps its failure to itself.
template <class Starter>
Routine Vortan::Attempt(std::string_view service, Starter start) {
    if (System::IsEditor()) {
        co_return;
    }
    if (!start) {
        Log::Info("{}: there is no {} service", GetObject().name, service);
        co_return;
    }
    // The awaits stand inside the try, so that an exception which a routine hands on when awaited
    // is caught too. Something thrown that is not a std::exception goes past this handler.
    try {
        // The starter's type decides at compile time how it is called. A popup gets only the
        // transform and is awaited, an asynchronous start gets the arguments and is awaited, and
        // the rest are plain calls that leave nothing to wait for.
        if constexpr (std::is_same_v<Starter, VortanRegistry::Popup>) {
            co_await start(GetTransform());
        } else if constexpr (std::is_same_v<Starter, VortanRegistry::AsyncStart>) {
            Routine starting = start(Arguments());
            co_await starting;
        } else {
            start(Arguments());
        }
    } catch (const std::exception& failure) {
        Log::Error("{}: the {} service failed to start: {}", GetObject().name, service, failure.what());
    }
}

// A service that is passed goes on starting by itself, and can be used if it ever comes up.
Routine Vortan::WaitForService(std::string_view service, Routine attempt) {
    // The attempt runs as a routine of its own, so giving up the wait does not stop it. Begun at
    // 12 seconds, the wait ends at 17, or sooner if the attempt finishes, whether by success, by a
    // caught failure or because there is no service.
    const double deadline = Time::Realtime() + kServicePatience;
    const RoutineHandle starting = StartRoutine(std::move(attempt));
    co_await WaitUntil([&] { return !starting.IsRunning() || Time::Realtime() >= deadline; });
    // Asks the routine and not the clock, so an attempt that finished right at the deadline is not
    // reported as silent.
    if (starting.IsRunning()) {
        Log::Warning("{}: the {} service did not answer in time", GetObject().name, service);
    }
}

Routine Vortan::HandlePrivacyGdprPopup() {
    co_await Attempt("consent", Registry().FuncPrivacyGdprPopup);
}

Routine Vortan::HandleAttribution() {
    co_await Attempt("attribution", Registry().ActionAttributionInit);
}

Routine Vortan::HandleSocials() {
    // Walks over a copy, because the loop can suspend while the shared registry changes, and an
    // insertion would invalidate iterators into the original. A service added meanwhile is not
    // started by this loop.
    for (const auto& start : std::vector(Registry().ActionsSocialsInit)) {
        co_await Attempt("social", start);
    }
}

Routine Vortan::HandleMediation() {
    // A plain starter takes precedence over an asynchronous one. With neither set, the second
    // branch runs and Attempt logs that there is no service.
    if (Registry().ActionMediationInit) {
        co_await Attempt("mediation", Registry().ActionMediationInit);
    } else {
        co_await WaitForService("mediation", Attempt("mediation", Registry().ActionMediationInitAsync));
    }
}

Routine Vortan::HandleAnalytics() {
    for (const auto& start : std::vector(Registry().ActionsAnalyticsInit)) {
        co_await Attempt("analytics", start);
    }
    // These are started one after another, each with its own time limit, so three silent services
    // would delay the end of start-up by about 15 seconds.
    for (const auto& start : std::vector(Registry().ActionsAnalyticsInitAsync)) {
        co_await WaitForService("analytics", Attempt("analytics", start));
    }
}

StartArguments Vortan::Arguments() const {
    const VortanRegistry& registry = Registry();
    // Filled by position. The three flag functions have the same type in StartArguments, so
    // swapping them would still compile and mix up the flags.
    return {registry.FuncPrivacyGetUserId,   registry.FuncPrivacyGetConsentByDpsTemplateIdOrName,
            registry.FuncPrivacyGetCcpaFlag, registry.FuncPrivacyGetCoppaFlag,
            registry.FuncPrivacyGetAttFlag,  GetTransform()};
}

template <class Action, class... Args>
void Vortan::Forward(std::string_view operation, std::string_view details, Action& action,
                     const Args&... arguments) const {
    // The details follow "start" directly and so bring their own leading space, as in "start
    // level: 3". The "end" line says only that the call returned, not that an advertisement
    // request has been answered.
    if (!System::IsEditor()) {
        Log::Info("{}.{} start{}", GetObject().name, operation, details);
        action(arguments...);
        Log::Info("{}.{} end", GetObject().name, operation);
    }
}

template <class Action>
void Vortan::Request(std::string_view operation, Action& action, const SuccessHandler& onSuccess,
                     const FailureHandler& onFail) const {
    if (System::IsEditor()) {
        // The handler runs before this call returns, so the caller must be ready for its answer by
        // then. The failure handler is not used in the editor.
        onSuccess();
    } else {
        Forward(operation, "", action, onSuccess, onFail);
    }
}

void Vortan::ANALYTICS_LevelStart(int level) const {
    Forward("ANALYTICS_LevelStart", fmt::format(" level: {}", level), Registry().ActionsAnalyticsLevelStart, level);
}

void Vortan::ANALYTICS_LevelComplete(int level) const {
    Forward("ANALYTICS_LevelComplete", fmt::format(" level: {}", level), Registry().ActionsAnalyticsLevelComplete,
            level);
}

void Vortan::ANALYTICS_LevelFail(int level) const {
    Forward("ANALYTICS_LevelFail", fmt::format(" level: {}", level), Registry().ActionsAnalyticsLevelFail, level);
}

void Vortan::ANALYTICS_CustomEvent(std::string_view key, float value) const {
    Forward("ANALYTICS_CustomEvent", fmt::format(" key: {} , value: {}", key, value),
            Registry().ActionsAnalyticsCustomEvent, key, value);
}

void Vortan::ANALYTICS_CustomEvent(std::string_view key, const EventParameters& parameters) const {
    // The text form is for the log only; the registry's action receives the parameters with their
    // types intact.
    Forward("ANALYTICS_CustomEvent", fmt::format(" key: {} , parameters: {}", key, ToText(parameters)),
            Registry().ActionsAnalyticsCustomEventDictionary, key, parameters);
}

void Vortan::MEDIATION_ShowBanner() const {
    Forward("MEDIATION_ShowBanner", "", Registry().ActionMediationShowBanner);
}

void Vortan::MEDIATION_DestroyBanner() const {
    Forward("MEDIATION_DestroyBanner", "", Registry().ActionMediationDestroyBanner);
}

void Vortan::MEDIATION_HasInterstitial(const SuccessHandler& onSuccess, const FailureHandler& onFail) const {
    Request("MEDIATION_HasInterstitial", Registry().ActionMediationHasInterstitial, onSuccess, onFail);
}

void Vortan::MEDIATION_HasRewarded(const SuccessHandler& onSuccess, const FailureHandler& onFail) const {
    Request("MEDIATION_HasRewarded", Registry().ActionMediationHasRewarded, onSuccess, onFail);
}

void Vortan::MEDIATION_ShowInterstitial(const SuccessHandler& onSuccess, const FailureHandler& onFail) const {
    Request("MEDIATION_ShowInterstitial", Registry().ActionMediationShowInterstitial, onSuccess, onFail);
}

// In the editor the success handler runs without an advertisement, so a reward that the game
// grants there is granted on each call.
void Vortan::MEDIATION_ShowRewarded(const SuccessHandler& onSuccess, const FailureHandler& onFail) const {
    Request("MEDIATION_ShowRewarded", Registry().ActionMediationShowRewarded, onSuccess, onFail);
}

}  // namespace Zelo::Vortan::Runtime::Core
