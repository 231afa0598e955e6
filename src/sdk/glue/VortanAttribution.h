// Connects the attribution service, which also hears of advertisement revenue. Without consent the user is anonymised.
#pragma once

#include "sdk/clients/AttributionClient.h"
#include "sdk/glue/Glue.h"

namespace Zelo::Vortan::Runtime::_Attribution {

// Plays three parts: a glue component that fills registry slots, a third-party SDK with its own
// consent entry, and the listener to which the client hands conversion data.
class VortanAttribution : public Glue, public Core::IVortanThirdPartySdk, public ConversionDataListener {
public:
    // The key under which Initialize asks for consent; the consent glue compares it with the
    // template ids and names of its records.
    std::string_view DpsTemplateIdOrName() const override { return "Es5dLZ__x"; }
    void Initialize(const Core::StartArguments& arguments) override;

    void SendEvent_AD_REVENUE_MEDIATION(const std::string& network, double revenue, const std::string& currency);
    void SendEvent_AD_REVENUE_MEDIATION2(const std::string& network, double revenue, const std::string& currency);

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    void OnCreate() override;

private:
    void SendEvent_AD_REVENUE(const std::string& network, MediationNetworkType mediation, double revenue,
                              const std::string& currency);

    // False until Initialize has asked, so no consent is assumed before then.
    bool _hasConsent = false;
    std::string _devKey;
    // Only another platform's store has one.
    std::string _appId;
    // Decides whether Initialize passes this object to the client as its listener.
    bool _attributionGetConversionData = false;
};

}  // namespace Zelo::Vortan::Runtime::_Attribution
