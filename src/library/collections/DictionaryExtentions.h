#pragma once

#include <algorithm>
#include <optional>

namespace Tolva::Extensions::DictionaryExtentions {

// The first key, in the dictionary's own order, that holds `value`.
template <class Dictionary>
std::optional<typename Dictionary::key_type> KeyByValue(const Dictionary& dictionary,
                                                        const typename Dictionary::mapped_type& value) {
    const auto found = std::ranges::find(dictionary, value, &Dictionary::value_type::second);
    return found == dictionary.end() ? std::nullopt : std::optional(found->first);
}

}  // namespace Tolva::Extensions::DictionaryExtentions
