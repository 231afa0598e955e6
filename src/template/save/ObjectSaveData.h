// What one scene object keeps in the save: values of several kinds by key, under an identifier that finds them again.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "engine/system/DateTime.h"
#include "stackkit/saving/DynamicObjectType.h"
#include "template/save/SaveEntries.h"
#include "template/save/SaveType.h"

struct BoxedValue;
struct GenericKeyValuePair;

struct ObjectSaveData {
    // A random version 4 UUID in lower case.
    static std::string NewGuid();

    std::string guid = NewGuid();
    std::vector<GenericKeyValuePair> genericValues;

    void CreateGUID();
    bool IsKeyExists(std::string_view key) const;
    // The first value with that key, or null.
    const BoxedValue* GetValueByKey(std::string_view key) const;
    // The same as a `T`. Throws when the key is absent or holds another kind of value.
    template <class T>
    const T& Get(std::string_view key) const;
    // Appends, even when the key exists.
    void AddGenericValue(std::string key, BoxedValue value);
    // Does nothing when the key is absent.
    void ChangeGenericValue(std::string_view key, BoxedValue value);

private:
    [[noreturn]] void ThrowBadKey(std::string_view key) const;
};

// Every kind of value that the stored form knows; the first is "none".
using BoxedKinds =
    std::variant<std::monostate, bool, int, float, std::string, engine::DateTime, engine::Vector3, engine::Quaternion,
                 DynamicObjectType, std::vector<bool>, std::vector<int>, std::vector<engine::DateTime>,
                 std::vector<engine::Vector3>, std::vector<engine::Quaternion>, std::vector<ObjectSaveData>,
                 std::vector<BoxedValue>, std::vector<LevelBallData>, std::vector<LevelProgressData>,
                 std::vector<BallVisualSetSaveData>>;

struct BoxedValue : BoxedKinds {
    using BoxedKinds::BoxedKinds;
};

struct GenericKeyValuePair {
    std::optional<std::string> Key;
    BoxedValue Value;
};

struct SaveValuePair {
    SaveType Key{};
    std::optional<std::vector<ObjectSaveData>> Value;
};

template <class T>
const T& ObjectSaveData::Get(std::string_view key) const {
    const T* value = std::get_if<T>(GetValueByKey(key));
    if (value == nullptr) {
        ThrowBadKey(key);
    }
    return *value;
}
