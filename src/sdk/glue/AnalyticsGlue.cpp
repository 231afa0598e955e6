/*
 * Subscribes a derived glue's level and custom event methods to the registry's signals, and works
 * out the consent that the glue keeps for its own start.
 */
#include "sdk/glue/AnalyticsGlue.h"

namespace Zelo::Vortan::Runtime {

void AnalyticsGlue::OnCreate() {
    auto& registry = Core::Vortan::Registry();
    registry.ActionsAnalyticsLevelStart.Add({this, &AnalyticsGlue::LevelStart});
    registry.ActionsAnalyticsLevelComplete.Add({this, &AnalyticsGlue::LevelComplete});
    registry.ActionsAnalyticsLevelFail.Add({this, &AnalyticsGlue::LevelFail});
    registry.ActionsAnalyticsCustomEvent.Add({this, &AnalyticsGlue::CustomEvent});
}

void AnalyticsGlue::ReadConsent(const Core::StartArguments& arguments, std::string_view templateId) {
    // A consent of true with the CCPA flag set ends as false; a consent of false stays false
    // whatever the flag says.
    _hasConsent = arguments.funcPrivacyGetConsentByDpsTemplateIdOrName(templateId);
    if (arguments.funcPrivacyGetCcpaFlag()) {
        _hasConsent = false;
    }
}

}  // namespace Zelo::Vortan::Runtime
