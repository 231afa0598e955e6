/*
 * Journals events while submission is enabled, and answers remote configuration from a map that
 * OnCreate fills. Submission starts disabled, so it must be enabled before Initialize, or the
 * launch event is dropped.
 */
#include "services/LocalFirstAnalytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/system/System.h"
#include "services/EventJournal.h"

using namespace engine;
using namespace Zelo::Vortan::Runtime;

void LocalFirstAnalytics::OnCreate() {
    const std::filesystem::path path = System::DataFolder() / "remote-config.json";
    try {
        // A value that is not a text, such as {"a": 1}, makes the conversion throw before the
        // assignment, so remoteValues stays unset and every lookup returns its fallback.
        remoteValues =
            std::filesystem::exists(path) ? nlohmann::json::parse(std::ifstream(path)).get<Values>() : Values();
    } catch (const std::exception& failure) {
        Log::Warning("{} is ignored, since it is not a JSON object of texts: {}", path.string(), failure.what());
    }
}

std::string LocalFirstAnalytics::GetRemoteConfigValue(std::string_view key, std::string_view fallback) const {
    const std::string name(key);
    return remoteValues && remoteValues->contains(name) ? remoteValues->at(name) : std::string(fallback);
}

void LocalFirstAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
    Submit("progression", {{"status", std::string(EnumName(status))}, {"progression", std::string(progression)}});
}

void LocalFirstAnalytics::NewDesignEvent(std::string_view key, std::optional<float> value) {
    // Without a number the value is the absent one, which the journal leaves out.
    Submit(key, {{"value", value ? Core::EventValue(*value) : Core::EventValue()}});
}

void LocalFirstAnalytics::Submit(std::string_view event, const Core::EventParameters& parameters) const {
    if (submits) {
        EventJournal::Append("first-analytics", user, event, parameters);
    }
}
