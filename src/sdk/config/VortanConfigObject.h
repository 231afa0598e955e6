// The SDK's settings, which the glue components read during start-up. No operation here touches the four switches.
#pragma once

#include "sdk/config/VortanConfig.h"
#include "sdk/config/VortanRemoteConfig.h"

namespace Zelo::Vortan::Runtime::Core {

struct VortanConfigObject : VortanKeys {
    bool consent_isGeoRuleset = false;
    bool mediation2_enableAdNetwork = false;
    bool mediation_enableAdNetwork = false;

    VortanRemoteConfigBool consent_debugMode{"consent_debugMode", false};
    VortanRemoteConfigBool attribution2_debugMode{"attribution2_debugMode", false};
    VortanRemoteConfigBool attribution_getConversionData{"_attribution_getConversionData", true};
    VortanRemoteConfigBool attribution_debugMode{"_attribution_debugMode", false};

    VortanConfig ToVortanConfig() const;
    // A flag without a value becomes false.
    void FromVortanConfig(const VortanConfig& vortanConfig);
    void Clear() { FromVortanConfig({}); }
};

}  // namespace Zelo::Vortan::Runtime::Core
