// The two steps between a save record and its stored text, as docs/save-format.md describes them.
// Whatever cannot be read is reported with std::runtime_error; no text, however damaged, does more harm than that.
#pragma once

#include <string>
#include <string_view>

namespace Tolva::Helpers {

class Helper {
public:
    // The pass phrase, a setting of the build.
    static const std::string_view hash;

    // `Record` is GameSaveCurrent or GameSave.
    template <class Record>
    static std::string Serialize(const Record& record);
    template <class Record>
    static Record Deserialize(std::string_view xml);

    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view base64);
};

}  // namespace Tolva::Helpers
