/*
 * Converts between the live settings, whose flags are plain, and VortanConfig, whose flags may be
 * absent.
 */
#include "sdk/config/VortanConfigObject.h"

namespace Zelo::Vortan::Runtime::Core {

VortanConfig VortanConfigObject::ToVortanConfig() const {
    return {VortanKeys(*this), consent_isGeoRuleset, mediation2_enableAdNetwork, mediation_enableAdNetwork};
}

void VortanConfigObject::FromVortanConfig(const VortanConfig& vortanConfig) {
    // Assigns the keys as a whole, so a new key needs no change here, while a new flag needs its
    // own line in both methods.
    VortanKeys::operator=(vortanConfig);
    consent_isGeoRuleset = vortanConfig.consent_isGeoRuleset.value_or(false);
    mediation2_enableAdNetwork = vortanConfig.mediation2_enableAdNetwork.value_or(false);
    mediation_enableAdNetwork = vortanConfig.mediation_enableAdNetwork.value_or(false);
}

}  // namespace Zelo::Vortan::Runtime::Core
