// What the SDK asks of the second analytics service's client.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/SceneSingleton.h"
#include "sdk/core/EventParameters.h"

namespace Zelo::Vortan::Runtime {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableDisabled, UnavailableOther)

class SecondAnalyticsClient : public engine::SceneSingleton<SecondAnalyticsClient> {
public:
    static constexpr std::string_view kAdPersonalizationProperty = "allow_personalized_ads";

    // The continuation runs on a worker thread, and never after the client is destroyed.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;

    // These four may be called from that continuation.
    virtual std::string DefaultApplication() const = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // Takes only texts, 64-bit integers and doubles.
    virtual void LogEvent(std::string_view name, const Core::EventParameters& parameters) = 0;
};

}  // namespace Zelo::Vortan::Runtime
