// Feeds arbitrary bytes to the save's reader. It may refuse them, but whatever it accepts has to survive being
// written and read again. docs/save-format.md says how to run it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "template/save/GameSave.h"
#include "template/save/GameSaveCurrent.h"
#include "template/save/Helper.h"

using Tolva::Helpers::Helper;

namespace {

template <class Result>
std::optional<Result> UnlessRefused(Result (*read)(std::string_view), std::string_view text) {
    try {
        return read(text);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

template <class Record>
void ReadAs(std::string_view xml) {
    if (const std::optional<Record> record = UnlessRefused(&Helper::Deserialize<Record>, xml)) {
        const std::string written = Helper::Serialize(*record);
        if (Helper::Serialize(Helper::Deserialize<Record>(written)) != written) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    const std::string xml = UnlessRefused(&Helper::Decrypt, text).value_or(text);
    ReadAs<GameSaveCurrent>(xml);
    ReadAs<GameSave>(xml);
    return 0;
}
