/*
 * Instantiates the common signals here, so that files including the header need not.
 */
#include "engine/core/Signal.h"

namespace engine {

template class Signal<>;
template class Signal<int>;
template class Signal<float>;
template class Signal<bool>;

}  // namespace engine
