// What the SDK asks of a consent-management client. Like every client it is a component that a scene supplies, and it
// answers on the main thread.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneSingleton.h"

namespace Zelo::Vortan::Runtime {

struct ServiceConsent {
    std::string templateId;
    // The service's name.
    std::string dataProcessor;
    bool status = false;
    std::string version;
    bool isEssential = false;
};

class ConsentClient : public engine::SceneSingleton<ConsentClient> {
public:
    using Consents = std::vector<ServiceConsent>;

    struct ReadyStatus {
        bool shouldCollectConsent = true;
        Consents consents;
    };

    virtual void Initialize(engine::Handler<const ReadyStatus&> onReady,
                            engine::Handler<const std::string&> onError) = 0;
    virtual void ShowFirstLayer(engine::Handler<const Consents&> onDismiss) = 0;
    virtual std::string GetControllerId() const = 0;
    // The opted-out flag of the player's US-privacy data.
    virtual bool HasOptedOut() const = 0;
};

}  // namespace Zelo::Vortan::Runtime
