// Supplies the privacy step of start-up, and the answers about privacy that every other glue is started with.
// The answer is taken once for each run. A client that fails or stays silent means no consent.
#pragma once

#include "sdk/clients/ConsentClient.h"
#include "sdk/glue/Glue.h"

namespace Zelo::Vortan::Runtime::_Consent {

class VortanConsent : public Glue {
public:
    engine::Routine InitGdpr(engine::Ref<engine::Transform> vortanTransform);
    // The first record whose template id or name is the text decides. With no text there is nothing to refuse.
    bool GetConsentByTemplateIdOrName(std::optional<std::string_view> templateIdOrName) const;
    std::string GetUserId() const;
    bool GetCcpaFlag() const;
    bool GetCoppaFlag() const;
    bool GetAttFlag() const;

    void OnCreate() override;

private:
    enum class Progress { WaitingForClient, WaitingForPlayer, GivenUp };

    void OnReady(const ConsentClient::ReadyStatus& status);
    void OnError(const std::string& message);
    void Keep(const ConsentClient::Consents& consents, std::string_view source);
    bool Answer(std::string_view question, bool answer) const;

    Progress progress = Progress::WaitingForClient;
    bool _initializedGdpr = false;
    bool _attStatus = false;
    ConsentClient::Consents _consents;
};

}  // namespace Zelo::Vortan::Runtime::_Consent
