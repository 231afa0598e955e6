// A pile of items, bottom first, on a grid of slots that fills row by row and layer by layer. It owns the slots but not
// the items, and moves no item: a StackController does that. Whatever it refuses is logged and changes nothing.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Signal.h"
#include "stackkit/stacks/StackItemType.h"

namespace Tolva::Packages {

class Stackable;
class StackPoint;

enum class DimensionType { Width, Height, Depth };

class Stack : public engine::Component {
public:
    using Items = std::vector<engine::Ref<Stackable>>;
    using Types = std::span<const StackItemType>;

    // How many slots fit along each entry of `Dimensions`; 0 or less is no limit.
    glm::ivec3 dimensions{0};
    // The axes in the order in which they fill.
    std::vector<DimensionType> Dimensions{DimensionType::Width, DimensionType::Height, DimensionType::Depth};
    // Along the width, the height and the depth.
    engine::Vector3 spacing{1};
    int capacity = 0;
    // Optional. Its root carries a StackPoint.
    engine::ObjectTemplate StackPointPrefab;
    bool destroyOnEmpty = false;

    engine::Signal<int> StackAmountChanged;
    engine::Signal<Stackable&> ItemAdded;
    engine::Signal<> ItemRemoved;

    bool HasCapacity() const { return ItemCount() < capacity; }
    // Whether `Dimensions` names every axis that the limits call for. Without that the stack takes nothing.
    bool HasLayout() const;
    int ItemCount() const { return static_cast<int>(stackedItems.size()); }
    int StackCapacity() const { return capacity; }
    void SetStackCapacity(int most) { capacity = most; }
    engine::Vector3 GetSpacing() const { return spacing; }
    void SetSpacing(engine::Vector3 distances) { spacing = distances; }
    void SetDimensionLimits(int x, int y, int z);

    const Items& GetStackedItemList() const { return stackedItems; }
    engine::Ref<Stackable> GetItemByIndex(int index) const;
    engine::Ref<Stackable> GetLastItem() const;
    // The topmost first; but when the stack holds fewer than `n`, all of them from the bottom up.
    std::optional<Items> GetLastNItems(int n) const;
    // The search begins `offset` places below the top.
    engine::Ref<Stackable> GetLastItemByTypes(Types types, int offset) const;
    // The topmost first.
    std::optional<Items> GetItemsByTypes(Types types) const;
    bool IsItemTypesExists(Types types) const;
    bool IsItemTypeExists(StackItemType type) const { return itemsByType.contains(type); }

    bool AddItem(Stackable& item);
    // The items above drop by one place. To free the item as well, call its UnStack instead.
    void RemoveItem(Stackable& item);
    // Lays the slots out afresh, after a change of limits or spacing.
    void ReOrginizeItems();

    // The slot for the next item; none without a layout.
    engine::Ref<StackPoint> GenerateStackPoint();
    engine::Vector3 GetNextItemPosition() const;
    static engine::Vector3 GetDirectionFromDimension(DimensionType dimension);
    float GetSizeAmountFromDimension(DimensionType dimension) const;

    void OnDestroy() override;

private:
    bool ReportIfEmpty() const;
    bool ReportIfNoLayout() const;
    int AxesInUse() const;
    glm::ivec3 CoordinateOf(int index) const;
    engine::Vector3 PositionOf(int index) const;

    Items stackedItems;
    // The slot of each item, at the item's index.
    std::vector<engine::Ref<StackPoint>> stackPoints;
    std::map<StackItemType, Items> itemsByType;
};

}  // namespace Tolva::Packages
