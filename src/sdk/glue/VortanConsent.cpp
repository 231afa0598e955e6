/*
 * Asks the consent client for the player's choices at start-up and answers the other glues from
 * what it kept. InitGdpr starts the client and then polls _initializedGdpr and progress, which the
 * callbacks set: OnReady leads to Keep, at once with cached consents or later from the layer,
 * while OnError gives up. The consent getter reads the kept list, so it has the player's answer
 * only after that. In the editor the client is not started and the getters give fixed answers.
 */
#include "sdk/glue/VortanConsent.h"

#include "engine/core/Time.h"
#include "engine/system/System.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::_Consent {

using Core::ToText;

void VortanConsent::OnCreate() {
    auto& registry = Core::Vortan::Registry();
    registry.FuncPrivacyGdprPopup = Bind(&VortanConsent::InitGdpr);
    registry.FuncPrivacyGetConsentByDpsTemplateIdOrName = Bind(&VortanConsent::GetConsentByTemplateIdOrName);
    registry.FuncPrivacyGetUserId = Bind(&VortanConsent::GetUserId);
    registry.FuncPrivacyGetCcpaFlag = Bind(&VortanConsent::GetCcpaFlag);
    registry.FuncPrivacyGetCoppaFlag = Bind(&VortanConsent::GetCoppaFlag);
    registry.FuncPrivacyGetAttFlag = Bind(&VortanConsent::GetAttFlag);
}

Routine VortanConsent::InitGdpr(Ref<Transform> vortanTransform) {
    if (System::IsEditor()) {
        co_return;
    }
    Note(".InitGdpr start");
    // Game time, which a stalled frame cannot use up: the player would lose the question without ever seeing it.
    const double deadline = Time::Now() + Core::kServicePatience;
    ConsentClient::Instance()->Initialize({this, &VortanConsent::OnReady}, {this, &VortanConsent::OnError});
    do {
        co_await WaitForSeconds(0.1f);
        // The limit holds only while the client is silent. Once OnReady has opened the layer,
        // progress is WaitingForPlayer, and the player may take any length of time.
        if (!_initializedGdpr && progress == Progress::WaitingForClient && Time::Now() >= deadline) {
            OnError("the consent service did not answer in time");
        }
    } while (!_initializedGdpr && progress != Progress::GivenUp);

    // Reached after an answer and after giving up alike; giving up without an answer leaves the
    // list below empty.
    ConsentClient::Instance()->GetObject().SetParent(vortanTransform->GetObject());
    Note(".InitGdpr end");
    for (const ServiceConsent& consent : _consents) {
        Log::Info("dataProcessor: {} , templateId: {} , status: {} , version: {} , isEssential: {}",
                  consent.dataProcessor, consent.templateId, ToText(consent.status), consent.version,
                  ToText(consent.isEssential));
    }
}

void VortanConsent::OnReady(const ConsentClient::ReadyStatus& status) {
    // The services have been started without consent by now, and the layer would cover the game.
    if (progress == Progress::GivenUp) {
        return;
    }
    Note(".InitGdpr Consent.Instance.Initialize start");
    if (status.shouldCollectConsent) {
        ConsentClient::Instance()->ShowFirstLayer(
            {this, [this](const ConsentClient::Consents& consents) { Keep(consents, "UI"); }});
        // Only now: a layer that fails to open is never answered.
        if (progress == Progress::WaitingForClient) {
            // The test keeps a GivenUp that OnError may have set during ShowFirstLayer;
            // overwriting it would leave InitGdpr waiting for an answer.
            progress = Progress::WaitingForPlayer;
        }
    } else {
        Keep(status.consents, "cache");
    }
}

void VortanConsent::OnError(const std::string& message) {
    Log::Error("{}", message);
    progress = Progress::GivenUp;
}

void VortanConsent::Keep(const ConsentClient::Consents& consents, std::string_view source) {
    _consents = consents;
    // Ends the wait in InitGdpr, which reads _consents afterwards.
    _initializedGdpr = true;
    Note(".InitGdpr Consent.Instance.Initialize end from {}", source);
}

bool VortanConsent::GetConsentByTemplateIdOrName(std::optional<std::string_view> templateIdOrName) const {
    if (System::IsEditor()) {
        return true;
    }
    const auto record = std::ranges::find_if(_consents, [&](const ServiceConsent& consent) {
        return consent.templateId == templateIdOrName || consent.dataProcessor == templateIdOrName;
    });
    // An absent text gives true. A text that matches no record gives false, as does one whose
    // record was refused, so with an empty list every named service is refused.
    const bool result = !templateIdOrName || (record != _consents.end() && record->status);
    Note(".GetConsentByTemplateIdOrName templateIdOrName: {} , result: {}", templateIdOrName.value_or(""),
         ToText(result));
    return result;
}

std::string VortanConsent::GetUserId() const {
    if (System::IsEditor()) {
        return "-1";
    }
    std::string id = ConsentClient::Instance()->GetControllerId();
    Note(".GetUserId result: {}", id);
    return id;
}

bool VortanConsent::GetCcpaFlag() const {
    const Ref<ConsentClient> client = ConsentClient::Instance();
    // A missing client counts as no opt-out, and the editor answers false without a log line.
    return !System::IsEditor() && Answer("GetCcpaFlag", client && client->HasOptedOut());
}

bool VortanConsent::GetCoppaFlag() const {
    return !System::IsEditor() && Answer("GetCoppaFlag", false);
}

bool VortanConsent::GetAttFlag() const {
    // Unlike the two flags above, this one is true in the editor.
    return System::IsEditor() || Answer("GetAttFlag", _attStatus);
}

bool VortanConsent::Answer(std::string_view question, bool answer) const {
    Note(".{} result: {}", question, ToText(answer));
    return answer;
}

}  // namespace Zelo::Vortan::Runtime::_Consent
