// Connects the social network's client. Start-up does not wait for it.
#pragma once

#include "sdk/glue/Glue.h"

namespace Zelo::Vortan::Runtime::_SocialSDK {

class VortanSocialSDK : public Glue, public Core::IVortanThirdPartySdk {
public:
    std::string_view DpsTemplateIdOrName() const override { return "rro4WUY_m"; }
    void Initialize(const Core::StartArguments& arguments) override;

    void OnCreate() override;

private:
    void Activate();
    // Game time stands still while the client's own interface covers the game.
    void OnHideGame(bool isGameShown);

    bool _hasConsent = false;
    std::function<bool()> _funcPrivacyGetCcpaFlag;
};

}  // namespace Zelo::Vortan::Runtime::_SocialSDK
