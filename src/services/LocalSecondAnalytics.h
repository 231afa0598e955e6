// Writes events to the journal while collection is enabled. Its dependency check really runs on a worker thread.
#pragma once

#include <thread>

#include "sdk/clients/SecondAnalyticsClient.h"

class LocalSecondAnalytics final : public Zelo::Vortan::Runtime::SecondAnalyticsClient {
public:
    using DependencyStatus = Zelo::Vortan::Runtime::DependencyStatus;
    using EventParameters = Zelo::Vortan::Runtime::Core::EventParameters;

    // What the check finds.
    DependencyStatus dependencies = DependencyStatus::Available;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    std::string DefaultApplication() const override { return "local"; }
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { collects = enabled; }
    void SetUserId(const std::string& userId) override { user = userId; }
    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    engine::Routine FinishCheck();

    bool collects = false;
    std::string user;
    EventParameters userProperties;
    // Last, so that it is joined before anything that it writes to goes.
    std::jthread worker;
};
