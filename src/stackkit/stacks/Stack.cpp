/*
 * Keeps three collections in step: the items, their slots at the same indexes, and the items
 * grouped by type. AddItem has the item take a new slot before listing it, and RemoveItem updates
 * all three before it signals, so listeners see the finished state. Slot positions follow from the
 * index alone: CoordinateOf splits it into grid steps and PositionOf scales those by the spacing.
 */
#include "stackkit/stacks/Stack.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "stackkit/stacks/StackPoint.h"
#include "stackkit/stacks/Stackable.h"

using namespace engine;

namespace Tolva::Packages {
namespace {

auto IsOneOf(Stack::Types types) {
    // The span is copied but not the types it views, so the predicate must not outlive the
    // caller's list.
    return [types](const Ref<Stackable>& item) { return std::ranges::count(types, item->ItemType()) > 0; };
}

}  // namespace

bool Stack::HasLayout() const {
    return std::ssize(Dimensions) >= AxesInUse();
}

void Stack::SetDimensionLimits(int x, int y, int z) {
    dimensions = {x, y, z};
    ReOrginizeItems();
}

Ref<Stackable> Stack::GetItemByIndex(int index) const {
    return index >= 0 && index < ItemCount() ? stackedItems[index] : nullptr;
}

Ref<Stackable> Stack::GetLastItem() const {
    return ReportIfEmpty() ? nullptr : stackedItems.back();
}

std::optional<Stack::Items> Stack::GetLastNItems(int n) const {
    if (ReportIfEmpty()) {
        return std::nullopt;
    }
    // With items 1 to 5 from the bottom up, n = 2 gives 5, 4 and n = 7 gives 1, 2, 3, 4, 5. A
    // negative n counts as 0 and gives an empty list.
    return ItemCount() < n ? stackedItems : Items(stackedItems.rbegin(), stackedItems.rbegin() + std::max(n, 0));
}

Ref<Stackable> Stack::GetLastItemByTypes(Types types, int offset) const {
    if (ReportIfEmpty() || offset >= ItemCount()) {
        return nullptr;
    }
    if (!IsItemTypesExists(types)) {
        Log::Info("Item Types Does Not Exists!");
        return nullptr;
    }
    // The offset counts places, not matches. With A, B, A, B from the bottom up, a search for A at
    // offset 2 starts at the lower B and finds the bottom A. The check above keeps the start
    // inside the list.
    const auto found = std::find_if(stackedItems.rbegin() + std::max(offset, 0), stackedItems.rend(), IsOneOf(types));
    return found != stackedItems.rend() ? *found : nullptr;
}

std::optional<Stack::Items> Stack::GetItemsByTypes(Types types) const {
    if (ReportIfEmpty()) {
        return std::nullopt;
    }
    Items found;
    std::copy_if(stackedItems.rbegin(), stackedItems.rend(), std::back_inserter(found), IsOneOf(types));
    return found;
}

bool Stack::IsItemTypesExists(Types types) const {
    return std::ranges::any_of(types, [this](StackItemType type) { return IsItemTypeExists(type); });
}

bool Stack::AddItem(Stackable& item) {
    if (!HasCapacity()) {
        Log::Info("Stack Capacity Full!");
        return false;
    }
    if (std::ranges::count(stackedItems, Ref(item)) > 0) {
        Log::Info("Stack Item Already In The Stack!");
        return false;
    }
    // The capacity and duplicate checks come first, so that their refusals create no slot. The
    // item is listed only afterwards, because the slot takes its index from the current count.
    if (!item.StackTo(GenerateStackPoint())) {
        Log::Info("There is no stackpoint generated to stack item!");
        return false;
    }
    stackedItems.emplace_back(item);
    itemsByType[item.ItemType()].emplace_back(item);
    StackAmountChanged(ItemCount());
    ItemAdded(item);
    return true;
}

void Stack::RemoveItem(Stackable& item) {
    const auto place = std::ranges::find(stackedItems, Ref(item));
    if (ReportIfEmpty() || place == stackedItems.end()) {
        return;
    }
    // The slot shares the item's index, which must be worked out while `place` is still valid.
    // Both entries are then erased, so that the indexes above stay matched.
    const auto slot = stackPoints.begin() + (place - stackedItems.begin());
    (*slot)->FixChain();
    stackPoints.erase(slot);
    stackedItems.erase(place);
    Items& ofItsType = itemsByType[item.ItemType()];
    std::erase(ofItsType, Ref(item));
    // IsItemTypeExists tests only for the key, so an empty list left behind would report a type
    // that is gone.
    if (ofItsType.empty()) {
        itemsByType.erase(item.ItemType());
    }
    StackAmountChanged(ItemCount());
    ItemRemoved();
    if (destroyOnEmpty && stackedItems.empty()) {
        Destroy(GetObject());
    }
}

void Stack::ReOrginizeItems() {
    // An empty stack returns before the layout check, so setting limits on it logs no error.
    if (stackedItems.empty() || ReportIfNoLayout()) {
        return;
    }
    for (int index = 0; index < ItemCount(); ++index) {
        StackPoint& point = *stackPoints[index];
        point.Coordinate = CoordinateOf(index);
        point.StackPosition = PositionOf(index);
        point.Follow();
    }
}

Ref<StackPoint> Stack::GenerateStackPoint() {
    if (ReportIfNoLayout()) {
        return nullptr;
    }
    StackPoint& point = StackPointPrefab ? *Instantiate(StackPointPrefab).GetComponent<StackPoint>()
                                         : SceneObject::Create("StackPoint").AddComponent<StackPoint>();
    const Ref<StackPoint> previous = stackedItems.empty() ? nullptr : stackPoints[ItemCount() - 1];
    if (previous) {
        previous->nextPoint = point;
    }
    // Inserted at the item count, not appended. A call that no item follows leaves a spare slot
    // behind, and appending after it would shift later slots away from their items' indexes.
    stackPoints.emplace(stackPoints.begin() + ItemCount(), point);
    point.PointSettings(*this, CoordinateOf(ItemCount()), GetNextItemPosition(), previous, nullptr);
    point.ResetPosition();
    point.Follow();
    return point;
}

Vector3 Stack::GetNextItemPosition() const {
    return ReportIfNoLayout() ? Vector3(0) : PositionOf(ItemCount());
}

Vector3 Stack::GetDirectionFromDimension(DimensionType dimension) {
    switch (dimension) {
        case DimensionType::Width:
            return -kRight;
        case DimensionType::Height:
            return kUp;
        case DimensionType::Depth:
            return kForward;
    }
    return Vector3(0);
}

float Stack::GetSizeAmountFromDimension(DimensionType dimension) const {
    // The absolute value drops the minus sign of Width, and the dot product then picks one
    // component. Spacing (2, 3, 4) gives 2 for Width, 3 for Height and 4 for Depth.
    return glm::dot(spacing, glm::abs(GetDirectionFromDimension(dimension)));
}

void Stack::OnDestroy() {
    // Those that trail are not its children.
    for (const Ref<StackPoint>& point : stackPoints) {
        if (point) {
            Destroy(point->GetObject());
        }
    }
}

bool Stack::ReportIfEmpty() const {
    if (stackedItems.empty()) {
        Log::Info("Stack Is Empty!");
    }
    return stackedItems.empty();
}

bool Stack::ReportIfNoLayout() const {
    if (!HasLayout()) {
        Log::Error("{} needs {} entries in Dimensions, and has {}.", Describe(), AxesInUse(), Dimensions.size());
    }
    return !HasLayout();
}

// The first axis without a limit takes all the rest.
int Stack::AxesInUse() const {
    if (dimensions.x <= 0) {
        return 1;
    }
    // The third axis counts only when the first two are limited. Limits of (4, 0, 9) use two axes,
    // and the 9 has no effect.
    return dimensions.y <= 0 ? 2 : 3;
}

glm::ivec3 Stack::CoordinateOf(int index) const {
    // Each axis takes the remainder and passes the quotient on. With limits (3, 2, 0), index 10
    // gives 1 and passes on 3, which gives 1 and passes on 1, so the result is (1, 1, 1).
    glm::ivec3 digits(0);
    for (int axis = 0; axis < AxesInUse(); ++axis) {
        const int limit = dimensions[axis];
        digits[axis] = limit > 0 ? index % limit : index;
        // An axis without a limit would otherwise divide by zero.
        index /= std::max(limit, 1);
    }
    return digits;
}

Vector3 Stack::PositionOf(int index) const {
    const Vector3 digits(CoordinateOf(index));
    // Even the lowest layer is raised by half the height spacing. With spacing (1, 2, 1), the
    // default axis order and steps (1, 1, 1), the slot lies 1 + 2 = 3 up, 1 against kRight and 1
    // along kForward.
    Vector3 position = kUp * (spacing.y / 2);
    for (int axis = 0; axis < AxesInUse(); ++axis) {
        const DimensionType dimension = Dimensions[axis];
        position += GetDirectionFromDimension(dimension) * (GetSizeAmountFromDimension(dimension) * digits[axis]);
    }
    return position;
}

}  // namespace Tolva::Packages
