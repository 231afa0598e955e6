/*
 * Starts the social client once the privacy answers are known, then reports the app's activation.
 * Initialize either activates at once, if the client is already up, or leaves Activate to be
 * called on completion.
 */
#include "sdk/glue/VortanSocialSDK.h"

#include "engine/core/Time.h"
#include "engine/system/System.h"
#include "sdk/clients/SocialClient.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::_SocialSDK {

void VortanSocialSDK::OnCreate() {
    Core::Vortan::Registry().ActionsSocialsInit.emplace_back(this, &VortanSocialSDK::Initialize);
}

void VortanSocialSDK::Initialize(const Core::StartArguments& arguments) {
    if (System::IsEditor()) {
        return;
    }
    // The function is kept, not its answer: the flag is read at activation, the consent right
    // here.
    _funcPrivacyGetCcpaFlag = arguments.funcPrivacyGetCcpaFlag;
    _hasConsent = arguments.funcPrivacyGetConsentByDpsTemplateIdOrName(DpsTemplateIdOrName());
    if (SocialClient::Instance()->IsInitialized()) {
        Activate();
    } else {
        SocialClient::Instance()->Initialize({this, &VortanSocialSDK::Activate}, {this, &VortanSocialSDK::OnHideGame});
    }
}

void VortanSocialSDK::Activate() {
    const Ref<SocialClient> client = SocialClient::Instance();
    // The completion handler carries no result, so success has to be asked for.
    if (!client->IsInitialized()) {
        Log::Warning("Failed to Initialize the Social SDK");
        return;
    }
    if (_funcPrivacyGetCcpaFlag()) {
        // Limited data use, with the service's numbers for the United States and California.
        client->SetDataProcessingOptions({"LDU"}, 1, 1000);
    }
    // Options and logging are set before ActivateApp, because the activation is itself logged
    // under them.
    client->SetAutoLogAppEventsEnabled(_hasConsent);
    client->ActivateApp();
}

void VortanSocialSDK::OnHideGame(bool isGameShown) {
    // The argument is true when the game is visible again, despite the method's name.
    Time::SetScale(isGameShown ? 1 : 0);
}

}  // namespace Zelo::Vortan::Runtime::_SocialSDK
