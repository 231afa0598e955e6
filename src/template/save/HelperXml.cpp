/*
 * Turns the two save records into XML text and back, driven by the stored names and field lists in
 * SaveFields.h. Serialize makes a document whose root is the record and lets Write recurse into
 * it; Deserialize parses the text, checks the root's name and lets Read fill a fresh record. Both
 * directions branch on the kind of each value: simple text, optional, list, box or record. A box
 * states its kind in `xsi:type`, and Read compares that with BoxedName, so writing and reading
 * share one spelling. Unreadable input ends in a std::runtime_error.
 */
#include <cctype>
#include <sstream>
#include <stdexcept>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "template/save/Helper.h"
#include "template/save/SaveFields.h"
#include "template/save/ValueText.h"

using namespace engine;
using boost::mp11::mp_for_each;
using pugi::xml_node;

namespace Tolva::Helpers {
namespace {

// Boxed arrays can hold one another; without a limit a crafted save would overflow the stack.
constexpr int kDeepestElement = 100;

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

// Calls `visit(name, field)` for each field of a record, in stored order.
template <class Record>
void ForEachField(Record& record, const auto& visit) {
    using Plain = std::remove_const_t<Record>;
    // Described records list their own public members; the math types have no description and fall
    // to the fixed x, y and z, with w for a quaternion.
    if constexpr (boost::describe::has_describe_members<Plain>::value) {
        mp_for_each<boost::describe::describe_members<Plain, boost::describe::mod_public>>(
            [&](auto field) { visit(field.name, record.*field.pointer); });
    } else {
        visit("x", record.x);
        visit("y", record.y);
        visit("z", record.z);
        if constexpr (std::same_as<Plain, Quaternion>) {
            visit("w", record.w);
        }
    }
}

// The `xsi:type` of a boxed value of this kind.
template <class Kind>
std::string BoxedName() {
    // The item's stored name with its first letter raised: a list of int is `ArrayOfInt`, a list
    // of BoxedValue `ArrayOfAnyType`.
    if constexpr (kIsList<Kind>) {
        std::string item(kStoredName<typename Kind::value_type>);
        item[0] = static_cast<char>(std::toupper(item[0]));
        return "ArrayOf" + item;
    } else {
        // A plain int becomes `xsd:int`, while enums and records carry their bare stored name.
        constexpr bool kFromXmlSchema = SimpleValue<Kind> && !std::is_enum_v<Kind>;
        return fmt::format("{}{}", kFromXmlSchema ? "xsd:" : "", kStoredName<Kind>);
    }
}

// Decides whether a record leaves a field out. An empty list or string is not none and still gets
// its element.
template <class T>
bool IsNone(const T& value) {
    if constexpr (kIsOptional<T>) {
        return !value.has_value();
    } else if constexpr (std::same_as<T, BoxedValue>) {
        return std::holds_alternative<std::monostate>(value);
    } else {
        return false;
    }
}

// Declared ahead of the template, whose calls would otherwise miss this overload and treat a box
// as a record.
void Write(xml_node element, const BoxedValue& box);

template <class T>
void Write(xml_node element, const T& value) {
    if constexpr (SimpleValue<T>) {
        if (const std::string text = ToText(value); !text.empty()) {
            element.text() = text.c_str();
        }
    } else if constexpr (kIsOptional<T>) {
        // Needs a value to be there; the record branch below has already skipped the empty ones.
        Write(element, *value);
    } else if constexpr (kIsList<T>) {
        for (const typename T::value_type& item : value) {
            Write(element.append_child(kStoredName<typename T::value_type>), item);
        }
    } else {
        ForEachField(value, [&element](const char* name, const auto& field) {
            // Leaving the element out is how a none is stored: Read finds no child and the field
            // keeps its default.
            if (!IsNone(field)) {
                Write(element.append_child(name), field);
            }
        });
    }
}

void Write(xml_node element, const BoxedValue& box) {
    std::visit(
        [&element]<class Kind>(const Kind& value) {
            if constexpr (std::same_as<Kind, std::monostate>) {
                // Reached for a none inside a list, where dropping the item would shift the ones
                // after it.
                element.append_attribute("xsi:nil") = true;
            } else {
                element.append_attribute("xsi:type") = BoxedName<Kind>().c_str();
                Write(element, value);
            }
        },
        static_cast<const BoxedKinds&>(box));
}

// The name comes from the text being read, so the message cuts it to 60 characters.
[[noreturn]] void Refuse(xml_node element, std::string_view fault) {
    throw std::runtime_error(fmt::format("the element <{:.60}> {}", element.name(), fault));
}

// Other writers are free to choose their own namespace prefixes.
std::string_view WithoutPrefix(std::string_view name) {
    // Without a colon, find gives npos, and npos + 1 wraps to 0, which keeps the whole name;
    // `xsi:type` gives `type`.
    return name.substr(name.find(':') + 1);
}

std::string_view Attribute(xml_node element, std::string_view name) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (WithoutPrefix(attribute.name()) == name) {
            return Trimmed(attribute.value());
        }
    }
    return {};
}

