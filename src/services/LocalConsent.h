// Asks for consent once, for all services together, and remembers the answer in the preference store.
#pragma once

#include "sdk/clients/ConsentClient.h"

class LocalConsent final : public Zelo::Vortan::Runtime::ConsentClient {
public:
    // The services that the question covers.
    Consents services;
    // Shown while the question is open; its controls call Accept and Decline.
    engine::Ref<engine::SceneObject> layer;

    void Initialize(engine::Handler<const ReadyStatus&> onReady, engine::Handler<const std::string&> onError) override;
    void ShowFirstLayer(engine::Handler<const Consents&> onDismiss) override;
    // A random name for this installation, made with the first answer.
    std::string GetControllerId() const override;
    bool HasOptedOut() const override { return false; }

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

private:
    void Answer(bool accepted);
    Consents StoredConsents() const;

    engine::Handler<const Consents&> dismissed;
};
