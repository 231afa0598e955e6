// Writes the launch and advertisement revenue to the journal, for a user who has an id and was not anonymised.
#pragma once

#include "sdk/clients/AttributionClient.h"

class LocalAttribution final : public Zelo::Vortan::Runtime::AttributionClient {
public:
    using Listener = Zelo::Vortan::Runtime::ConversionDataListener;
    using EventParameters = Zelo::Vortan::Runtime::Core::EventParameters;

    void Initialize(const std::string& devKey, const std::string& appId, engine::Ref<Listener> listener) override;
    void SetIsDebug(bool /*debug*/) override {}
    void SetCustomerUserId(const std::string& userId) override { user = userId; }
    void AnonymizeUser() override { user.clear(); }
    void Start() override;

    void StartAdRevenue() override {}
    void SetAdRevenueIsDebug(bool /*debug*/) override {}
    void LogAdRevenue(const std::string& network, Zelo::Vortan::Runtime::MediationNetworkType mediation, double revenue,
                      const std::string& currency, const EventParameters& extras) override;

private:
    engine::Routine ReportConversion();
    void Send(std::string_view event, const EventParameters& parameters) const;

    std::string user;
    engine::Ref<Listener> conversionListener;
};
