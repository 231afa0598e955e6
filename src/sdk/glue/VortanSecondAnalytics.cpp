/*
 * Signs up for start-up, has the client check its dependencies, and then passes level and custom
 * events on to it. InitializeAsync starts the check with a continuation that applies the consent
 * and leaves its result in the shared Check, which the routine polls. The event methods test the
 * same _initialized flag, so in the editor, where no check is started, they send nothing. Names
 * and values are converted just before they are sent.
 */
#include "sdk/glue/VortanSecondAnalytics.h"

#include "engine/system/System.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::_SecondAnalytics::Scripts {
namespace {

std::string Cleaned(std::string_view key) {
    std::string name(key);
    std::ranges::replace_if(
        name, [](char letter) { return letter == ' ' || letter == ':' || letter == '-'; }, '_');
    return name;
}

// Brings a value to a wider type: the int 7 becomes a 64-bit 7, the float 0.5 a double 0.5, and a
// flag its text. Whatever else it holds passes unchanged.
Core::EventValue Widened(const Core::EventValue& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        return std::int64_t{*whole};
    }
    if (const auto* number = std::get_if<float>(&value)) {
        return double{*number};
    }
    if (const auto* flag = std::get_if<bool>(&value)) {
        return std::string(Core::ToText(*flag));
    }
    return value;
}

}  // namespace

void VortanSecondAnalytics::OnCreate() {
    auto& registry = Core::Vortan::Registry();
    registry.ActionsAnalyticsInitAsync.emplace_back(Bind(&VortanSecondAnalytics::InitializeAsync));
    AnalyticsGlue::OnCreate();
    registry.ActionsAnalyticsCustomEventDictionary.Add(
        {this, [this](std::string_view key, const Core::EventParameters& values) { CustomEvent(key, values); }});
}

Routine VortanSecondAnalytics::InitializeAsync(Core::StartArguments arguments) {
    // Each start gets a fresh Check, so a worker left over from an earlier start can only write
    // into its own.
    check = std::make_shared<Check>();
    if (System::IsEditor()) {
        co_return;
    }
    Note(".InitializeAsync start");
    // The consent has to be read before Continuation is called, since that copies _hasConsent into
    // the closure.
    ReadConsent(arguments, DpsTemplateIdOrName());
    SecondAnalyticsClient::Instance()->CheckAndFixDependencies(Continuation(arguments));
    do {
        // The loop ends once the continuation has set either flag, and it sets one on each of its
        // paths. A check that takes 0.25 seconds is noticed after the third wait.
        co_await WaitForSeconds(0.1f);
    } while (!check->failed && !check->_initialized);
    Note(".InitializeAsync end{}", check->failed ? " with error!" : "");
}

// It runs on a worker thread, so whatever it needs of the scene is fetched here, beforehand.
std::function<void(DependencyStatus)> VortanSecondAnalytics::Continuation(const Core::StartArguments& arguments) const {
    return
        [&client = *SecondAnalyticsClient::Instance(), result = check, name = GetObject().name, consent = _hasConsent,
         userId = _hasConsent ? arguments.funcPrivacyGetUserId() : std::string()](DependencyStatus status) {
            client.SetUserProperty(SecondAnalyticsClient::kAdPersonalizationProperty, consent ? "YES" : "NO");
            client.SetAnalyticsCollectionEnabled(consent);
            if (consent) {
                client.SetUserId(userId);
            }
            if (status == DependencyStatus::Available) {
                // The name is stored before the flag, so a thread that sees _initialized set can
                // read the finished text.
                result->_secondAnalyticsApp = client.DefaultApplication();
                result->_initialized = true;
            } else {
                Log::Warning("{}.InitializeAsync could not resolve all SecondAnalytics dependencies: {}", name,
                             EnumName(status));
                result->failed = true;
            }
        };
}

void VortanSecondAnalytics::Level(std::string_view operation, std::string_view event, int level) {
    if (check->_initialized) {
        Note(".{} level: {}", operation, level);
        // The level goes out as text, so level 12 is sent as "12".
        SecondAnalyticsClient::Instance()->LogEvent(event, {{"level", std::to_string(level)}});
    }
}

void VortanSecondAnalytics::CustomEvent(std::string_view key, float value) {
    if (check->_initialized) {
        Note(".CustomEvent key: {} , value: {}", key, value);
        SecondAnalyticsClient::Instance()->LogEvent(Cleaned(key), {{"value", Widened(value)}});
    }
}

void VortanSecondAnalytics::CustomEvent(std::string_view key, const Core::EventParameters& parameters) {
    if (!check->_initialized || parameters.empty()) {
        return;
    }
    Core::EventParameters sent;
    for (const auto& [name, value] : parameters) {
        if (!std::holds_alternative<std::monostate>(value)) {
            sent.emplace_back(name, Widened(value));
        }
    }
    // Only the event's own name is cleaned; the names of its parameters go out as given.
    const std::string name = Cleaned(key);
    Note(".CustomEvent key: {} , dictionary: {}", name, Core::ToText(sent));
    SecondAnalyticsClient::Instance()->LogEvent(name, sent);
}

}  // namespace Zelo::Vortan::Runtime::_SecondAnalytics::Scripts
