// What the SDK asks of a social network's client.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneSingleton.h"

namespace Zelo::Vortan::Runtime {

class SocialClient : public engine::SceneSingleton<SocialClient> {
public:
    virtual bool IsInitialized() const = 0;
    // `onComplete` is called whether or not it worked. `onHide` gets false while the client's own interface covers the
    // game, and true when the game is shown again.
    virtual void Initialize(engine::Handler<> onComplete, engine::Handler<bool> onHide) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
};

}  // namespace Zelo::Vortan::Runtime
