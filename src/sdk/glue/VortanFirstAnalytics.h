// Connects the first analytics service. Without consent its client still starts, for the remote configuration, but
// submits nothing.
#pragma once

#include "sdk/clients/FirstAnalyticsClient.h"
#include "sdk/glue/AnalyticsGlue.h"

namespace Zelo::Vortan::Runtime::_FirstAnalytics {

class VortanFirstAnalytics : public AnalyticsGlue, public Core::IVortanThirdPartySdk {
public:
    std::string_view DpsTemplateIdOrName() const override { return "aJIhymiXw"; }
    void Initialize(const Core::StartArguments& arguments) override;

    void LevelStart(int level) override { Progress(ProgressionStatus::Start, level); }
    void LevelComplete(int level) override { Progress(ProgressionStatus::Complete, level); }
    void LevelFail(int level) override { Progress(ProgressionStatus::Fail, level); }
    // A value that is not a number is left out.
    void CustomEvent(std::string_view key, float value) override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Progress(ProgressionStatus status, int level);
};

}  // namespace Zelo::Vortan::Runtime::_FirstAnalytics