bool IsNil(xml_node element) {
    bool nil = false;
    // An attribute that is absent or does not parse counts as not nil.
    return FromText(Attribute(element, "nil"), nil) && nil;
}

// Comments and character-data sections can cut an element's text into pieces.
std::string TextOf(xml_node element) {
    std::string text;
    for (const xml_node piece : element.children()) {
        text += piece.value();
    }
    return text;
}

void Read(xml_node element, BoxedValue& box, int depth);

// Expects a `value` that still has its defaults: a nil element leaves it untouched and a list
// appends to it. The depth grows by one per child element.
template <class T>
void Read(xml_node element, T& value, int depth) {
    if (IsNil(element)) {
        return;
    }
    if constexpr (SimpleValue<T>) {
        if (!FromText(TextOf(element), value)) {
            Refuse(element, "does not hold a value of its kind");
        }
    } else if constexpr (kIsOptional<T>) {
        // The element's presence alone makes a value: an empty `ballData` element reads as an
        // empty list, a missing one as none.
        Read(element, value.emplace(), depth);
    } else if constexpr (kIsList<T>) {
        for (const xml_node child : element.children(kStoredName<typename T::value_type>)) {
            // Read into a local first, because std::vector<bool> has no bool elements that a
            // reference could bind to.
            typename T::value_type item{};
            Read(child, item, depth + 1);
            value.push_back(std::move(item));
        }
    } else {
        ForEachField(value, [&](const char* name, auto& field) {
            // Looked up by name, so the order in the text does not matter, unknown elements are
            // ignored and a missing one keeps the field's default.
            if (const xml_node child = element.child(name)) {
                Read(child, field, depth + 1);
            }
        });
    }
}

void Read(xml_node element, BoxedValue& box, int depth) {
    if (depth > kDeepestElement) {
        Refuse(element, "is nested too deeply");
    }
    const std::string_view type = WithoutPrefix(Attribute(element, "type"));
    // An element without a type is taken as none, just like a nil one.
    if (type.empty() || IsNil(element)) {
        return;
    }
    using Kinds =
        boost::mp11::mp_transform<std::type_identity, boost::mp11::mp_rename<BoxedKinds, boost::mp11::mp_list>>;
    // Tries each kind but the leading monostate. The type_identity wrapper passes the kind along
    // without making a value of it.
    mp_for_each<boost::mp11::mp_pop_front<Kinds>>([&]<class Kind>(std::type_identity<Kind>) {
        if (WithoutPrefix(BoxedName<Kind>()) == type) {
            // The depth stays the same, since a box and its content share one element.
            Read(element, box.emplace<Kind>(), depth);
        }
    });
    // A matching kind would have replaced the monostate, so a box that is still none had an
    // unmatched type.
    if (IsNone(box)) {
        Refuse(element, "names an unknown kind of value");
    }
}

}  // namespace

template <class Record>
std::string Helper::Serialize(const Record& record) {
    pugi::xml_document document;
    xml_node root = document.append_child(kStoredName<Record>);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    Write(root, record);

    // The stored form declares this encoding, although its bytes are UTF-8.
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
    // Printing the root instead of the document keeps pugixml from adding a declaration of its
    // own.
    root.print(xml, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::string(Trimmed(xml.view()));
}

template <class Record>
Record Helper::Deserialize(std::string_view xml) {
    // Line ends are left alone, so that a text with a carriage return reads back as it was written.
    constexpr unsigned kOptions = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    // The encoding is passed outright because the declaration in the text says utf-16. The
    // whitespace option keeps a string made only of spaces, while the indentation between elements
    // is dropped.
    if (const pugi::xml_parse_result result =
            document.load_buffer(xml.data(), xml.size(), kOptions, pugi::encoding_utf8);
        !result) {
        throw std::runtime_error(fmt::format("the text is not XML ({})", result.description()));
    }
    const xml_node root = document.document_element();
    if (std::string_view(root.name()) != kStoredName<Record> || IsNil(root)) {
        Refuse(root, fmt::format("is not a {}", kStoredName<Record>));
    }
    Record record;
    Read(root, record, 0);
    return record;
}

// The templates are defined in this source file, so other code can link only to the record types
// instantiated here.
template std::string Helper::Serialize(const GameSaveCurrent&);
template std::string Helper::Serialize(const GameSave&);
template GameSaveCurrent Helper::Deserialize(std::string_view);
template GameSave Helper::Deserialize(std::string_view);

}  // namespace Tolva::Helpers
