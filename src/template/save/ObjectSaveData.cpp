/*
 * Looks up, adds and replaces the keyed values of one record by a linear search, and makes the
 * random identifiers that records are found by.
 */
#include "template/save/ObjectSaveData.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace {

// Serves const and mutable lists alike. A pair whose Key is none matches no key, not even an empty
// one.
auto* FindValue(auto& pairs, std::string_view key) {
    const auto pair = std::find_if(pairs.begin(), pairs.end(), [key](const auto& each) { return each.Key == key; });
    return pair == pairs.end() ? nullptr : &pair->Value;
}

}  // namespace

std::string ObjectSaveData::NewGuid() {
    // Not the game's generator: a seeded run must not repeat the identifiers of an earlier one.
    std::random_device device;
    const auto bits = [&device](int count) { return device() >> (32 - count); };
    // The literal 4 is the version digit. Setting 0x8000 over 14 random bits gives 8000 to bfff,
    // so the fourth group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
}

void ObjectSaveData::CreateGUID() {
    guid = NewGuid();
}

// Also true for a key whose value is none.
bool ObjectSaveData::IsKeyExists(std::string_view key) const {
    return GetValueByKey(key) != nullptr;
}

const BoxedValue* ObjectSaveData::GetValueByKey(std::string_view key) const {
    return FindValue(genericValues, key);
}

// With a duplicate key, lookups and changes keep reaching the earlier pair.
void ObjectSaveData::AddGenericValue(std::string key, BoxedValue value) {
    genericValues.push_back({std::move(key), std::move(value)});
}

void ObjectSaveData::ChangeGenericValue(std::string_view key, BoxedValue value) {
    if (BoxedValue* stored = FindValue(genericValues, key)) {
        *stored = std::move(value);
    }
}

void ObjectSaveData::ThrowBadKey(std::string_view key) const {
    throw std::runtime_error(fmt::format("The saved record {} has no \"{}\" of the expected kind.", guid, key));
}
