// Connects the second analytics service. Events are dropped until its dependency check has succeeded.
#pragma once

#include <atomic>
#include <memory>

#include "sdk/clients/SecondAnalyticsClient.h"
#include "sdk/glue/AnalyticsGlue.h"

namespace Zelo::Vortan::Runtime::_SecondAnalytics::Scripts {

class VortanSecondAnalytics : public AnalyticsGlue, public Core::IVortanThirdPartySdkAsyncInitialization {
public:
    std::string_view DpsTemplateIdOrName() const override { return "zTx6VWbYT"; }
    engine::Routine InitializeAsync(Core::StartArguments arguments) override;

    void LevelStart(int level) override { Level("LevelStart", "vortan_level_start", level); }
    void LevelComplete(int level) override { Level("LevelComplete", "vortan_level_end", level); }
    void LevelFail(int level) override { Level("LevelFail", "vortan_level_fail", level); }
    // The service takes no blank, colon or hyphen in a name, so each becomes an underscore.
    void CustomEvent(std::string_view key, float value) override;
    // Absent values are dropped, and an event with no parameter at all is not sent.
    void CustomEvent(std::string_view key, const Core::EventParameters& parameters);

    void OnCreate() override;

private:
    // All that the worker thread shares with this component, which it may outlive.
    struct Check {
        std::string _secondAnalyticsApp;
        std::atomic<bool> _initialized = false;
        std::atomic<bool> failed = false;
    };

    std::function<void(DependencyStatus)> Continuation(const Core::StartArguments& arguments) const;
    void Level(std::string_view operation, std::string_view event, int level);

    std::shared_ptr<Check> check = std::make_shared<Check>();
};

}  // namespace Zelo::Vortan::Runtime::_SecondAnalytics::Scripts
