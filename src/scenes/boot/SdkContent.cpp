/*
 * Fills the SDK's configuration from sdk.json on construction, reading each value under the same
 * name as the field it goes to.
 */
#include "scenes/boot/SdkContent.h"

#include "engine/core/DataNode.h"

using namespace engine;

SdkContent::SdkContent() {
    const DataNode data = DataNode::Load("sdk.json");
    config.attribution_devKey = data["attribution_devKey"].AsText();
    // The two flags are wrapped in an object, so the bool goes into its Value.
    config.attribution_getConversionData.Value = data["attribution_getConversionData"].AsBool();
    config.attribution_debugMode.Value = data["attribution_debugMode"].AsBool();
    config.mediation_sdkKey = data["mediation_sdkKey"].AsText();
    config.mediation_adUnitAndroidBanner = data["mediation_adUnitAndroidBanner"].AsText();
    config.mediation_adUnitAndroidInterstitial = data["mediation_adUnitAndroidInterstitial"].AsText();
    config.mediation_adUnitAndroidRewarded = data["mediation_adUnitAndroidRewarded"].AsText();
}
