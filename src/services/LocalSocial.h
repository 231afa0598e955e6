// Writes the app's activation to the journal while automatic logging is on. It has no interface that hides the game.
#pragma once

#include "sdk/clients/SocialClient.h"
#include "sdk/core/EventParameters.h"

class LocalSocial final : public Zelo::Vortan::Runtime::SocialClient {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(engine::Handler<> onComplete, engine::Handler<bool> onHide) override;
    void ActivateApp() override;
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    void SetAutoLogAppEventsEnabled(bool enabled) override { logs = enabled; }

private:
    engine::Routine Complete(engine::Handler<> onComplete);

    bool initialized = false;
    bool logs = false;
    Zelo::Vortan::Runtime::Core::EventParameters processing;
};
