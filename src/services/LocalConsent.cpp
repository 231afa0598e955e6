#include "services/LocalConsent.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace {

constexpr std::string_view kAnswerKey = "consent_answer";
constexpr std::string_view kIdKey = "consent_controller_id";

std::string NewId() {
    std::string id;
    for (int group = 0; group < 8; ++group) {
        id += fmt::format("{:04x}", Random::Range(0, 0x10000));
    }
    return id;
}

}  // namespace

// The answer is stored on this machine, so it is there at once: the start need not wait a frame, and then a whole
// round of the glue's polling, for it.
void LocalConsent::Initialize(Handler<const ReadyStatus&> onReady, Handler<const std::string&> /*onError*/) {
    onReady({.shouldCollectConsent = !Preferences::HasKey(kAnswerKey), .consents = StoredConsents()});
}

void LocalConsent::ShowFirstLayer(Handler<const Consents&> onDismiss) {
    dismissed = std::move(onDismiss);
    layer->SetActive(true);
}

std::string LocalConsent::GetControllerId() const {
    return Preferences::GetString(kIdKey);
}

void LocalConsent::Answer(bool accepted) {
    Preferences::SetInt(kAnswerKey, accepted ? 1 : 0);
    Preferences::SetString(kIdKey, NewId());
    Preferences::Flush();
    layer->SetActive(false);
    std::exchange(dismissed, {})(StoredConsents());
}

LocalConsent::Consents LocalConsent::StoredConsents() const {
    Consents consents = services;
    for (auto& consent : consents) {
        consent.status = Preferences::GetInt(kAnswerKey) == 1;
    }
    return consents;
}
