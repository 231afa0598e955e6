#pragma once

namespace Tolva::Packages {

// Goods of every kind but money are `None`.
enum class StackItemType { None, Money };

}  // namespace Tolva::Packages
