/*
 * Checks an index for RemoveAt and InsertAt, which leave their copy unchanged on false.
 */
#include "library/collections/ArrayExtentions.h"

#include "engine/core/Log.h"

namespace Tolva::Extensions::ArrayExtentions {

// RemoveAt passes the length less one, so an empty array gives -1 and refuses every index.
bool detail::AcceptsIndex(int index, int lastIndex) {
    if (index < 0) {
        engine::Log::Error("Index is less than zero. Array is not modified");
        return false;
    }
    if (index > lastIndex) {
        engine::Log::Error("Index exceeds array length. Array is not modified");
        return false;
    }
    return true;
}

}  // namespace Tolva::Extensions::ArrayExtentions
