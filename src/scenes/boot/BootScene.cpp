/*
 * Starts the services and the SDK in one of two ways. BuildBootScene shows the title, creates the
 * clients and an initializer, and puts the consent question in front. StartSdkWithoutConsent
 * creates the same clients and glue, but gives the configuration to the SDK's registry itself. In
 * both, the clients are created before the glue.
 */
#include "scenes/boot/BootScene.h"

#include "engine/core/Shared.h"
#include "scenes/boot/SdkContent.h"
#include "scenes/boot/ServiceScreens.h"
#include "scenes/boot/TitleScreen.h"
#include "sdk/core/VortanInitializer.h"
#include "sdk/glue/VortanAttribution.h"
#include "sdk/glue/VortanConsent.h"
#include "sdk/glue/VortanFirstAnalytics.h"
#include "sdk/glue/VortanMediation.h"
#include "sdk/glue/VortanSecondAnalytics.h"
#include "sdk/glue/VortanSocialSDK.h"
#include "services/LocalAttribution.h"
#include "services/LocalConsent.h"
#include "services/LocalFirstAnalytics.h"
#include "services/LocalMediation.h"
#include "services/LocalSecondAnalytics.h"
#include "services/LocalSocial.h"

using namespace engine;
using namespace Zelo::Vortan::Runtime;

namespace {

// The one place that chooses the clients: a real service takes the place of its Local... component here.
void BuildClients() {
    SceneObject& clients = SceneObject::Create("Services");
    // The boot scene is only the first one, and the services have to outlive it.
    clients.KeepAcrossScenes();
    clients.AddComponent<LocalAttribution>();
    clients.AddComponent<LocalSocial>();
    clients.AddComponent<LocalFirstAnalytics>();
    clients.AddComponent<LocalSecondAnalytics>();
    BuildAdPlaceholders(clients.AddComponent<LocalMediation>());
}

// Adds one glue component on a child of its own, such as "VortanMediation", and returns the entry
// by which its consent is asked for.
template <class Service>
ServiceConsent AddGlue(SceneObject& parent, const std::string& name) {
    const auto& glue = parent.AddChild("Vortan" + name).AddComponent<Service>();
    return {.templateId = std::string(glue.DpsTemplateIdOrName()), .dataProcessor = name, .version = "1"};
}

// Gives back the services that need consent.
ConsentClient::Consents AddServiceGlue(SceneObject& parent) {
    // A braced list is evaluated from left to right, so the glue components are added in this
    // order.
    return {AddGlue<_Attribution::VortanAttribution>(parent, "Attribution"),
            AddGlue<_SocialSDK::VortanSocialSDK>(parent, "SocialSDK"),
            AddGlue<_Mediation::VortanMediation>(parent, "Mediation"),
            AddGlue<_FirstAnalytics::VortanFirstAnalytics>(parent, "FirstAnalytics"),
            AddGlue<_SecondAnalytics::Scripts::VortanSecondAnalytics>(parent, "SecondAnalytics")};
}

}  // namespace

void BuildBootScene() {
    BuildTitleScreen();
    BuildClients();

    SceneObject& initializer = SceneObject::Create("VortanInitializer");
    initializer.AddComponent<Core::VortanInitializer>().vortanConfigObject = Shared<SdkContent>().config;
    initializer.AddChild("VortanConsent").AddComponent<_Consent::VortanConsent>();

    auto& consent = SceneObject::Create("Consent").AddComponent<LocalConsent>();
    // The consent client gets the list of services that the glue has just reported.
    consent.services = AddServiceGlue(initializer);
    BuildConsentLayer(consent);
}

void StartSdkWithoutConsent() {
    const BuildScope scope;
    BuildClients();
    // There is no initializer on this path to pass the configuration on, so it is set here, before
    // the glue is added.
    Core::Vortan::Registry().VortanConfigObject = Shared<SdkContent>().config;
    // The returned list is dropped, since no consent client exists to use it.
    AddServiceGlue(Core::Vortan::Instance()->GetObject());
}
