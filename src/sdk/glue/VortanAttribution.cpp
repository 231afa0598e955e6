/*
 * Turns the SDK's start and its reports of advertisement revenue into calls on the attribution
 * client. OnCreate fills three single slots of the registry: Initialize is reached through the
 * first, and the mediation glue reports revenue through the last without knowing this class.
 * Initialize reads consent and configuration, tells the client who the user is, and then starts
 * it. Conversion data that the client sends back is logged here and goes no further.
 */
#include "sdk/glue/VortanAttribution.h"

#include "engine/system/System.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::_Attribution {

void VortanAttribution::OnCreate() {
    auto& registry = Core::Vortan::Registry();
    registry.ActionAttributionInit = {this, &VortanAttribution::Initialize};
    registry.ActionAttributionAdRevenueEventMediation2 = {this, &VortanAttribution::SendEvent_AD_REVENUE_MEDIATION2};
    registry.ActionAttributionAdRevenueEventMediation = {this, &VortanAttribution::SendEvent_AD_REVENUE_MEDIATION};
}

void VortanAttribution::Initialize(const Core::StartArguments& arguments) {
    // Nothing is read or started in the editor, so the fields keep their defaults there.
    if (System::IsEditor()) {
        return;
    }
    Note(".Initialize start");
    const auto& config = Core::Vortan::Registry().VortanConfigObject;
    _hasConsent = arguments.funcPrivacyGetConsentByDpsTemplateIdOrName(DpsTemplateIdOrName());
    _devKey = config.attribution_devKey;
    _attributionGetConversionData = config.attribution_getConversionData.Value;

    const Ref<AttributionClient> client = AttributionClient::Instance();
    // The client gets this object as its listener only when the configuration asks for conversion
    // data; otherwise it gets null.
    client->Initialize(_devKey, _appId, _attributionGetConversionData ? Ref<VortanAttribution>(this) : nullptr);
    client->SetIsDebug(config.attribution_debugMode.Value);
    // Identity is settled before StartAdRevenue and Start, so the client already knows when it
    // starts whether it has a user id or an anonymous user.
    if (_hasConsent) {
        client->SetCustomerUserId(arguments.funcPrivacyGetUserId());
    } else {
        client->AnonymizeUser();
    }

    Note(".Initialize AttributionAdRevenue start");
    client->StartAdRevenue();
    client->SetAdRevenueIsDebug(config.attribution_debugMode.Value);
    Note(".Initialize AttributionAdRevenue end");

    Note(".Initialize Attribution start");
    client->Start();
    Note(".Initialize Attribution end");
    Note(".Initialize end");
}

void VortanAttribution::SendEvent_AD_REVENUE_MEDIATION(const std::string& network, double revenue,
                                                       const std::string& currency) {
    Note(".SendEvent_AD_REVENUE_MEDIATION monetizationNetwork: {} , eventRevenue: {} , revenueCurrency: {}", network,
         revenue, currency);
    // The two public senders differ in their log text and in this tag, which tells the client the
    // mediation that the revenue belongs to.
    SendEvent_AD_REVENUE(network, MediationNetworkType::Mediation, revenue, currency);
}

void VortanAttribution::SendEvent_AD_REVENUE_MEDIATION2(const std::string& network, double revenue,
                                                        const std::string& currency) {
    Note(".SendEvent_AD_REVENUE_MEDIATION2 monetizationNetwork: {} , eventRevenue: {} , revenueCurrency: {}", network,
         revenue, currency);
    SendEvent_AD_REVENUE(network, MediationNetworkType::Mediation2, revenue, currency);
}

void VortanAttribution::SendEvent_AD_REVENUE(const std::string& network, MediationNetworkType mediation, double revenue,
                                             const std::string& currency) {
    Note(".SendEvent_AD_REVENUE start");
    // Without a client the revenue is dropped, while the start and end lines are logged all the
    // same.
    if (const Ref<AttributionClient> client = AttributionClient::Instance()) {
        client->LogAdRevenue(network, mediation, revenue, currency, {});
    }
    Note(".SendEvent_AD_REVENUE end");
}

void VortanAttribution::onConversionDataSuccess(const std::string& conversionData) {
    Note(".onConversionDataSuccess conversionData: {}", conversionData);
}

void VortanAttribution::onConversionDataFail(const std::string& error) {
    Note(".onConversionDataFail error: {}", error);
}

void VortanAttribution::onAppOpenAttribution(const std::string& attributionData) {
    Note(".onAppOpenAttribution attributionData: {}", attributionData);
}

void VortanAttribution::onAppOpenAttributionFailure(const std::string& error) {
    Note(".onAppOpenAttributionFailure error: {}", error);
}

}  // namespace Zelo::Vortan::Runtime::_Attribution
