// What the SDK asks of the first analytics service's client, which also serves the remote configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/core/SceneSingleton.h"

namespace Zelo::Vortan::Runtime {

BOOST_DEFINE_ENUM_CLASS(ProgressionStatus, Start, Complete, Fail)

class FirstAnalyticsClient : public engine::SceneSingleton<FirstAnalyticsClient> {
public:
    // What the client reports by itself.
    struct Settings {
        bool submitErrors = true;
        bool submitFpsAverage = true;
        bool submitFpsCritical = true;
    };
    Settings settings;

    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void SetCustomId(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, std::string_view progression) = 0;
    virtual void NewDesignEvent(std::string_view key, std::optional<float> value) = 0;

    virtual bool IsRemoteConfigReady() const = 0;
    // `fallback` for a key that the store does not have.
    virtual std::string GetRemoteConfigValue(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace Zelo::Vortan::Runtime
