// The shape of a glue component, which connects one outside service to the SDK.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace Zelo::Vortan::Runtime::Core {

// How long start-up waits for a service to answer, in real seconds.
inline constexpr float kServicePatience = 5;

// What every service is started with. Every function is set; without a consent glue they deny consent.
struct StartArguments {
    std::function<std::string()> funcPrivacyGetUserId;
    std::function<bool(std::optional<std::string_view>)> funcPrivacyGetConsentByDpsTemplateIdOrName;
    std::function<bool()> funcPrivacyGetCcpaFlag;
    std::function<bool()> funcPrivacyGetCoppaFlag;
    std::function<bool()> funcPrivacyGetAttFlag;
    engine::Ref<engine::Transform> vortanTransform;
};

class IVortanThirdPartySdk {
public:
    virtual ~IVortanThirdPartySdk() = default;

    // The service's name on the consent platform.
    virtual std::string_view DpsTemplateIdOrName() const = 0;
    virtual void Initialize(const StartArguments& arguments) = 0;
};

class IVortanThirdPartySdkAsyncInitialization : public IVortanThirdPartySdk {
public:
    // Ends when the service is up.
    virtual engine::Routine InitializeAsync(StartArguments arguments) = 0;

    void Initialize(const StartArguments& /*arguments*/) final {
        throw std::logic_error("not implemented: this service starts through InitializeAsync");
    }
};

}  // namespace Zelo::Vortan::Runtime::Core
