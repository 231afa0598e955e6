// What the two analytics glues share: the calls that they take from the SDK, and the rule for consent.
#pragma once

#include "sdk/glue/Glue.h"

namespace Zelo::Vortan::Runtime {

class AnalyticsGlue : public Glue {
public:
    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level) = 0;
    virtual void LevelFail(int level) = 0;
    virtual void CustomEvent(std::string_view key, float value) = 0;

    void OnCreate() override;

protected:
    // An opt-out under the CCPA overrules a consent.
    void ReadConsent(const Core::StartArguments& arguments, std::string_view templateId);

    bool _hasConsent = false;
};

}  // namespace Zelo::Vortan::Runtime
