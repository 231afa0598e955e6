// The SDK's settings as a plain record, for moving them in and out of a VortanConfigObject as a whole.
#pragma once

#include <optional>
#include <string>

namespace Zelo::Vortan::Runtime::Core {

// The keys, tokens and advertisement units that a publisher hands out. Some are for services that have no glue here.
struct VortanKeys {
    std::string consent_settingsId;
    std::string attribution2_appToken;
    std::string attribution2_firstLaunchEventToken;
    std::string attribution_devKey;
    std::string attribution_iosAppId;
    std::string mediation2_appKeyAndroid;
    std::string mediation2_appKeyIos;
    std::string mediation2_adNetworkAppIdAndroid;
    std::string mediation2_adNetworkAppIdIos;
    std::string secondAnalytics_servicesJson;
    std::string secondAnalytics_servicesPlist;
    std::string firstAnalytics_androidSecretKey;
    std::string firstAnalytics_androidGameKey;
    std::string firstAnalytics_iosSecretKey;
    std::string firstAnalytics_iosGameKey;
    std::string mediation_adUnitIosRewarded;
    std::string mediation_adUnitIosInterstitial;
    std::string mediation_adUnitIosBanner;
    std::string mediation_adUnitAndroidRewarded;
    std::string mediation_adUnitAndroidInterstitial;
    std::string mediation_adUnitAndroidBanner;
    std::string mediation_sdkKey;
    std::string mediation_adNetworkAppIdAndroid;
    std::string mediation_adNetworkAppIdIos;
    std::string social_appName;
    std::string social_clientToken;
    std::string social_appId;

    friend bool operator==(const VortanKeys&, const VortanKeys&) = default;
};

struct VortanConfig : VortanKeys {
    std::optional<bool> consent_isGeoRuleset;
    std::optional<bool> mediation2_enableAdNetwork;
    std::optional<bool> mediation_enableAdNetwork;
};

}  // namespace Zelo::Vortan::Runtime::Core
