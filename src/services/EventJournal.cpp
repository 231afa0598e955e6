/*
 * Turns each event into one line of JSON and appends it to the journal, moving a full file aside
 * first.
 */
#include "services/EventJournal.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/system/DateTime.h"
#include "engine/system/System.h"

using namespace engine;

namespace EventJournal {

void Append(std::string_view service, std::string_view user, std::string_view event,
            const Zelo::Vortan::Runtime::Core::EventParameters& parameters) {
    nlohmann::ordered_json record{
        {"time", DateTime::Now().ToString()}, {"service", service}, {"user", user}, {"event", event}};
    for (const auto& parameter : parameters) {
        const auto store = [&]<class T>(const T& value) {
            if constexpr (!std::is_same_v<T, std::monostate>) {
                // The key "parameters" appears only if some value is present; of two values under
                // one name the later stays.
                record["parameters"][parameter.first] = value;
            }
        };
        std::visit(store, parameter.second);
    }
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    const std::filesystem::path path = System::DataFolder() / "analytics.jsonl";
    std::error_code missing;
    // The limit is 524288 bytes: at 524200, a line of 88 still fits and one of 89 starts a new
    // file. A missing file sets the error code and skips the move.
    if (const auto size = std::filesystem::file_size(path, missing); !missing && size + line.size() > kLargestFile) {
        std::filesystem::rename(path, System::DataFolder() / "analytics.previous.jsonl", missing);
    }
    std::ofstream(path, std::ios::app) << line;
}

}  // namespace EventJournal
