// What the SDK asks of an attribution client and its advertisement revenue module.
#pragma once

#include <string>

#include "engine/core/SceneSingleton.h"
#include "sdk/core/EventParameters.h"

namespace Zelo::Vortan::Runtime {

// Defines the interface through which attribution is set up, started and told of advertisement
// revenue. Answers travel the other way, through the ConversionDataListener that is handed over in
// Initialize. The revenue module has its own start and debug switch beside those of the client.
// The network types carry explicit numbers, so changing their order here does not change their
// values.
enum class MediationNetworkType { Mediation2 = 2, Mediation = 3 };

class ConversionDataListener {
public:
    // Virtual, so that a listener can be destroyed through a pointer to this interface.
    virtual ~ConversionDataListener() = default;

    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionClient : public engine::SceneSingleton<AttributionClient> {
public:
    // The listener may be none.
    virtual void Initialize(const std::string& devKey, const std::string& appId,
                            engine::Ref<ConversionDataListener> listener) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void AnonymizeUser() = 0;
    virtual void Start() = 0;

    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueIsDebug(bool debug) = 0;
    virtual void LogAdRevenue(const std::string& network, MediationNetworkType mediation, double revenue,
                              const std::string& currency, const Core::EventParameters& extras) = 0;
};

}  // namespace Zelo::Vortan::Runtime
