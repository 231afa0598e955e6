#include "engine/core/Ref.h"

#include <string_view>

#include <fmt/format.h>

namespace engine {

void EmptyRef::Throw(const char* follower) {
    // The compiler's name for the operator is the only place that spells out a type which may be incomplete.
    constexpr std::string_view kMarker = "T = ";
    std::string_view type = follower;
    if (const auto start = type.rfind(kMarker); start != std::string_view::npos) {
        type.remove_prefix(start + kMarker.size());
        type.remove_suffix(1);
    }
    throw EmptyRef(fmt::format("followed an empty reference to {}", type));
}

}  // namespace engine
