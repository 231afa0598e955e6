/*
 * Passes the SDK's start, level and custom events to the first analytics client. OnCreate
 * registers the start and, through the base class, the events; Initialize applies consent before
 * the client starts. Client() gives null in the editor, so the events end there without a call.
 */
#include "sdk/glue/VortanFirstAnalytics.h"

#include <cmath>

#include "engine/system/System.h"

using namespace engine;

namespace Zelo::Vortan::Runtime::_FirstAnalytics {
namespace {

// The errors and frame rates of a run in the editor would only spoil the players' figures.
void SetEditorReports(bool submit) {
    if (const Ref<FirstAnalyticsClient> client = FirstAnalyticsClient::Instance(); client && System::IsEditor()) {
        client->settings = {submit, submit, submit};
    }
}

// None in the editor, and when the service is absent.
Ref<FirstAnalyticsClient> Client() {
    return System::IsEditor() ? nullptr : FirstAnalyticsClient::Instance();
}

}  // namespace

void VortanFirstAnalytics::OnCreate() {
    Core::Vortan::Registry().ActionsAnalyticsInit.emplace_back(this, &VortanFirstAnalytics::Initialize);
    // This override replaces the base one, which subscribes the four event methods; without the
    // call no level or custom event would arrive.
    AnalyticsGlue::OnCreate();
    SetEditorReports(false);
}

void VortanFirstAnalytics::OnDestroy() {
    SetEditorReports(true);
}

void VortanFirstAnalytics::Initialize(const Core::StartArguments& arguments) {
    if (System::IsEditor()) {
        return;
    }
    Note(".Initialize start");
    ReadConsent(arguments, DpsTemplateIdOrName());
    // Set before Initialize, so that the client knows the choice when it starts.
    Client()->SetEnabledEventSubmission(_hasConsent);
    if (_hasConsent) {
        Client()->SetCustomId(arguments.funcPrivacyGetUserId());
    }
    Client()->Initialize();
    Note(".Initialize end");
}

void VortanFirstAnalytics::Progress(ProgressionStatus status, int level) {
    if (Client()) {
        Note(".Level{} level: {}", EnumName(status), level);
        Client()->NewProgressionEvent(status, std::to_string(level));
    }
}

void VortanFirstAnalytics::CustomEvent(std::string_view key, float value) {
    if (Client()) {
        Note(".CustomEvent key: {} , value: {}", key, value);
        // A value of 2.5 is passed on as 2.5; NaN becomes nullopt, and the event goes out with its
        // key alone.
        Client()->NewDesignEvent(key, std::isnan(value) ? std::nullopt : std::optional(value));
    }
}

}  // namespace Zelo::Vortan::Runtime::_FirstAnalytics
