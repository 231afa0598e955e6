/*
 * Parses a JSON document once and hands out light views into it. A node shares an immutable place:
 * a pointer to its value, the file name, and the path of keys that led there. Stepping inward
 * extends that path, so a failed check can say where it happened, as in "waves[2].delay". The
 * typed readers check the kind of value before they convert it, and report through Expect, which
 * throws.
 */
#include "engine/core/DataNode.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace engine {

struct DataNode::Place {
    // Shares the ownership of the whole document.
    std::shared_ptr<const nlohmann::json> value;
    std::string file;
    std::string key;

    // The pointer aims at `inner` but counts as an owner of the whole document, so `inner` must
    // lie inside that document.
    Place Inner(const nlohmann::json& inner, std::string innerKey) const {
        return {{value, &inner}, file, std::move(innerKey)};
    }
};

DataNode::DataNode(Place place) : place(std::make_shared<const Place>(std::move(place))) {}

DataNode DataNode::Load(std::string_view file) {
    const std::filesystem::path path = AssetFolder() / "data" / file;
    const std::ifstream stream(path);
    if (!stream) {
        throw DataError(fmt::format("{}: cannot be read", path.string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.view(), file);
}

DataNode DataNode::Parse(std::string_view text, std::string_view file) {
    try {
        return DataNode({std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), std::string(file), ""});
    } catch (const nlohmann::json::exception& failure) {
        // Callers then need to catch only DataError, not the JSON library's own types.
        throw DataError(fmt::format("{}: {}", file, failure.what()));
    }
}

void DataNode::Expect(bool holds, std::string_view expected) const {
    if (!holds) {
        throw DataError(
            fmt::format("{}: {}: expected {}", place->file, place->key.empty() ? "the top" : place->key, expected));
    }
}

bool DataNode::Has(std::string_view key) const {
    return place->value->contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    // Has is also false when the value is not an object, so at() below runs only where the key
    // exists.
    Expect(Has(key), fmt::format("an object with the key \"{}\"", key));
    return DataNode(
        place->Inner(place->value->at(key), fmt::format("{}{}{}", place->key, place->key.empty() ? "" : ".", key)));
}

std::vector<DataNode> DataNode::Items(std::size_t atLeast, std::size_t atMost) const {
    const nlohmann::json& list = *place->value;
    Expect(list.is_array(), "a list");
    Expect(list.size() >= atLeast, fmt::format("at least {} items", atLeast));
    Expect(list.size() <= atMost, fmt::format("at most {} items", atMost));
    std::vector<DataNode> items;
    items.reserve(list.size());
    for (const nlohmann::json& item : list) {
        // The size before the push is the item's index, so the first one under "waves" becomes
        // "waves[0]".
        items.push_back(DataNode(place->Inner(item, fmt::format("{}[{}]", place->key, items.size()))));
    }
    return items;
}

bool DataNode::AsBool() const {
    Expect(place->value->is_boolean(), "true or false");
    return place->value->get<bool>();
}

int DataNode::AsInt(int min, int max) const {
    Expect(place->value->is_number_integer(), "a whole number");
    // A double holds every int exactly and takes larger numbers without wrapping, so 3000000000
    // fails the range check instead of turning negative.
    const auto number = place->value->get<double>();
    Expect(number >= min && number <= max, fmt::format("a whole number from {} to {}", min, max));
    return static_cast<int>(number);
}

float DataNode::AsFloat(float min, float max) const {
    // Compared as a double, because 1e39 is a valid JSON number but does not fit in a float.
    Expect(place->value->is_number() && std::abs(place->value->get<double>()) <= kLargest, "a number");
    const auto number = place->value->get<float>();
    Expect(number >= min, fmt::format("a number of at least {}", min));
    Expect(number <= max, fmt::format("a number of at most {}", max));
    return number;
}

float DataNode::AsPositive() const {
    const float number = AsFloat();
    Expect(number > 0, "a number above 0");
    return number;
}

std::string DataNode::AsText() const {
    Expect(place->value->is_string(), "a text");
    return place->value->get<std::string>();
}

Color DataNode::AsColor() const {
    const std::string text = AsText();
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    // The size is tested first, so front() never sees an empty text. Parsing stops at the first
    // character that is not a hex digit, so "#12345g" fails because it does not reach the end.
    Expect((text.size() == 7 || text.size() == 9) && text.front() == '#' &&
               std::from_chars(text.data() + 1, end, digits, 16).ptr == end,
           "a colour such as \"#ff8800\"");
    // For "#ff880080" the shift leaves ff8800 as the colour, and the low byte 80, which is 128,
    // gives an alpha of about 0.5.
    return text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8U, static_cast<float>(digits & 0xFFU) / 255);
}

Vector2 DataNode::AsVector2() const {
    const auto items = Items(2, 2);
    return {items[0].AsFloat(), items[1].AsFloat()};
}

Curve DataNode::AsCurve() const {
    const std::vector<Vector2> points = List(&DataNode::AsVector2, 1);
    // Equal times count as falling back too, so times 0, 1, 1 are refused.
    const auto fallsBack = [](Vector2 a, Vector2 b) { return b.x <= a.x; };
    Expect(std::ranges::adjacent_find(points, fallsBack) == points.end(), "rising times");
    return Curve::Through(points);
}

}  // namespace engine
