// What the glue components have in common: every line that one logs begins with the name of its object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "sdk/core/VortanRegistry.h"

namespace Zelo::Vortan::Runtime {

class Glue : public engine::Component {
protected:
    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... arguments) const {
        engine::Log::Info("{}{}", GetObject().name, fmt::vformat(format, fmt::make_format_args(arguments...)));
    }

    // A registry function that calls a member of this glue, and throws once the glue is gone.
    template <class Self, class Method>
    auto Bind(Method Self::*method) {
        return [self = engine::Ref<Self>(static_cast<Self*>(this)), method](auto... arguments) {
            return ((*self).*method)(std::move(arguments)...);
        };
    }
};

}  // namespace Zelo::Vortan::Runtime
