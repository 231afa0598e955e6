// The boot scene's component: it creates the SDK, hands it the glue components that are its own children, and loads the
// next scene when start-up has ended. It must start before the SDK's main object does.
#pragma once

#include "sdk/config/VortanConfigObject.h"
#include "sdk/core/Vortan.h"

namespace Zelo::Vortan::Runtime::Core {

class VortanInitializer : public engine::Component {
public:
    VortanConfigObject vortanConfigObject;

    void OnCreate() override;
    void OnStart() override;

private:
    void OnSdkInitializationEnd();

    engine::Ref<Vortan> _instance;
};

}  // namespace Zelo::Vortan::Runtime::Core
