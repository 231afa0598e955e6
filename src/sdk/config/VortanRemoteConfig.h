// A setting that carries the name under which a remote configuration service could override it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Zelo::Vortan::Runtime::Core {

struct AVortanRemoteConfig {
    std::string Key;

protected:
    explicit AVortanRemoteConfig(std::string key) : Key(std::move(key)) {}
};

template <class T>
struct VortanRemoteConfig : AVortanRemoteConfig {
    VortanRemoteConfig(std::string key, T value) : AVortanRemoteConfig(std::move(key)), Value(std::move(value)) {}

    T Value;
};

using VortanRemoteConfigBool = VortanRemoteConfig<bool>;
using VortanRemoteConfigInteger = VortanRemoteConfig<std::int32_t>;
using VortanRemoteConfigLong = VortanRemoteConfig<std::int64_t>;
using VortanRemoteConfigString = VortanRemoteConfig<std::string>;

}  // namespace Zelo::Vortan::Runtime::Core
