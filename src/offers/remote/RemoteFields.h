// A remote value, split at its commas. A field that is not a number counts as 0. Whatever cannot be used throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RemoteFields {
public:
    explicit RemoteFields(std::string_view value);

    int Integer(std::size_t field) const;
    // Always finite.
    float Decimal(std::size_t field) const;
    // These read the last field and take it off the list.
    int TakeLastInteger();
    float TakeLastDecimal();

    std::vector<int> Integers() const;
    // At least one, and none negative.
    std::vector<int> Indexes() const;

private:
    const std::string& Field(std::size_t field) const;

    std::vector<std::string> fields;
};

// Fails the group that is being read, with that message, unless the condition holds.
void RequireRemote(bool holds, std::string_view otherwise);
