// A value in a JSON data file, read with checks. Whatever is missing, mistyped or out of range throws a DataError that
// names the file, the key and what was expected.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace engine {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataNode {
public:
    // Reads assets/data/<file>.
    static DataNode Load(std::string_view file);
    static DataNode Parse(std::string_view text, std::string_view file);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items(std::size_t atLeast = 0, std::size_t atMost = kAnyCount) const;
    // Each item as `read` makes it; `read` may be a member, as in List(&DataNode::AsColor).
    template <class Read>
    auto List(const Read& read, std::size_t atLeast = 0, std::size_t atMost = kAnyCount) const {
        std::vector<std::invoke_result_t<Read, const DataNode&>> list;
        for (const DataNode& item : Items(atLeast, atMost)) {
            list.push_back(std::invoke(read, item));
        }
        return list;
    }

    bool AsBool() const;
    int AsInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float AsFloat(float min = -kLargest, float max = kLargest) const;
    // A number above 0.
    float AsPositive() const;
    std::string AsText() const;
    // "#rrggbb" or "#rrggbbaa".
    Color AsColor() const;
    Vector2 AsVector2() const;
    // [[time, value], ...] with rising times, joined smoothly.
    Curve AsCurve() const;
    template <class Enum>
    Enum AsEnum() const {
        std::string names;
        for (const auto& member : kEnumMembers<Enum>) {
            names.append(names.empty() ? "one of " : ", ").append(member.name);
        }
        const std::optional<Enum> value = EnumFromName<Enum>(AsText());
        Expect(value.has_value(), names);
        return *value;
    }

    // For rules of the content's own: Expect(ids.insert(id).second, "an id that no other quest has").
    void Expect(bool holds, std::string_view expected) const;

private:
    static constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();
    static constexpr float kLargest = std::numeric_limits<float>::max();

    struct Place;
    explicit DataNode(Place place);

    std::shared_ptr<const Place> place;
};

}  // namespace engine
