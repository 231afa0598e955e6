// Writes design and progression events to the journal, and serves remote-config.json from the data folder: one JSON
// object of texts, read once. Without the file the store is ready and empty; with a malformed one it is not ready.
#pragma once

#include <map>

#include "sdk/clients/FirstAnalyticsClient.h"
#include "sdk/core/EventParameters.h"

class LocalFirstAnalytics final : public Zelo::Vortan::Runtime::FirstAnalyticsClient {
public:
    void SetEnabledEventSubmission(bool enabled) override { submits = enabled; }
    void SetCustomId(const std::string& userId) override { user = userId; }
    void Initialize() override { Submit("launch", {}); }
    void NewProgressionEvent(Zelo::Vortan::Runtime::ProgressionStatus status, std::string_view progression) override;
    void NewDesignEvent(std::string_view key, std::optional<float> value) override;

    bool IsRemoteConfigReady() const override { return remoteValues.has_value(); }
    std::string GetRemoteConfigValue(std::string_view key, std::string_view fallback) const override;

    void OnCreate() override;

private:
    using Values = std::map<std::string, std::string>;

    void Submit(std::string_view event, const Zelo::Vortan::Runtime::Core::EventParameters& parameters) const;

    bool submits = false;
    std::string user;
    std::optional<Values> remoteValues;
};
